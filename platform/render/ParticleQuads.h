#pragma once

#include "platform/render/SpriteGeometry.h"

namespace platform {

class ParticleSystem;

/// One square per living particle, `size` wide, facing the camera (spanned by the camera's right
/// and up axes), in the particle's colour.
void AppendParticleQuads(const ParticleSystem& system, Vector3 cameraRight, Vector3 cameraUp, SpriteGeometry& out);

}  // namespace platform
