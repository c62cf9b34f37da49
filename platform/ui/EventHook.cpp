#include "platform/ui/EventHook.h"

namespace platform {

void EventHook::Invoke() const {
    // Copies: a listener may add listeners or end the scene that holds this hook.
    const std::vector<MethodBinding> boundNow = bindings;
    const std::vector<std::function<void()>> listenersNow = listeners;
    InvokeAll(boundNow);
    for (const auto& listener : listenersNow) {
        if (listener) listener();
    }
}

}  // namespace platform
