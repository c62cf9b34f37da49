#include "platform/ui/HoldButton.h"

#include "platform/scene/TypeBinder.h"

namespace platform {

void HoldButton::Bind(TypeBinder<HoldButton>& b) { b.Field("onPressed", &HoldButton::onPressed).Field("onReleased", &HoldButton::onReleased); }

// A second finger on a held button changes nothing; the control is released with the last finger.
void HoldButton::OnPointerDown(const PointerEventData&) {
    if (heldPointers_++ == 0) InvokeAll(onPressed);
}

void HoldButton::OnPointerUp(const PointerEventData&) {
    if (heldPointers_ == 0) return;
    if (--heldPointers_ == 0) InvokeAll(onReleased);
}

void HoldButton::OnDisable() {
    if (heldPointers_ == 0) return;
    heldPointers_ = 0;
    // Skips targets already gone: a scene being torn down disables its objects in any order.
    for (const MethodBinding& binding : onReleased) {
        if (binding.target) binding.Invoke();
    }
}

}  // namespace platform
