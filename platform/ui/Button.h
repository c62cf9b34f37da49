#pragma once

#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/ui/MethodBinding.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {

template <class T>
class TypeBinder;

/// Calls its bindings when a pointer goes down and lifts on it (the press and release both
/// land on this button, and nothing above it caught them).
class Button final : public Behaviour, public IPointerClickHandler {
    CURVED_COMPONENT(Button, Behaviour)
    static void Bind(TypeBinder<Button>& b);

    bool interactable = true;
    std::vector<MethodBinding> onClick;

    void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace platform
