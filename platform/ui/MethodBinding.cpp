/*
 * Turns a target, component, method and argument named in scene data into a call on a live
 * component. Invoke searches the target's components by type information on every call and keeps
 * no result, so a wrong name shows up only as a logged error when the binding runs. The codec at
 * the end picks the argument's type from the JSON value's own type.
 */
#include "platform/ui/MethodBinding.h"

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ReadContext.h"
#include "platform/scene/Routine.h"

namespace platform {

void MethodBinding::Bind(RecordBinder<MethodBinding>& b) {
    b.Field("target", &MethodBinding::target)
        .Field("component", &MethodBinding::component)
        .Field("method", &MethodBinding::method)
        .Field("argument", &MethodBinding::argument);
}

bool MethodBinding::Invoke() const {
    GameObject* object = target.get();
    if (!object) {
        LogError("UI binding '" + method + "': its target object is missing");
        return false;
    }
    for (Component* candidate : object->GetComponents<Component>()) {
        const TypeInfo& type = candidate->GetType();
        if (!component.empty() && type.name != component) continue;
        const MethodInfo* info = type.FindMethod(method);
        if (!info) continue;
        if (info->isRoutine()) {
            if (auto* behaviour = dynamic_cast<Behaviour*>(candidate)) behaviour->StartCoroutine(info->startRoutine(*candidate, argument));
        } else {
            info->call(*candidate, argument);
        }
        // The first match ends the search: two components with the same method get one call
        // between them.
        return true;
    }
    LogError("UI binding: no method '" + method + "' on '" + object->name + "'" + (component.empty() ? "" : " in " + component));
    return false;
}

void InvokeAll(const std::vector<MethodBinding>& bindings) {
    // Results are dropped, so a binding that returns false does not stop the ones after it.
    for (const MethodBinding& binding : bindings) binding.Invoke();
}

void FieldCodec<MethodArg>::Read(const nlohmann::json& data, MethodArg& value, ReadContext& context) {
    if (data.is_null()) {
        value = std::monostate{};
    } else if (data.is_boolean()) {
        value = data.get<bool>();
    } else if (data.is_number_integer()) {
        // Must be tested before is_number, which also accepts integers: 2 is read as an int, 2.0
        // as a float.
        value = data.get<int>();
    } else if (data.is_number()) {
        value = data.get<float>();
    } else if (data.is_string()) {
        value = data.get<std::string>();
    } else {
        context.Fail("expected a number, true/false, text or null, found " + Describe(data));
    }
}

}  // namespace platform
