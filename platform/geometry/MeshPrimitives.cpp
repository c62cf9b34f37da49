/*
 * Builds the cube, sphere, quad and plane. Each shape adds its corners to a Builder, joins the
 * returned indices into quads of two triangles, and calls Finish to move the arrays into a Mesh.
 * Cube faces keep their own corners so that their normals stay flat, while neighbouring cells of
 * the sphere and the plane share grid vertices. The order of a quad's corners decides which side
 * is its front.
 */
#include "platform/geometry/MeshPrimitives.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"

namespace platform::MeshPrimitives {
namespace {

struct Builder {
    std::vector<Vector3> vertices, normals;
    std::vector<Vector4> tangents;
    std::vector<Vector2> uv;
    std::vector<int> triangles;

    // Appends to all four arrays at once, so they stay equally long and the returned index is
    // valid in each.
    int Add(Vector3 position, Vector3 normal, Vector4 tangent, Vector2 texture) {
        vertices.push_back(position);
        normals.push_back(normal);
        tangents.push_back(tangent);
        uv.push_back(texture);
        return static_cast<int>(vertices.size()) - 1;
    }
    /// a b c d counter-clockwise seen from behind = clockwise seen from the front.
    void Quad(int a, int b, int c, int d) { triangles.insert(triangles.end(), {a, b, c, a, c, d}); }

    MeshPtr Finish(const char* name) {
        auto mesh = std::make_shared<Mesh>(name);
        // Vertices go in before triangles, because SetTriangles checks the indices against them.
        // The moves empty the builder, so it makes one mesh only.
        mesh->SetVertices(std::move(vertices));
        mesh->SetNormals(std::move(normals));
        mesh->SetTangents(std::move(tangents));
        mesh->SetUV(std::move(uv));
        mesh->SetTriangles(std::move(triangles));
        mesh->RecalculateBounds();
        return mesh;
    }
};

/// One face of a box: the quad facing `normal`, spanned by `right` and `up` as seen from outside.
void Face(Builder& b, Vector3 normal, Vector3 right, Vector3 up) {
    // Half the normal puts the face 0.5 from the origin. For normal (0, 0, -1), right (1, 0, 0)
    // and up (0, 1, 0), v0 is (-0.5, -0.5, -0.5) and v2 is (0.5, 0.5, -0.5).
    const Vector3 centre = normal * 0.5f;
    const Vector4 tangent(right, -1.0f);
    const int v0 = b.Add(centre - right * 0.5f - up * 0.5f, normal, tangent, {0, 0});
    const int v1 = b.Add(centre - right * 0.5f + up * 0.5f, normal, tangent, {0, 1});
    const int v2 = b.Add(centre + right * 0.5f + up * 0.5f, normal, tangent, {1, 1});
    const int v3 = b.Add(centre + right * 0.5f - up * 0.5f, normal, tangent, {1, 0});
    b.Quad(v0, v1, v2, v3);
}

}  // namespace

MeshPtr Cube() {
    Builder b;
    // In each row right × up is the negated normal, which keeps the winding clockwise from
    // outside; for the top, (1, 0, 0) × (0, 0, 1) = (0, -1, 0). Flipping one vector alone would
    // turn the face inside out.
    Face(b, {0, 0, -1}, {1, 0, 0}, {0, 1, 0});
    Face(b, {0, 0, 1}, {-1, 0, 0}, {0, 1, 0});
    Face(b, {1, 0, 0}, {0, 0, 1}, {0, 1, 0});
    Face(b, {-1, 0, 0}, {0, 0, -1}, {0, 1, 0});
    Face(b, {0, 1, 0}, {1, 0, 0}, {0, 0, 1});
    Face(b, {0, -1, 0}, {1, 0, 0}, {0, 0, -1});
    return b.Finish("Cube");
}

// Both counts are used as divisors and must be at least 1. The defaults give 13 × 25 = 325
// vertices.
MeshPtr Sphere(int rings, int segments) {
    Builder b;
    for (int r = 0; r <= rings; ++r) {
        const float polar = Mathf::PI * static_cast<float>(r) / static_cast<float>(rings);
        // Runs one past the last segment: the extra column repeats the first one's positions with
        // u = 1. Sharing the first column instead would make the last cell's texture run back from
        // 23/24 to 0.
        for (int s = 0; s <= segments; ++s) {
            const float azimuth = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
            const Vector3 n{std::sin(polar) * std::cos(azimuth), std::cos(polar), std::sin(polar) * std::sin(azimuth)};
            // Points the way the azimuth, and so u, grows. It does not depend on the polar angle,
            // so it keeps its length at the poles.
            const Vector4 tangent(Vector3{-std::sin(azimuth), 0, std::cos(azimuth)}, -1.0f);
            b.Add(n * 0.5f, n, tangent,
                  {static_cast<float>(s) / static_cast<float>(segments), 1.0f - static_cast<float>(r) / static_cast<float>(rings)});
        }
    }
    const int stride = segments + 1;
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            const int a = r * stride + s;
            // In the rows at the poles two corners of each quad fall together, so one of its two
            // triangles has practically no area.
            b.Quad(a, a + 1, a + 1 + stride, a + stride);
        }
    }
    return b.Finish("Sphere");
}

