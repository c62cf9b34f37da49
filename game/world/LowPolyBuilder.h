#pragma once

#include <string>
#include <vector>

#include "platform/geometry/Mesh.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

/// Collects flat-shaded, vertex-coloured triangles of convex parts into one mesh, so a whole
/// stretch of scenery draws in one call. Each part names a point inside it and every face is
/// turned to face away from that point, so parts are closed and face outwards by construction.
class LowPolyBuilder {
public:
    void Triangle(platform::Vector3 a, platform::Vector3 b, platform::Vector3 c, platform::Color colour,
                  platform::Vector3 inside);
    void Quad(platform::Vector3 a, platform::Vector3 b, platform::Vector3 c, platform::Vector3 d, platform::Color colour,
              platform::Vector3 inside);

    /// A box around `centre`, turned `yawDegrees` about the vertical.
    void Box(platform::Vector3 centre, platform::Vector3 halfSize, float yawDegrees, platform::Color colour);
    /// An upright prism of `sides` sides from `base` up `height`, narrowing from `bottomRadius`
    /// to `topRadius` (0 makes a cone).
    void Column(platform::Vector3 base, float bottomRadius, float topRadius, float height, int sides, float yawDegrees,
                platform::Color colour);
    /// A lumpy ball: an icosahedron stretched to `radii`, each corner pushed in or out by up to
    /// `lumpiness` of its radius (seeded, so the same seed gives the same lump).
    void Lump(platform::Vector3 centre, platform::Vector3 radii, float lumpiness, unsigned seed, platform::Color colour);

    int triangleCount() const { return static_cast<int>(triangles_.size() / 3); }
    bool empty() const { return triangles_.empty(); }
    platform::MeshPtr Build(const std::string& name) const;

private:
    std::vector<platform::Vector3> vertices_, normals_;
    std::vector<platform::Color> colours_;
    std::vector<int> triangles_;
};
