/*
 * Shifts the start position by `travel` times the swing, turned by the start rotation; swing -0.5
 * with the default travel gives half a unit backwards.
 */
#include "game/hazards/SlidingHazard.h"

#include "platform/scene/TypeBinder.h"

using namespace platform;

void SlidingHazard::Bind(TypeBinder<SlidingHazard>& b) { b.Field("travel", &SlidingHazard::travel); }

void SlidingHazard::Pose(float swing, Vector3& position, Quaternion& rotation) const {
    position = position + rotation * (travel * swing);
}
