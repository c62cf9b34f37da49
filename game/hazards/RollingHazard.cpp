/*
 * Adds a turn to the slide: the base class moves the ball, then the distance from the start
 * becomes an angle about the axis square to the path.
 */
#include "game/hazards/RollingHazard.h"

#include "platform/scene/TypeBinder.h"

using namespace platform;

void RollingHazard::Bind(TypeBinder<RollingHazard>& b) { b.Field("radius", &RollingHazard::radius, 0.05, 20); }

void RollingHazard::Pose(float swing, Vector3& position, Quaternion& rotation) const {
    const Quaternion start = rotation;
    SlidingHazard::Pose(swing, position, rotation);
    if (radius <= 0.0f) return;
    const Vector3 along = start * (travel * swing);
    const Vector3 up = start * Vector3::up();
    // Rolling along `along` on ground below turns the ball about up × along.
    const Vector3 axis = Vector3::Cross(up, along);
    const float distance = along.magnitude();
    // At mid-swing there is no direction to roll in, so the start rotation stands.
    if (distance < 1e-6f) return;
    // Distance over radius is in radians: 2 units on a radius of 1 turn the ball about 114.6
    // degrees.
    rotation = Quaternion::AngleAxis(distance / radius * 57.29578f, axis.normalized()) * start;
}
