#pragma once

#include "game/hazards/HazardMotion.h"

/// Slides its object to and fro along `travel` (in the object's own axes, as it started): from
/// the start pose minus `travel` to the start pose plus `travel`.
class SlidingHazard : public HazardMotion {
    CURVED_COMPONENT(SlidingHazard, HazardMotion)

public:
    static void Bind(platform::TypeBinder<SlidingHazard>& b);

    platform::Vector3 travel{0.0f, 0.0f, 1.0f};

protected:
    void Pose(float swing, platform::Vector3& position, platform::Quaternion& rotation) const override;
};
