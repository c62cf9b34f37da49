/*
 * Turns each living particle into one square in world space by stepping half its size along the
 * two camera axes.
 */
#include "platform/render/ParticleQuads.h"

#include "platform/render/ParticleSystem.h"
#include "platform/scene/Transform.h"

namespace platform {

void AppendParticleQuads(const ParticleSystem& system, Vector3 cameraRight, Vector3 cameraUp, SpriteGeometry& out) {
    static constexpr Vector2 kUV[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const bool local = !system.main.simulateInWorldSpace;
    const Matrix4x4& toWorld = system.transform()->localToWorldMatrix();
    for (const ParticleSystem::Particle& particle : system.particles()) {
        // Only the centre goes through the matrix. The half-size offsets are added afterwards in
        // world space, so the object's rotation and scale do not turn or resize the square.
        const Vector3 centre = local ? toWorld.MultiplyPoint3x4(particle.position) : particle.position;
        const Vector3 right = cameraRight * (particle.size * 0.5f);
        const Vector3 up = cameraUp * (particle.size * 0.5f);
        const Vector3 corners[4] = {centre - right - up, centre + right - up, centre + right + up, centre - right + up};
        out.AddQuad(corners, kUV, particle.color);
    }
}

}  // namespace platform
