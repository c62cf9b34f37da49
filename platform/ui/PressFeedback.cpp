/*
 * Tints the object's graphic while pointers hold it. The first pointer down saves the current
 * colour and multiplies in the tint; the last one up, or a disable, writes the saved colour back
 * over whatever was set meanwhile.
 */
#include "platform/ui/PressFeedback.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/TypeBinder.h"
#include "platform/ui/Graphic.h"

namespace platform {

void PressFeedback::Bind(TypeBinder<PressFeedback>& b) { b.Field("pressedTint", &PressFeedback::pressedTint); }

void PressFeedback::OnPointerDown(const PointerEventData&) {
    // A second pointer must not save again, or the tinted colour would become the one restored.
    if (heldPointers_++ > 0) return;
    Graphic* graphic = GetComponent<Graphic>();
    if (!graphic) return;
    released_ = graphic->color;
    graphic->color = {released_.r * pressedTint.r, released_.g * pressedTint.g, released_.b * pressedTint.b, released_.a * pressedTint.a};
}

void PressFeedback::OnPointerUp(const PointerEventData&) {
    if (heldPointers_ > 0 && --heldPointers_ == 0) Release();
}

// A button hidden while held (its panel closed) must not come back tinted.
void PressFeedback::OnDisable() {
    if (heldPointers_ > 0) {
        heldPointers_ = 0;
        Release();
    }
}

void PressFeedback::Release() {
    if (Graphic* graphic = GetComponent<Graphic>()) graphic->color = released_;
}

}  // namespace platform
