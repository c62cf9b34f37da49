/*
 * Keeps point lights in a fixed array and picks those near enough to matter for a box. Reaching
 * tests them in the order they were added, so when too many reach a box the earliest win.
 */
#include "platform/render/PointLights.h"

#include <algorithm>

namespace platform {

bool Reaches(const PointLight& light, const Bounds& box) {
    // Clamping the light's position to the box gives the nearest point; a light inside is at
    // distance zero.
    const Vector3 nearest = Vector3::Min(Vector3::Max(light.position, box.min()), box.max());
    const float reach = light.range * 1.001f + 1e-3f;
    return (nearest - light.position).sqrMagnitude() < reach * reach;
}

bool PointLightSet::Add(const PointLight& light) {
    // A black light counts as success: false is kept for a full set.
    if (light.color.r == 0.0f && light.color.g == 0.0f && light.color.b == 0.0f) return true;
    if (count_ >= kMaxLights) return false;
    lights_[static_cast<size_t>(count_++)] = light;
    return true;
}

bool PointLightSet::Selection::operator==(const Selection& other) const {
    // Entries past `count` are leftovers and are not compared.
    return count == other.count && std::equal(which.begin(), which.begin() + count, other.which.begin());
}

PointLightSet::Selection PointLightSet::Reaching(const Bounds& box) const {
    Selection selection;
    for (int i = 0; i < count_ && selection.count < kMaxPerDraw; ++i) {
        if (Reaches(lights_[static_cast<size_t>(i)], box)) selection.which[static_cast<size_t>(selection.count++)] = static_cast<uint8_t>(i);
    }
    return selection;
}

}  // namespace platform
