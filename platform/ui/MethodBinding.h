#pragma once

#include <string>
#include <vector>

#include "platform/scene/FieldCodecFwd.h"
#include "platform/scene/Object.h"
#include "platform/scene/TypeRegistry.h"

namespace platform {

class GameObject;

/// A method of a component, named in scene data, that a UI control calls:
///   {"target": "menu", "component": "Level_Menu", "method": "Restart", "argument": 2}
/// `component` may be left out (the first component of the target with such a method);
/// `argument` is left out for methods without one.
struct MethodBinding {
    Ref<GameObject> target;
    std::string component;
    std::string method;
    MethodArg argument;

    static void Bind(RecordBinder<MethodBinding>& b);

    /// Calls the method (routines are started). False, with a logged error, when the target,
    /// component or method is missing.
    bool Invoke() const;
};

/// Calls each binding in order.
void InvokeAll(const std::vector<MethodBinding>& bindings);

/// A method argument in scene data: a whole number, a number with a fraction, true/false, text, or null.
template <>
struct FieldCodec<MethodArg> : PlainCodec {
    static void Read(const nlohmann::json& data, MethodArg& value, ReadContext& context);
};

}  // namespace platform
