#pragma once

#include <string>

#include "platform/render/Texture.h"

namespace platform {

/// Textures made by code at start-up (there are no image files), named in scene data as
/// "generated:<name>". Each is made once and shared.
namespace GeneratedTextures {

/// Road paint laid out for the road segment mesh's u (across) and v (along one segment):
/// u 0–0.75 the driving surface (speckled asphalt, white edge lines, a dashed centre line),
/// 0.75–0.9 the kerbs (red and white halves along v), 0.9–1 the concrete of the slab's sides.
inline constexpr float kSurfaceEnd = 0.75f;
inline constexpr float kKerbEnd = 0.9f;
TexturePtr RoadSurface();
/// A round soft shadow: black, alpha 1 at the centre falling smoothly to 0 at the rim.
TexturePtr BlobShadow();

/// RGBA pixels of a white round spot on a clear ground, `size` square: alpha is
/// `falloff(1 − distance from the centre / radius)`, 0 beyond the rim (particles, shadows).
std::vector<uint8_t> RoundSpotPixels(int size, float (*falloff)(float));

/// "road" or "blob"; null for any other name.
TexturePtr Named(const std::string& name);

}  // namespace GeneratedTextures

}  // namespace platform
