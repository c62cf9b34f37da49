#include "game/models/LightGlow.h"

#include "platform/math/Mathf.h"
#include "platform/render/Material.h"
#include "platform/scene/TypeBinder.h"

using namespace platform;

void LightGlow::Bind(TypeBinder<LightGlow>& b) {
    b.Field("light", &LightGlow::light).Field("lens", &LightGlow::lens).Field("fullIntensity", &LightGlow::fullIntensity);
}

void LightGlow::LateUpdate() {
    Light* source = light.get();
    MeshRenderer* renderer = lens.get();
    if (!source || !renderer) return;
    // A switched-off light may still hold an intensity; it glows only while it shines.
    const float level = source->enabled() ? Mathf::Clamp01(source->intensity / fullIntensity) : 0.0f;
    Color color = source->color;
    color.a = level;
    renderer->material()->color = color;
}
