#pragma once

namespace platform {

class GlProgram;

/// Uniform locations of a world program; a program without some of them (the unlit one has no
/// lighting, a lit variant drops what it does not use) holds -1 there, which GL ignores.
struct WorldUniforms {
    int model = -1, view = -1, projection = -1, color = -1, texture = -1;
    int curvatureX = -1, curvatureY = -1, distance = -1;
    int normalMatrix = -1, ambient = -1;
    int directionalTowards = -1, directionalColor = -1;
    int pointPositionRange = -1, pointColor = -1;
    int emission = -1, cameraPosition = -1, fogColor = -1, fogRange = -1;

    explicit WorldUniforms(const GlProgram& program);
    WorldUniforms() = default;
};

}  // namespace platform
