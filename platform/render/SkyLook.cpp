/*
 * Publishes the sky settings to the type binder, picks the sky in force for the active scene and
 * computes its fog curve on the CPU.
 */
#include "platform/render/SkyLook.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeBinder.h"

namespace platform {

void SkyLook::Bind(TypeBinder<SkyLook>& b) {
    b.Field("zenithColor", &SkyLook::zenithColor)
        .Field("horizonColor", &SkyLook::horizonColor)
        .Field("sunColor", &SkyLook::sunColor)
        .Field("sunSize", &SkyLook::sunSize, 0, 100)
        .Field("fogStart", &SkyLook::fogStart, 0, 1000000.0)
        .Field("fogEnd", &SkyLook::fogEnd, 0, 1000000.0)
        .Field("ambientColor", &SkyLook::ambientColor);
}

SkyLook* SkyLook::Active() {
    for (SkyLook* sky : Engine::Current().activeScene().FindObjectsOfType<SkyLook>()) {
        if (sky->isActiveAndEnabled()) return sky;
    }
    return nullptr;
}

float SkyLook::FogAmount(float distance) const {
    // An empty or reversed range becomes a hard edge at fogEnd, which also keeps the division
    // below from a zero divisor.
    if (fogEnd <= fogStart) return distance >= fogEnd ? 1.0f : 0.0f;
    const float t = std::clamp((distance - fogStart) / (fogEnd - fogStart), 0.0f, 1.0f);
    // With fog from 70 to 300, a distance of 127.5 gives t = 0.25 and an amount of 0.0625 × 2.5 =
    // 0.156.
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace platform
