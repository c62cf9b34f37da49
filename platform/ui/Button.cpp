/*
 * Sends pointer clicks and FocusNavigator's key presses alike through Press, so `interactable`
 * gates the bindings in one place.
 */
#include "platform/ui/Button.h"

#include "platform/scene/TypeBinder.h"

namespace platform {

void Button::Bind(TypeBinder<Button>& b) {
    b.Field("interactable", &Button::interactable).Field("focusable", &Button::focusable).Field("onClick", &Button::onClick);
}

void Button::OnPointerClick(const PointerEventData&) { Press(); }

void Button::Press() {
    if (interactable) InvokeAll(onClick);
}

}  // namespace platform
