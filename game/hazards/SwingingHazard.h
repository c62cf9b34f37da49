#pragma once

#include "game/hazards/HazardMotion.h"

/// A pendulum: turns its object to and fro about `axis` (in its own axes, as it started) by up
/// to `swingAngle` degrees each way. Whatever hangs below the object swings with it.
class SwingingHazard : public HazardMotion {
    CURVED_COMPONENT(SwingingHazard, HazardMotion)

public:
    static void Bind(platform::TypeBinder<SwingingHazard>& b);

    platform::Vector3 axis{0.0f, 0.0f, 1.0f};
    float swingAngle = 45.0f;

protected:
    void Pose(float swing, platform::Vector3& position, platform::Quaternion& rotation) const override;
};
