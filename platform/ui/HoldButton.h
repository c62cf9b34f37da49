#pragma once

#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/ui/MethodBinding.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {

template <class T>
class TypeBinder;

/// A driving control: calls `onPressed` when a pointer goes down on it and `onReleased` when
/// that pointer lifts or is cancelled, wherever it has moved meanwhile. Typical scene data binds
/// both to one method with different arguments (throttle 1 while held, 0 after).
class HoldButton final : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
    CURVED_COMPONENT(HoldButton, Behaviour)
    static void Bind(TypeBinder<HoldButton>& b);

    std::vector<MethodBinding> onPressed;
    std::vector<MethodBinding> onReleased;

    /// Pointers holding the button now; the release bindings run when the last one lifts.
    int heldPointers() const { return heldPointers_; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    /// A control hidden while held lets go: nothing else would ever release it.
    void OnDisable() override;

private:
    int heldPointers_ = 0;
};

}  // namespace platform
