/*
 * Builds the one log line for a callback that threw: the callback's name, then whose it was, then
 * the error text. A live component without an object is still reported, as '(no object)'.
 */
#include "platform/scene/CallbackGuard.h"

#include <string>

#include "platform/log/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TypeRegistry.h"

namespace platform {

void ReportCallbackError(const Component* component, std::string_view callback, std::string_view what) {
    std::string line = "Error in ";
    line += callback;
    if (!component) {
        line += " of a destroyed component";
    } else {
        const GameObject* object = component->gameObject();
        line += " of '" + (object ? object->name : std::string("(no object)")) + "' (" + component->GetType().name + ")";
    }
    line += ": ";
    line += what;
    LogError(line);
}

}  // namespace platform
