#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {

template <class T>
class TypeBinder;

/// Shows that a button is held: while any pointer is down on its object, the object's graphic is
/// tinted by `pressedTint` (multiplied in), and the colour it had comes back when the last lifts.
class PressFeedback final : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
    CURVED_COMPONENT(PressFeedback, Behaviour)
    static void Bind(TypeBinder<PressFeedback>& b);

    Color pressedTint{0.65f, 0.65f, 0.65f, 1.0f};

    bool pressed() const { return heldPointers_ > 0; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnDisable() override;

private:
    void Release();

    int heldPointers_ = 0;
    Color released_;
};

}  // namespace platform
