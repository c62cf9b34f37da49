#pragma once

#include <string>

namespace platform {

/// GLSL ES 3.00 sources of the world and overlay passes.
///
/// The curved horizon: every world vertex shader moves vertices in view space by the global
/// values _CurvatureX, _CurvatureY and _Dist. With d = the distance ahead of the camera and
/// dz = max(0, d − _Dist):  x += _CurvatureX·dz²  and  y −= _CurvatureY·dz².
/// So positive _CurvatureX bends the far world to the right and positive _CurvatureY bends it
/// downwards (the road drops away over the horizon); all three at 0 leave geometry straight.
namespace WorldShaderSource {
/// Light slots the lit shader holds.
inline constexpr int kMaxDirectionalLights = 4;
inline constexpr int kMaxPointLights = 8;

/// What one variant of the lit fragment shader is compiled for: how many lights of each kind it
/// adds up, whether it samples the material's texture (without one the sample would be exactly
/// white) and whether it fades into fog, at its vertices or per pixel. Fixed per variant, so no pixel loops over a count or
/// branches on a switch.
struct LitFeatures {
    int directionalLights = 0;  // 0 to kMaxDirectionalLights
    int pointLights = 0;        // 0 to kMaxPointLights
    bool textured = false;
    bool fogged = false;
    /// Fog worked out per pixel, for faces too long to blend it from their corners (FogDetail.h).
    bool pixelFog = false;
    bool operator==(const LitFeatures&) const = default;
};

/// Meshes lit by directional and point lights (opaque materials): the vertex and fragment
/// shaders of each variant. Sunlight, ambient light, glow and fog are worked out per vertex,
/// point lights per pixel.
std::string LitVertex(const LitFeatures& features);
std::string LitFragment(const LitFeatures& features);
/// Unlit colour × vertex colour × texture: transparent meshes, particles, lines, text, guides.
extern const char* const kUnlitVertex;
extern const char* const kUnlitFragment;
/// The overlay's 2D pass in pixels (no bending), drawn with the unlit fragment shader, or for
/// shapes without a texture with the flat one: vertex colour alone.
extern const char* const kOverlayVertex;
extern const char* const kFlatFragment;
}  // namespace WorldShaderSource

}  // namespace platform
