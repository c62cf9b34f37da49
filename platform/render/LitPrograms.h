#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "platform/render/GlProgram.h"
#include "platform/render/PointLights.h"
#include "platform/render/WorldShaderSource.h"
#include "platform/render/WorldUniforms.h"

namespace platform {

/// The lit shader's variants, each built the first time a draw needs it and kept for the
/// renderer's life. Each remembers which camera pass and which draw its uniforms were last set
/// for, since every program holds uniforms of its own.
class LitPrograms {
public:
    struct Variant {
        GlProgram program;
        WorldUniforms uniforms;
        unsigned preparedPass = 0;  // the camera pass whose view, lights and air it holds; 0: none
        unsigned preparedDraw = 0;  // the mesh draw whose model and material it holds; 0: none
        std::optional<PointLightSet::Selection> sentPointLights;
    };

    /// The variant for `features` (counts within the shader's limits), built now if it is new;
    /// null when it does not build (with the compiler's log in `error` the first time).
    Variant* Get(const WorldShaderSource::LitFeatures& features, std::string& error);

private:
    static constexpr size_t kCount = (WorldShaderSource::kMaxDirectionalLights + 1) * (WorldShaderSource::kMaxPointLights + 1) * 8;
    std::array<std::unique_ptr<Variant>, kCount> variants_;
};

}  // namespace platform
