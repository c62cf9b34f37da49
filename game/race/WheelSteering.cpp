#include "game/race/WheelSteering.h"

#include "game/race/SteeringWheel.h"
#include "game/race/VehicleCamera.h"
#include "platform/math/Mathf.h"
#include "platform/scene/TypeBinder.h"

using namespace platform;

void WheelSteering::Bind(TypeBinder<WheelSteering>& b) { b.Field("vehicleCamera", &WheelSteering::vehicleCamera); }

// The wheel's value outlives scenes; a new level starts from whatever the last one left.
void WheelSteering::Start() { last_ = SteeringWheel::axis; }

void WheelSteering::Update() {
    VehicleCamera* camera = vehicleCamera.get();
    if (!camera || SteeringWheel::axis == last_) return;
    last_ = SteeringWheel::axis;
    camera->CarSteer(Mathf::Clamp(last_, -1.0f, 1.0f));
}
