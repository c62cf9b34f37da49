/*
 * Lets an on-screen control drive a named axis by queuing SetAxis on Hold and ClearAxis on
 * Release, both applied at InputSystem's next frame.
 */
#include "platform/input/VirtualAxis.h"

#include "platform/input/InputSystem.h"
#include "platform/scene/TypeBinder.h"

namespace platform {


void VirtualAxis::Bind(TypeBinder<VirtualAxis>& b) {
    b.Field("axisName", &VirtualAxis::axisName).Method("Hold", &VirtualAxis::Hold).Method("Release", &VirtualAxis::Release);
}

void VirtualAxis::Hold(float value) {
    InputSystem* input = InputSystem::Current();
    if (!input) return;
    input->Queue({.kind = RawInputEvent::Kind::SetAxis, .axisName = axisName, .axisValue = value});
    held_ = true;
}

void VirtualAxis::Release() {
    // Without a hold of its own it queues nothing, so disabling an idle control leaves a value set
    // by another source alone.
    if (!held_) return;
    held_ = false;
    if (InputSystem* input = InputSystem::Current()) {
        input->Queue({.kind = RawInputEvent::Kind::ClearAxis, .axisName = axisName});
    }
}

// A control that goes away while held must not leave its axis stuck.
void VirtualAxis::OnDisable() { Release(); }

}  // namespace platform
