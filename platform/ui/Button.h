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
    /// Whether keys and a game controller's d-pad may move the focus here (FocusNavigator). Off for
    /// buttons of the driving screen, where the arrows steer.
    bool focusable = true;
    std::vector<MethodBinding> onClick;

    void OnPointerClick(const PointerEventData& data) override;
    /// What a click does, for a press of Enter or the pad's A on the focused button.
    void Press();
};

}  // namespace platform
