/*
 * Picks a target brightness for the brake and reverse lights from the driving state, then moves
 * every light one step toward it, so it must be called once per step for an even fade.
 */
#include "game/race/VehicleLights.h"

#include "platform/math/Mathf.h"
#include "platform/render/Light.h"

using namespace platform;

namespace {
constexpr float kLightOn = 8.0f;
constexpr float kLightFadePerStep = 0.5f;

void FadeLight(Light* light, float target) {
    if (!light) return;
    // MoveTowards stops exactly at the target, so the comparison with 0 below is reliable; a full
    // fade takes 16 steps.
    light->intensity = Mathf::MoveTowards(light->intensity, target, kLightFadePerStep);
    light->SetEnabled(light->intensity != 0.0f);
}
}  // namespace

void UpdateVehicleLights(const CarLights& lights, bool brake, float accel, float speed, int gear) {
    const float brakeTarget = (brake || accel < 0.0f || speed < 1.0f) ? kLightOn : 0.0f;
    const float reverseTarget = (speed > 2.0f && gear == 0) ? kLightOn : 0.0f;
    for (const Ref<Light>& light : lights.brakeLights) FadeLight(light.get(), brakeTarget);
    for (const Ref<Light>& light : lights.reverseLights) FadeLight(light.get(), reverseTarget);
}
