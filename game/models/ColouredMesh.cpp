/*
 * Builds one coloured mesh out of simple shapes, all appended to the shared `parts_`. Boxes and
 * prisms are made of flat faces passed to AddFace, while side caps and whole meshes append their
 * vertices directly and shift their triangle indices by the vertex count found beforehand.
 * TriangulateOutline serves the side caps, whose outlines may be concave.
 */
#include "game/models/ColouredMesh.h"

#include <cmath>

using namespace platform;

namespace {

constexpr float kTwoPi = 6.2831853f;

// Shoelace sum, positive for a counter-clockwise outline: the unit square taken that way sums to 2
// and gives 1.
float SignedArea(const std::vector<Vector2>& outline) {
    float area = 0.0f;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vector2 a = outline[i];
        const Vector2 b = outline[(i + 1) % outline.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return 0.5f * area;
}

// Positive when the path from o through a to b turns left, 0 when the three lie on a line.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Holds only for a counter-clockwise triangle. Points on an edge count as inside, so an ear that
// touches another corner is refused.
bool InsideTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

}  // namespace

// Ear clipping: finds a convex corner whose triangle holds no other remaining corner, cuts it off
// and starts again. A simple outline of n corners gives up to n - 2 triangles, as indices into
// `outline` in its own winding; fewer than three corners give none.
std::vector<int> TriangulateOutline(const std::vector<Vector2>& outline) {
    std::vector<int> result;
    std::vector<int> left;
    const bool counterClockwise = SignedArea(outline) > 0.0f;
    // Work on a counter-clockwise copy of the indices; flip the finished triangles back.
    for (size_t i = 0; i < outline.size(); ++i) {
        left.push_back(counterClockwise ? static_cast<int>(i) : static_cast<int>(outline.size() - 1 - i));
    }
    while (left.size() > 3) {
        bool cut = false;
        for (size_t i = 0; i < left.size() && !cut; ++i) {
            // The size is added before subtracting so that i = 0 wraps to the last corner.
            const int ia = left[(i + left.size() - 1) % left.size()];
            const int ib = left[i];
            const int ic = left[(i + 1) % left.size()];
            const Vector2 a = outline[ia], b = outline[ib], c = outline[ic];
            if (Cross(a, b, c) <= 1e-9f) continue;  // a reflex or flat corner is no ear
            bool empty = true;
            for (int other : left) {
                if (other == ia || other == ib || other == ic) continue;
                if (InsideTriangle(outline[other], a, b, c)) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            result.insert(result.end(), {ia, ib, ic});
            left.erase(left.begin() + static_cast<long>(i));
            cut = true;
        }
        if (!cut) break;  // a self-touching outline: leave the rest uncovered rather than loop
    }
    if (left.size() == 3) result.insert(result.end(), {left[0], left[1], left[2]});
    if (!counterClockwise) {
        // Swapping two corners reverses a triangle, which restores the clockwise order of the
        // caller's outline.
        for (size_t t = 0; t + 2 < result.size(); t += 3) std::swap(result[t + 1], result[t + 2]);
    }
    return result;
}

void ColouredMesh::AddFace(const std::vector<Vector3>& corners, Vector3 outward, Color color) {
    parts_.AddFace(corners, outward, color);
}

// The outline's x becomes the mesh's z and its y stays the height: point (2, 0.5) on a cap at x =
// 1 lands at (1, 0.5, 2).
void ColouredMesh::AddSideCap(const std::vector<Vector2>& outlineZY, float x, bool facesRight, Color color) {
    const std::vector<int> cut = TriangulateOutline(outlineZY);
    const Vector3 outward(facesRight ? 1.0f : -1.0f, 0.0f, 0.0f);
    // Taken before the corners are appended, since the triangulation counts from 0 and must be
    // shifted past the vertices already there.
    const int first = static_cast<int>(parts_.vertices.size());
    for (const Vector2& p : outlineZY) {
        parts_.vertices.emplace_back(x, p.y, p.x);
        parts_.normals.push_back(outward);
        parts_.colors.push_back(color);
    }
    for (size_t t = 0; t + 2 < cut.size(); t += 3) {
        int a = first + cut[t], b = first + cut[t + 1], c = first + cut[t + 2];
        const Vector3 n = Vector3::Cross(parts_.vertices[b] - parts_.vertices[a], parts_.vertices[c] - parts_.vertices[a]);
        // The outline may run either way and the cap may face either side, so each triangle is
        // checked against `outward` and turned if it faces inwards.
        if (Vector3::Dot(n, outward) < 0.0f) std::swap(b, c);
        parts_.triangles.insert(parts_.triangles.end(), {a, b, c});
    }
}

void ColouredMesh::AddBox(Vector3 centre, Vector3 size, Color color) {
    const Vector3 h = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            Vector3 n;
            n[axis] = side;
            // The two axes that span the face: for axis 1 they are 2 and 0.
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            std::vector<Vector3> corners;
            // The signs walk round the rim of the face; a row-by-row order would make the outline
            // cross itself.
            for (auto [su, sv] : {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}}) {
                Vector3 p = centre;
                p[axis] += side * h[axis];
                p[u] += su * h[u];
                p[v] += sv * h[v];
                corners.push_back(p);
            }
            AddFace(corners, n, color);
        }
    }
}

void ColouredMesh::AddPrismX(Vector3 centre, float radius, float width, int sides, Color color) {
    std::vector<Vector3> left, right;
    for (int i = 0; i < sides; ++i) {
        const float angle = kTwoPi * static_cast<float>(i) / static_cast<float>(sides);
        // Corner 0 is at the top and the next ones go towards +z: with 4 sides they are top, +z,
        // bottom and -z.
        const Vector3 rim(0.0f, radius * std::cos(angle), radius * std::sin(angle));
        left.push_back(centre + rim - Vector3(width / 2, 0, 0));
        right.push_back(centre + rim + Vector3(width / 2, 0, 0));
    }
    AddFace(left, {-1, 0, 0}, color);
    AddFace(right, {1, 0, 0}, color);
    for (int i = 0; i < sides; ++i) {
        const int j = (i + 1) % sides;
        // The middle of the left edge, moved half the width to the centre plane, so that
        // subtracting `centre` leaves a purely radial outward direction.
        const Vector3 middle = (left[i] + left[j]) * 0.5f + Vector3(width / 2, 0, 0);
        AddFace({left[i], left[j], right[j], right[i]}, middle - centre, color);
    }
}

void ColouredMesh::AddMesh(const Mesh& mesh, Color color) {
    const int first = static_cast<int>(parts_.vertices.size());
    parts_.vertices.insert(parts_.vertices.end(), mesh.vertices().begin(), mesh.vertices().end());
    parts_.normals.insert(parts_.normals.end(), mesh.normals().begin(), mesh.normals().end());
    // Resizing fills only the new tail: vertices for which the mesh has no normal get up, and the
    // added ones take `color`. Both lists must match the vertex count before the call, or the
    // entries would shift.
    parts_.normals.resize(parts_.vertices.size(), Vector3::up());
    parts_.colors.resize(parts_.vertices.size(), color);
    // The mesh's indices start at 0, so with 24 vertices already present its index 2 becomes 26.
    for (int index : mesh.triangles()) parts_.triangles.push_back(first + index);
}
