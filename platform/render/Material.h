#pragma once

#include <memory>
#include <string>

#include "platform/math/Color.h"
#include "platform/render/Texture.h"
#include "platform/scene/FieldCodecFwd.h"

namespace platform {

/// How a surface is drawn. Materials are shared by pointer; Renderer::material() hands an object
/// its own copy so a colour change stays on that object.
class Material {
public:
    enum class Mode {
        /// Lit by the scene's lights, depth-tested and written.
        Opaque,
        /// Unlit, colour = material colour × vertex colour, alpha-blended after the opaque pass and
        /// without depth writes (skid marks and other decals).
        VertexColorTransparent,
    };

    Material() = default;
    explicit Material(std::string materialName) : name(std::move(materialName)) {}

    std::string name;
    Color color = Color::white();
    /// Light of its own, added to the scene's light on lit surfaces (lamp heads, lit windows).
    Color emission = Color::black();
    /// Multiplies the colour; none means plain colour.
    TexturePtr mainTexture;
    Mode mode = Mode::Opaque;

    bool transparent() const { return mode == Mode::VertexColorTransparent; }
};

using MaterialPtr = std::shared_ptr<Material>;

/// A material in scene data: inline {"color": [r,g,b,a], "emission": [r,g,b,a], "texture":
/// "textures/x.png" or a generated one ("generated:road", see GeneratedTextures.h),
/// "transparent": true, "name": "..."} or the name of a file under content/ holding that object
/// (files are read once and shared).
MaterialPtr ReadMaterial(const nlohmann::json& data, ReadContext& context);

template <>
struct FieldCodec<MaterialPtr> : PlainCodec {
    static void Read(const nlohmann::json& data, MaterialPtr& value, ReadContext& context);
};

}  // namespace platform
