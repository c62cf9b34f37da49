#pragma once

#include <optional>

#include "platform/scene/FieldCodec.h"

namespace platform {

/// A sub-record that may be missing until its owner creates it: null in scene data reads as
/// missing, anything else as the record.
template <class T>
struct FieldCodec<std::optional<T>> {
    static void Read(const nlohmann::json& data, std::optional<T>& value, ReadContext& context) {
        if (data.is_null()) {
            value.reset();
            return;
        }
        if (!value) value.emplace();
        ReadField(data, *value, context);
    }
    static void Remap(std::optional<T>& value, const Remapper& remapper) {
        if (value) RemapField(*value, remapper);
    }
};

}  // namespace platform
