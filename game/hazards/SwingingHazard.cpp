/*
 * Turns the start rotation by `swingAngle` times the swing, 22.5 degrees for 45 at 0.5;
 * multiplying on the right keeps `axis` in the object's own axes.
 */
#include "game/hazards/SwingingHazard.h"

#include "platform/scene/TypeBinder.h"

using namespace platform;

void SwingingHazard::Bind(TypeBinder<SwingingHazard>& b) {
    b.Field("axis", &SwingingHazard::axis).Field("swingAngle", &SwingingHazard::swingAngle, 0, 180);
}

void SwingingHazard::Pose(float swing, Vector3&, Quaternion& rotation) const {
    rotation = rotation * Quaternion::AngleAxis(swingAngle * swing, axis);
}