MeshPtr Quad() {
    Builder b;
    const Vector3 normal{0, 0, -1};
    const Vector4 tangent({1, 0, 0}, -1.0f);
    // The corners lie at z = 0; Face would have put them half a unit forward of the origin, at z =
    // -0.5.
    const int v0 = b.Add({-0.5f, -0.5f, 0}, normal, tangent, {0, 0});
    const int v1 = b.Add({-0.5f, 0.5f, 0}, normal, tangent, {0, 1});
    const int v2 = b.Add({0.5f, 0.5f, 0}, normal, tangent, {1, 1});
    const int v3 = b.Add({0.5f, -0.5f, 0}, normal, tangent, {1, 0});
    b.Quad(v0, v1, v2, v3);
    return b.Finish("Quad");
}

MeshPtr Plane(float size, int cellsX, int cellsZ) {
    if (cellsZ <= 0) cellsZ = cellsX;
    Builder b;
    const Vector4 tangent({1, 0, 0}, -1.0f);
    for (int z = 0; z <= cellsZ; ++z) {
        for (int x = 0; x <= cellsX; ++x) {
            const float u = static_cast<float>(x) / static_cast<float>(cellsX);
            const float v = static_cast<float>(z) / static_cast<float>(cellsZ);
            // Subtracting 0.5 centres the plane: a size of 10 runs from -5 to 5.
            b.Add({(u - 0.5f) * size, 0, (v - 0.5f) * size}, {0, 1, 0}, tangent, {u, v});
        }
    }
    // Vertices lie row by row along x, so with 10 cells across, the vertex at x = 3, z = 2 is 2 ×
    // 11 + 3 = 25.
    const int stride = cellsX + 1;
    // Cells go in square patches of 16 × 16, row by row within each: 512 triangles, one of the
    // renderer's drawing tiles, so a large ground is drawn only where the view reaches.
    constexpr int kPatch = 16;
    for (int patchZ = 0; patchZ < cellsZ; patchZ += kPatch) {
        for (int patchX = 0; patchX < cellsX; patchX += kPatch) {
            // The minimum trims patches at the far edges: 20 cells across make one patch of 16 and
            // one of 4. Patches change only the order of the triangles, not the vertex numbering.
            for (int z = patchZ; z < std::min(patchZ + kPatch, cellsZ); ++z) {
                for (int x = patchX; x < std::min(patchX + kPatch, cellsX); ++x) {
                    const int a = z * stride + x;
                    b.Quad(a, a + stride, a + stride + 1, a + 1);
                }
            }
        }
    }
    return b.Finish("Plane");
}

}  // namespace platform::MeshPrimitives
