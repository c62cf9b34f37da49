/*
 * Gathers coloured triangles into shared lists and turns them into a single mesh. Box, Column and
 * Lump work out their corners and pass their faces, directly or through Quad, to Triangle, the one
 * place that appends to the lists. Triangle also settles which way a face looks, so the shapes
 * need not care about corner order, only about giving a point that is truly inside.
 */
#include "game/world/LowPolyBuilder.h"

#include <array>
#include <cmath>

#include "platform/math/Random.h"

using namespace platform;

namespace {
constexpr float kDegrees = 3.14159265f / 180.0f;

// A positive yaw turns +z towards +x: (0, 0, 1) at 90 degrees becomes (1, 0, 0).
Vector3 Yawed(Vector3 v, float yawDegrees) {
    const float c = std::cos(yawDegrees * kDegrees), s = std::sin(yawDegrees * kDegrees);
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}
}  // namespace

void LowPolyBuilder::Triangle(Vector3 a, Vector3 b, Vector3 c, Color colour, Vector3 inside) {
    Vector3 normal = Vector3::Cross(b - a, c - a);
    // A triangle with almost no area has no usable normal, so it is dropped and adds nothing to
    // the lists.
    if (normal.sqrMagnitude() < 1e-12f) return;
    // Compares the normal with the direction from the inside point to the face's centre. If they
    // oppose, two corners are swapped and the normal negated together, which keeps winding and
    // normal in agreement.
    if (Vector3::Dot(normal, (a + b + c) * (1.0f / 3.0f) - inside) < 0.0f) {
        std::swap(b, c);
        normal = -normal;
    }
    normal = normal.normalized();
    const int first = static_cast<int>(vertices_.size());
    // Corners are not shared between triangles, as each needs its own face's normal for flat
    // shading. The three lists grow in step and must stay equally long.
    for (const Vector3& corner : {a, b, c}) {
        vertices_.push_back(corner);
        normals_.push_back(normal);
        colours_.push_back(colour);
    }
    triangles_.insert(triangles_.end(), {first, first + 1, first + 2});
}

// Splits along the a-c diagonal, so the corners must be given in order around the edge.
void LowPolyBuilder::Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color colour, Vector3 inside) {
    Triangle(a, b, c, colour, inside);
    Triangle(a, c, d, colour, inside);
}

void LowPolyBuilder::Box(Vector3 centre, Vector3 half, float yawDegrees, Color colour) {
    std::array<Vector3, 8> p;
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of the index choose the + side on x, y and z: corner 5 is +x, -y, +z.
        const Vector3 local{(i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z};
        p[static_cast<size_t>(i)] = centre + Yawed(local, yawDegrees);
    }
    // Faces as corner bit patterns: -x, +x, -y, +y, -z, +z.
    constexpr std::array<std::array<int, 4>, 6> faces{{{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}}};
    for (const auto& f : faces) Quad(p[f[0]], p[f[1]], p[f[2]], p[f[3]], colour, centre);
}

void LowPolyBuilder::Column(Vector3 base, float bottomRadius, float topRadius, float height, int sides, float yawDegrees,
                            Color colour) {
    // A point on the axis between base and top, inside a cone as well as a prism.
    const Vector3 inside = base + Vector3{0, height * 0.3f, 0};
    const Vector3 top = base + Vector3{0, height, 0};
    auto ring = [&](float radius, Vector3 centre, int i) {
        const float angle = (static_cast<float>(i) / sides * 360.0f + yawDegrees) * kDegrees;
        return centre + Vector3{std::cos(angle) * radius, 0, std::sin(angle) * radius};
    };
    for (int i = 0; i < sides; ++i) {
        const Vector3 b0 = ring(bottomRadius, base, i), b1 = ring(bottomRadius, base, i + 1);
        Triangle(base, b0, b1, colour, inside);
        // A cone's sides meet in one point and need no top cap, giving 2 triangles per side
        // instead of 4.
        if (topRadius <= 0.0f) {
            Triangle(b0, b1, top, colour, inside);
        } else {
            const Vector3 t0 = ring(topRadius, top, i), t1 = ring(topRadius, top, i + 1);
            Quad(b0, b1, t1, t0, colour, inside);
            Triangle(top, t0, t1, colour, inside);
        }
    }
}

void LowPolyBuilder::Lump(Vector3 centre, Vector3 radii, float lumpiness, unsigned seed, Color colour) {
    const float g = (1.0f + std::sqrt(5.0f)) * 0.5f;
    std::array<Vector3, 12> p{{{-1, g, 0}, {1, g, 0}, {-1, -g, 0}, {1, -g, 0}, {0, -1, g}, {0, 1, g},
                               {0, -1, -g}, {0, 1, -g}, {g, 0, -1}, {g, 0, 1}, {-g, 0, -1}, {-g, 0, 1}}};
    Random random(seed);
    for (Vector3& v : p) {
        // Corners are pushed before any face is built, so neighbouring faces stay joined. A
        // lumpiness of 0.2 scales each by 0.8 to 1.2; it must stay below 1, or a corner could
        // reach or cross the centre. Changing the order of the corners or draws changes the shape
        // each seed gives.
        const float push = 1.0f + random.Range(-lumpiness, lumpiness);
        v = v.normalized() * push;
        v = centre + Vector3{v.x * radii.x, v.y * radii.y, v.z * radii.z};
    }
    constexpr std::array<std::array<int, 3>, 20> faces{{{0, 11, 5}, {0, 5, 1}, {0, 1, 7}, {0, 7, 10}, {0, 10, 11},
                                                        {1, 5, 9}, {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                                        {3, 9, 4}, {3, 4, 2}, {3, 2, 6}, {3, 6, 8}, {3, 8, 9},
                                                        {4, 9, 5}, {2, 4, 11}, {6, 2, 10}, {8, 6, 7}, {9, 8, 1}}};
    for (const auto& f : faces) Triangle(p[f[0]], p[f[1]], p[f[2]], colour, centre);
}

// Leaves the gathered lists untouched, so more parts can be added and another mesh built
// afterwards.
MeshPtr LowPolyBuilder::Build(const std::string& name) const {
    auto mesh = std::make_shared<Mesh>(name);
    mesh->SetVertices(vertices_);
    mesh->SetNormals(normals_);
    mesh->SetColors(colours_);
    mesh->SetTriangles(triangles_);
    mesh->RecalculateBounds();
    mesh->dontSave = true;
    return mesh;
}
