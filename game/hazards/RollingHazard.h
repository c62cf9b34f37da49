#pragma once

#include "game/hazards/SlidingHazard.h"

/// A ball that rolls to and fro along `travel` on the ground beneath it: it slides as a
/// SlidingHazard does and turns by the distance over its `radius`, so its bottom never slips.
class RollingHazard : public SlidingHazard {
    CURVED_COMPONENT(RollingHazard, SlidingHazard)

public:
    static void Bind(platform::TypeBinder<RollingHazard>& b);

    float radius = 1.0f;

protected:
    void Pose(float swing, platform::Vector3& position, platform::Quaternion& rotation) const override;
};
