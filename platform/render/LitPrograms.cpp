/*
 * Builds lit shader variants on demand, giving each combination of light counts and switches a
 * slot of its own. A built variant stays in its slot, so the returned pointer lasts as long as
 * this object.
 */
#include "platform/render/LitPrograms.h"

namespace platform {

LitPrograms::Variant* LitPrograms::Get(const WorldShaderSource::LitFeatures& features, std::string& error) {
    // The features are digits of one number: no lights, textured, not fogged and with pixelFog
    // gives (1 * 2 + 0) * 2 + 1 = 5. Counts above the limits would land in another variant's slot
    // or past the array.
    const auto slot = (((static_cast<size_t>(features.directionalLights) * (WorldShaderSource::kMaxPointLights + 1) +
                        static_cast<size_t>(features.pointLights)) * 2 + (features.textured ? 1 : 0)) * 2 + (features.fogged ? 1 : 0)) * 2 +
                      (features.pixelFog ? 1 : 0);
    std::unique_ptr<Variant>& variant = variants_[slot];
    if (!variant) {
        // Kept even when it fails, so a broken variant is tried once, not every frame.
        variant = std::make_unique<Variant>();
        const std::string vertex = WorldShaderSource::LitVertex(features);
        const std::string fragment = WorldShaderSource::LitFragment(features);
        if (variant->program.Build("lit", vertex.c_str(), fragment.c_str(), error)) {
            variant->uniforms = WorldUniforms(variant->program);
        }
    }
    return variant->program.id() != 0 ? variant.get() : nullptr;
}

}  // namespace platform
