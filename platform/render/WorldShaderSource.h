#pragma once

namespace platform {

/// GLSL ES 3.00 sources of the world and overlay passes.
///
/// The curved horizon: every world vertex shader moves vertices in view space by the global
/// values _CurvatureX, _CurvatureY and _Dist. With d = the distance ahead of the camera and
/// dz = max(0, d − _Dist):  x += _CurvatureX·dz²  and  y −= _CurvatureY·dz².
/// So positive _CurvatureX bends the far world to the right and positive _CurvatureY bends it
/// downwards (the road drops away over the horizon); all three at 0 leave geometry straight.
namespace WorldShaderSource {
/// Meshes lit by directional and point lights (opaque materials).
extern const char* const kLitVertex;
extern const char* const kLitFragment;
/// Unlit colour × vertex colour × texture: transparent meshes, particles, lines, text, guides.
extern const char* const kUnlitVertex;
extern const char* const kUnlitFragment;
/// The overlay's 2D pass in pixels (no bending), drawn with the unlit fragment shader.
extern const char* const kOverlayVertex;

/// Light slots the lit shader holds (MAX_DIRECTIONAL and MAX_POINT in its source: keep in step).
inline constexpr int kMaxDirectionalLights = 4;
inline constexpr int kMaxPointLights = 8;
}  // namespace WorldShaderSource

}  // namespace platform
