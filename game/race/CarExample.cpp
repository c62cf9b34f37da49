#include "game/race/CarExample.h"

#include "game/race/SteeringWheel.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeBinder.h"
#include "platform/engine/Time.h"

using namespace platform;

void CarExample::Bind(TypeBinder<CarExample>&) {}

void CarExample::Start() { Application::SetTargetFrameRate(300); }

void CarExample::FixedUpdate() {
    // Uses the heading set in the previous step; the turn below first affects the next move. A
    // 0.02 s step covers 0.2 units.
    transform()->SetPosition(transform()->position() + transform()->forward() * Time::deltaTime() * 10.0f);
    rotate += SteeringWheel::WrapDegrees(SteeringWheel::axis);
    // Only a heading: the car never pitches or rolls.
    transform()->SetRotation(Quaternion::AngleAxis(rotate, Vector3::up()));
}
