/*
 * Copies a light's colour onto its lens material and sets the alpha to the light's share of full
 * intensity or the resting glow, whichever is larger.
 */
#include "game/models/LightGlow.h"

#include <algorithm>

#include "platform/math/Mathf.h"
#include "platform/render/Material.h"
#include "platform/scene/TypeBinder.h"

using namespace platform;

void LightGlow::Bind(TypeBinder<LightGlow>& b) {
    b.Field("light", &LightGlow::light).Field("lens", &LightGlow::lens).Field("fullIntensity", &LightGlow::fullIntensity, 0.001, 100)
        .Field("restingGlow", &LightGlow::restingGlow, 0, 1);
}

void LightGlow::LateUpdate() {
    Light* source = light.get();
    MeshRenderer* renderer = lens.get();
    if (!source || !renderer) return;
    // A switched-off light may still hold an intensity; it glows only while it shines.
    const float shining = source->enabled() ? Mathf::Clamp01(source->intensity / fullIntensity) : 0.0f;
    // With fullIntensity 8 and restingGlow 0.4, an intensity of 2 gives 0.25, so the lens stays at
    // 0.4; 6 lifts it to 0.75.
    const float level = std::max(Mathf::Clamp01(restingGlow), shining);
    Color color = source->color;
    color.a = level;
    renderer->material()->color = color;
}
