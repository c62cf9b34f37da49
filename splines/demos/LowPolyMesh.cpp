/*
 * Assembles simple solids into one flat-shaded mesh by breaking them into convex polygons. Each
 * solid computes its corners and passes every face, with a point inside the solid, to AddFace,
 * which derives the outward direction for the shared builder. The soft disc is the exception: it
 * writes vertices and triangles into the builder itself, because its fade needs shared vertices.
 * Parts add up in call order until Finish is called.
 */
#include "splines/demos/LowPolyMesh.h"

#include <cmath>

namespace Curvato::Demos::Scripts {

using platform::Color;
using platform::Vector3;

namespace {
constexpr float kTwoPi = 6.2831853f;
}  // namespace

// The way from the inside point to the face's centroid serves as the outward direction, which is
// why callers needn't care about corner order. The two points must differ, or there is no
// direction, and corners must not be empty, since its size is the divisor.
void LowPolyMesh::AddFace(const std::vector<Vector3>& corners, Vector3 inside, Color color) {
    Vector3 centroid;
    for (const Vector3& corner : corners) centroid = centroid + corner;
    centroid = centroid / static_cast<float>(corners.size());
    parts_.AddFace(corners, centroid - inside, color);
}

void LowPolyMesh::AddBox(Vector3 centre, Vector3 size, Color color) {
    // A box is a block with equal ends: centre y 1 and height 2 give a bottom at 0 and a top at 2.
    AddBlock({centre - Vector3(0, size.y / 2, 0), size, centre + Vector3(0, size.y / 2, 0), size}, color);
}

void LowPolyMesh::AddBlock(const Block& block, Color color) {
    auto ring = [](Vector3 centre, Vector3 size) {
        // Both rings list their corners in the same order, so bottom[i] and top[i] share an
        // upright edge. The side faces below depend on that; size.y is ignored.
        const float x = size.x / 2, z = size.z / 2;
        return std::vector<Vector3>{centre + Vector3(-x, 0, -z), centre + Vector3(x, 0, -z), centre + Vector3(x, 0, z),
                                    centre + Vector3(-x, 0, z)};
    };
    const std::vector<Vector3> bottom = ring(block.bottomCentre, block.bottomSize);
    const std::vector<Vector3> top = ring(block.topCentre, block.topSize);
    const Vector3 inside = (block.bottomCentre + block.topCentre) / 2.0f;
    AddFace(bottom, inside, color);
    AddFace(top, inside, color);
    for (size_t i = 0; i < 4; ++i) {
        // Wraps the last side back to the first corner: i = 3 pairs with j = 0.
        const size_t j = (i + 1) % 4;
        AddFace({bottom[i], bottom[j], top[j], top[i]}, inside, color);
    }
}

// Needs at least three sides to enclose a volume. The two caps and the side quads share rim points
// by index, so left[i] and right[i] must come from the same angle.
void LowPolyMesh::AddCylinderX(Vector3 centre, float radius, float width, int sides, Color color) {
    std::vector<Vector3> left, right;
    for (int i = 0; i < sides; ++i) {
        const float angle = kTwoPi * static_cast<float>(i) / static_cast<float>(sides);
        const Vector3 rim(0, radius * std::cos(angle), radius * std::sin(angle));
        left.push_back(centre + rim - Vector3(width / 2, 0, 0));
        right.push_back(centre + rim + Vector3(width / 2, 0, 0));
    }
    AddFace(left, centre, color);
    AddFace(right, centre, color);
    for (int i = 0; i < sides; ++i) {
        const int j = (i + 1) % sides;
        AddFace({left[i], left[j], right[j], right[i]}, centre, color);
    }
}

void LowPolyMesh::AddDome(Vector3 centre, float radius, int rings, int sides, Color color) {
    // rings + 1 circles from the equator up to the pole (which is a single point).
    auto point = [&](int ring, int side) {
        // Ring 0 lies flat at full radius and the last ring reaches the top. With rings = 2, ring
        // 1 sits at 45 degrees, about 0.71 of the radius both out and up.
        const float polar = 1.5707963f * static_cast<float>(ring) / static_cast<float>(rings);
        const float angle = kTwoPi * static_cast<float>(side) / static_cast<float>(sides);
        const float across = radius * std::cos(polar);
        return centre + Vector3(across * std::cos(angle), radius * std::sin(polar), across * std::sin(angle));
    };
    // Raised above the centre because the base disc's centroid is the centre itself; using that
    // point would leave the base without an outward direction.
    const Vector3 inside = centre + Vector3(0, radius * 0.3f, 0);
    std::vector<Vector3> base;
    for (int side = 0; side < sides; ++side) base.push_back(point(0, side));
    AddFace(base, inside, color);
    for (int ring = 0; ring < rings; ++ring) {
        for (int side = 0; side < sides; ++side) {
            const int next = (side + 1) % sides;
            // In the top band both upper corners would be the same pole point, so it takes
            // triangles instead of quads.
            if (ring + 1 == rings) {
                AddFace({point(ring, side), point(ring, next), point(rings, 0)}, inside, color);
            } else {
                AddFace({point(ring, side), point(ring, next), point(ring + 1, next), point(ring + 1, side)}, inside, color);
            }
        }
    }
}

void LowPolyMesh::AddSoftDisc(Vector3 centre, float radiusX, float radiusZ, int sides, Color color) {
    // Taken before anything is added, so the indices stay right when other parts came first.
    const int middle = static_cast<int>(parts_.vertices.size());
    parts_.vertices.push_back(centre);
    parts_.normals.push_back(Vector3::up());
    parts_.colors.push_back(color);
    // Same colour with zero alpha: blending between middle and rim then changes only the opacity,
    // not the hue.
    const Color clear(color.r, color.g, color.b, 0.0f);
    for (int i = 0; i < sides; ++i) {
        const float angle = kTwoPi * static_cast<float>(i) / static_cast<float>(sides);
        parts_.vertices.push_back(centre + Vector3(radiusX * std::cos(angle), 0, radiusZ * std::sin(angle)));
        parts_.normals.push_back(Vector3::up());
        parts_.colors.push_back(clear);
    }
    for (int i = 0; i < sides; ++i) {
        const int a = middle + 1 + i;
        // With middle = 10 and four sides the rim is 11 to 14, and the last triangle joins 14 back
        // to 11.
        const int b = middle + 1 + (i + 1) % sides;
        // Seen from above, going round towards -angle is clockwise.
        parts_.triangles.insert(parts_.triangles.end(), {middle, b, a});
    }
}

}  // namespace Curvato::Demos::Scripts
