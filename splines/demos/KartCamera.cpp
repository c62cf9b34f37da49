/*
 * Moves a camera to a place behind and above its target. LateUpdate eases the position but aims
 * afresh each time, and hands over to Snap when the gap is too wide to ease across.
 */
#include "splines/demos/KartCamera.h"

#include <cmath>

#include "platform/engine/Time.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeBinder.h"

using namespace platform;

namespace Curvato::Demos::Scripts {


namespace {

/// The target's heading on the ground, or +z while it points straight up or down.
Vector3 LevelForward(const Transform& target) {
    const Vector3 forward = target.forward();
    const Vector3 level(forward.x, 0.0f, forward.z);
    // The limit is a squared length, so a level part shorter than 0.001 counts as none;
    // normalizing it would give an erratic heading.
    return level.sqrMagnitude() > 1e-6f ? Vector3::Normalize(level) : Vector3::forward();
}

// Further than this from the chase place, the camera jumps instead of sweeping across the scene.
constexpr float kSnapDistance = 25.0f;

}  // namespace

void KartCamera::Bind(TypeBinder<KartCamera>& b) {
    b.Field("target", &KartCamera::target)
        .Field("distance", &KartCamera::distance, 0, 100)
        .Field("height", &KartCamera::height, -50, 50)
        .Field("lookAhead", &KartCamera::lookAhead, 0, 100)
        .Field("followRate", &KartCamera::followRate, 0, 100);
}

void KartCamera::Start() { Snap(); }

void KartCamera::Snap() {
    if (!target) return;
    const Vector3 forward = LevelForward(*target);
    transform()->SetPosition(target->position() - forward * distance + Vector3(0, height, 0));
    transform()->LookAt(target->position() + forward * lookAhead + Vector3(0, 0.8f, 0));
}

void KartCamera::LateUpdate() {
    if (!target) return;
    const Vector3 forward = LevelForward(*target);
    const Vector3 wanted = target->position() - forward * distance + Vector3(0, height, 0);
    if (Vector3::Distance(wanted, transform()->position()) > kSnapDistance) {
        Snap();
        return;
    }
    // Frame-rate independent easing towards the chase place.
    const float blend = 1.0f - std::exp(-followRate * Time::deltaTime());
    // At rate 4 and 1/60 s, `blend` is 1 - e^-0.067, about 0.065 of the remaining gap. A rate of 0
    // leaves the camera in place, still turning.
    transform()->SetPosition(Vector3::Lerp(transform()->position(), wanted, blend));
    transform()->LookAt(target->position() + forward * lookAhead + Vector3(0, 0.8f, 0));
}

}  // namespace Curvato::Demos::Scripts
