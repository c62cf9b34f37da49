#pragma once

#include <functional>
#include <vector>

#include "platform/scene/FieldCodec.h"
#include "platform/ui/MethodBinding.h"

namespace platform {

/// An event that scene data and code both listen to. In scene data it is a list of method
/// bindings, written like a button's onClick:
///   "OnAdClosedEvent": [{"target": "garage", "method": "GrantFreeCoins"}]
/// Code adds listeners with AddListener. Raising calls the bound methods in order, then the
/// code listeners in the order they were added.
struct EventHook {
    std::vector<MethodBinding> bindings;
    std::vector<std::function<void()>> listeners;

    void AddListener(std::function<void()> listener) { listeners.push_back(std::move(listener)); }
    void Invoke() const;
};

template <>
struct FieldCodec<EventHook> {
    static void Read(const nlohmann::json& data, EventHook& value, ReadContext& context) {
        FieldCodec<std::vector<MethodBinding>>::Read(data, value.bindings, context);
    }
    static void Remap(EventHook& value, const Remapper& remapper) {
        FieldCodec<std::vector<MethodBinding>>::Remap(value.bindings, remapper);
    }
};

}  // namespace platform
