/*
 * Builds simple solids, caps and discs as growing lists of vertices, normals, colours and triangle
 * indices, which Finish turns into one Mesh. The three vertex lists must be equally long after
 * every Add call, because a triangle index addresses all three at once. Most shapes only compute
 * corner points and leave winding and normals to AddFace or AddTriangle, which settle them from an
 * outward direction or a point inside the solid. AddSideCap, AddSoftDisc and AddMesh append to the
 * lists themselves and so have to keep them in step.
 */
#include "platform/geometry/LowPolyMesh.h"

#include <array>
#include <cmath>
#include <utility>

#include "platform/math/Random.h"

namespace platform {

namespace {

constexpr float kTwoPi = 6.2831853f;
constexpr float kDegrees = 3.14159265f / 180.0f;

// Turns about the y axis; a positive angle takes +z towards +x, so (0, 0, 1) at 90 degrees becomes
// (1, 0, 0).
Vector3 Yawed(Vector3 v, float yawDegrees) {
    const float c = std::cos(yawDegrees * kDegrees), s = std::sin(yawDegrees * kDegrees);
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

// Shoelace sum, positive for a counter-clockwise outline: the unit square (0,0), (1,0), (1,1),
// (0,1) adds up to 2 and returns 1. The modulo closes the outline, so the first point must not be
// repeated at the end.
float SignedArea(const std::vector<Vector2>& outline) {
    float area = 0.0f;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vector2 a = outline[i];
        const Vector2 b = outline[(i + 1) % outline.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return 0.5f * area;
}

// Twice the signed area of the triangle o, a, b: positive when b lies to the left of the line from
// o to a.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Expects a counter-clockwise triangle. Points exactly on an edge count as inside, so an ear that
// another corner touches is not cut.
bool InsideTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

}  // namespace

// Cuts ears off the outline until one triangle remains, so concave outlines work too. The result
// holds indices into `outline`, three per triangle, with the outline's own winding; a simple
// outline of n points gives n - 2 triangles, and fewer than three points give none.
std::vector<int> TriangulateOutline(const std::vector<Vector2>& outline) {
    std::vector<int> result;
    std::vector<int> left;
    const bool counterClockwise = SignedArea(outline) > 0.0f;
    // Work on a counter-clockwise copy of the indices; flip the finished triangles back.
    for (size_t i = 0; i < outline.size(); ++i) {
        left.push_back(counterClockwise ? static_cast<int>(i) : static_cast<int>(outline.size() - 1 - i));
    }
    // Each pass removes one corner or leaves the loop, so it ends for every input; a pentagon
    // takes two cuts before the closing triangle.
    while (left.size() > 3) {
        bool cut = false;
        for (size_t i = 0; i < left.size() && !cut; ++i) {
            const int ia = left[(i + left.size() - 1) % left.size()];
            const int ib = left[i];
            const int ic = left[(i + 1) % left.size()];
            const Vector2 a = outline[ia], b = outline[ib], c = outline[ic];
            if (Cross(a, b, c) <= 1e-9f) continue;  // a reflex or flat corner is no ear
            bool empty = true;
            for (int other : left) {
                // Corners are skipped by index, not by position, so another corner lying on the
                // same spot as one of these three still blocks the ear.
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
        // Swapping two corners reverses a triangle. A clockwise outline of three points is walked
        // as 2,1,0 and becomes 2,0,1, which is the order 0,1,2 again.
        for (size_t t = 0; t + 2 < result.size(); t += 3) std::swap(result[t + 1], result[t + 2]);
    }
    return result;
}

// Takes the corners in either direction and uses `outward` only for its side of the face, so it
// need not be a unit vector or exactly perpendicular. If it lies in the face's plane the dot
// product is 0 and the given order is kept.
void LowPolyMesh::AddFace(const std::vector<Vector3>& corners, Vector3 outward, Color color) {
    // Newell's sum points out of a front face (clockwise seen from outside) for any planar polygon.
    Vector3 normal;
    for (size_t i = 0; i < corners.size(); ++i) normal = normal + Vector3::Cross(corners[i], corners[(i + 1) % corners.size()]);
    const bool reversed = Vector3::Dot(normal, outward) < 0.0f;
    normal = Vector3::Normalize(reversed ? normal * -1.0f : normal);
    const int first = static_cast<int>(vertices_.size());
    for (size_t i = 0; i < corners.size(); ++i) {
        // Positions are stored in the order that matches the final normal, so the fan below can
        // use the same indices in both cases.
        vertices_.push_back(corners[reversed ? corners.size() - 1 - i : i]);
        normals_.push_back(normal);
        colors_.push_back(color);
    }
    // The fan starts at the first stored corner, which is the last one given when reversed, and
    // fits convex faces; AddSideCap handles concave outlines.
    for (int i = 1; i + 1 < static_cast<int>(corners.size()); ++i) triangles_.insert(triangles_.end(), {first, first + i, first + i + 1});
}

// Derives the outward direction from a point inside the solid, so callers can list corners in
// either direction. The point must lie behind the face's plane, and `corners` must not be empty,
// since their count is the divisor.
void LowPolyMesh::AddFaceAround(const std::vector<Vector3>& corners, Vector3 inside, Color color) {
    Vector3 centroid;
    for (const Vector3& corner : corners) centroid = centroid + corner;
    centroid = centroid / static_cast<float>(corners.size());
    AddFace(corners, centroid - inside, color);
}

void LowPolyMesh::AddTriangle(Vector3 a, Vector3 b, Vector3 c, Color color, Vector3 inside) {
    Vector3 normal = Vector3::Cross(b - a, c - a);
    // The cross product's length is twice the area, so a triangle collapsed to a line or point is
    // dropped before it is normalised. Shapes may therefore pass degenerate triangles.
    if (normal.sqrMagnitude() < 1e-12f) return;
    // The vector from `inside` to the centroid must agree with the normal; otherwise b and c
    // change places and the normal flips with them.
    if (Vector3::Dot(normal, (a + b + c) * (1.0f / 3.0f) - inside) < 0.0f) {
        std::swap(b, c);
        normal = -normal;
    }
    normal = normal.normalized();
    const int first = static_cast<int>(vertices_.size());
    for (const Vector3& corner : {a, b, c}) {
        vertices_.push_back(corner);
        normals_.push_back(normal);
        colors_.push_back(color);
    }
    triangles_.insert(triangles_.end(), {first, first + 1, first + 2});
}

// The corners must run around the quad, since it is split along a to c. Each half gets its own
// normal, so a quad that is not quite flat shows a crease there.
void LowPolyMesh::AddQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color color, Vector3 inside) {
    AddTriangle(a, b, c, color, inside);
    AddTriangle(a, c, d, color, inside);
}

// The outline's x is the model's z and its y stays y, while `x` places the cap. All triangles
// share one normal, so each outline point is stored just once.
void LowPolyMesh::AddSideCap(const std::vector<Vector2>& outlineZY, float x, bool facesRight, Color color) {
    const std::vector<int> cut = TriangulateOutline(outlineZY);
    const Vector3 outward(facesRight ? 1.0f : -1.0f, 0.0f, 0.0f);
    const int first = static_cast<int>(vertices_.size());
    for (const Vector2& p : outlineZY) {
        vertices_.emplace_back(x, p.y, p.x);
        normals_.push_back(outward);
        colors_.push_back(color);
    }
    for (size_t t = 0; t + 2 < cut.size(); t += 3) {
        int a = first + cut[t], b = first + cut[t + 1], c = first + cut[t + 2];
        const Vector3 n = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        // Checked per triangle, so one outline, in either direction, serves both the left and the
        // right side of a model.
        if (Vector3::Dot(n, outward) < 0.0f) std::swap(b, c);
        triangles_.insert(triangles_.end(), {a, b, c});
    }
}

// `size` is the full extent, unlike the half extents that AddTurnedBox takes.
void LowPolyMesh::AddBox(Vector3 centre, Vector3 size, Color color) {
    const Vector3 h = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            Vector3 n;
            n[axis] = side;
            // The other two axes in cyclic order: for axis 1 (y) they are 2 (z) and 0 (x). Both
            // sides of an axis list their corners alike, and AddFace reverses the one that needs
            // it.
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            std::vector<Vector3> corners;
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

// A box whose bottom and top may differ in size and position. Bottom and top edges stay parallel
// to each other, so every side is still planar, as AddFace requires.
void LowPolyMesh::AddBlock(const Block& block, Color color) {
    auto ring = [](Vector3 centre, Vector3 size) {
        const float x = size.x / 2, z = size.z / 2;
        return std::vector<Vector3>{centre + Vector3(-x, 0, -z), centre + Vector3(x, 0, -z), centre + Vector3(x, 0, z),
                                    centre + Vector3(-x, 0, z)};
    };
    const std::vector<Vector3> bottom = ring(block.bottomCentre, block.bottomSize);
    const std::vector<Vector3> top = ring(block.topCentre, block.topSize);
    const Vector3 inside = (block.bottomCentre + block.topCentre) / 2.0f;
    AddFaceAround(bottom, inside, color);
    AddFaceAround(top, inside, color);
    // Both rings start at the same corner and run the same way, so equal indices lie above each
    // other; different orders would twist the sides.
    for (size_t i = 0; i < 4; ++i) {
        const size_t j = (i + 1) % 4;
        AddFaceAround({bottom[i], bottom[j], top[j], top[i]}, inside, color);
    }
}

void LowPolyMesh::AddTurnedBox(Vector3 centre, Vector3 half, float yawDegrees, Color color) {
    std::array<Vector3, 8> p;
    for (int i = 0; i < 8; ++i) {
        // Each bit of i picks the sign on one axis, x first: corner 5 is binary 101 and lies at
        // +x, -y, +z. The face table below depends on this numbering.
        const Vector3 local{(i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z};
        p[static_cast<size_t>(i)] = centre + Yawed(local, yawDegrees);
    }
    // Faces as corner bit patterns: -x, +x, -y, +y, -z, +z.
    constexpr std::array<std::array<int, 4>, 6> faces{{{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}}};
    for (const auto& f : faces) AddQuad(p[f[0]], p[f[1]], p[f[2]], p[f[3]], color, centre);
}

// A cylinder lying along x, with its rim in the y-z plane; fewer than three sides enclose no
// volume.
void LowPolyMesh::AddPrismX(Vector3 centre, float radius, float width, int sides, Color color) {
    std::vector<Vector3> left, right;
    for (int i = 0; i < sides; ++i) {
        const float angle = kTwoPi * static_cast<float>(i) / static_cast<float>(sides);
        const Vector3 rim(0.0f, radius * std::cos(angle), radius * std::sin(angle));
        left.push_back(centre + rim - Vector3(width / 2, 0, 0));
        right.push_back(centre + rim + Vector3(width / 2, 0, 0));
    }
    AddFace(left, {-1, 0, 0}, color);
    AddFace(right, {1, 0, 0}, color);
    for (int i = 0; i < sides; ++i) {
        const int j = (i + 1) % sides;
        // Adding half the width moves the left edge's midpoint into the centre plane, so
        // subtracting the centre leaves a purely radial outward direction.
        const Vector3 middle = (left[i] + left[j]) * 0.5f + Vector3(width / 2, 0, 0);
        AddFace({left[i], left[j], right[j], right[i]}, middle - centre, color);
    }
}

// A standing column, or a cone when `topRadius` is 0 or less. With four sides a yaw of 0 puts the
// corners on the x and z axes, and 45 turns the flat sides towards them.
void LowPolyMesh::AddColumn(Vector3 base, float bottomRadius, float topRadius, float height, int sides,
                            float yawDegrees, Color color) {
    // A point on the axis between the base and the top, so that for a positive height the base
    // triangles turn down and the top ones up.
    const Vector3 inside = base + Vector3{0, height * 0.3f, 0};
    const Vector3 top = base + Vector3{0, height, 0};
    auto ring = [&](float radius, Vector3 centre, int i) {
        const float angle = (static_cast<float>(i) / sides * 360.0f + yawDegrees) * kDegrees;
        return centre + Vector3{std::cos(angle) * radius, 0, std::sin(angle) * radius};
    };
    for (int i = 0; i < sides; ++i) {
        const Vector3 b0 = ring(bottomRadius, base, i), b1 = ring(bottomRadius, base, i + 1);
        AddTriangle(base, b0, b1, color, inside);
        if (topRadius <= 0.0f) {
            AddTriangle(b0, b1, top, color, inside);
        } else {
            const Vector3 t0 = ring(topRadius, top, i), t1 = ring(topRadius, top, i + 1);
            AddQuad(b0, b1, t1, t0, color, inside);
            AddTriangle(top, t0, t1, color, inside);
        }
    }
}

// An icosahedron with its corners pushed in or out at random, then stretched to `radii`. Faces are
// built from the moved corners, so neighbours still meet without gaps.
void LowPolyMesh::AddLump(Vector3 centre, Vector3 radii, float lumpiness, unsigned seed, Color color) {
    const float g = (1.0f + std::sqrt(5.0f)) * 0.5f;
    std::array<Vector3, 12> p{{{-1, g, 0}, {1, g, 0}, {-1, -g, 0}, {1, -g, 0}, {0, -1, g}, {0, 1, g},
                               {0, -1, -g}, {0, 1, -g}, {g, 0, -1}, {g, 0, 1}, {-g, 0, -1}, {-g, 0, 1}}};
    Random random(seed);
    for (Vector3& v : p) {
        const float push = 1.0f + random.Range(-lumpiness, lumpiness);
        // Normalising comes first so that the push is a fraction of the radius: a lumpiness of 0.2
        // keeps the factor between 0.8 and 1.2, whatever the radii.
        v = v.normalized() * push;
        v = centre + Vector3{v.x * radii.x, v.y * radii.y, v.z * radii.z};
    }
    constexpr std::array<std::array<int, 3>, 20> faces{{{0, 11, 5}, {0, 5, 1}, {0, 1, 7}, {0, 7, 10}, {0, 10, 11},
                                                        {1, 5, 9}, {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                                        {3, 9, 4}, {3, 4, 2}, {3, 2, 6}, {3, 6, 8}, {3, 8, 9},
                                                        {4, 9, 5}, {2, 4, 11}, {6, 2, 10}, {8, 6, 7}, {9, 8, 1}}};
    for (const auto& f : faces) AddTriangle(p[f[0]], p[f[1]], p[f[2]], color, centre);
}

void LowPolyMesh::AddDome(Vector3 centre, float radius, int rings, int sides, Color color) {
    // rings + 1 circles from the equator up to the pole (which is a single point).
    auto point = [&](int ring, int side) {
        // With two rings the circles lie at 0, 45 and 90 degrees of elevation; the last one has
        // shrunk to the pole.
        const float polar = 1.5707963f * static_cast<float>(ring) / static_cast<float>(rings);
        const float angle = kTwoPi * static_cast<float>(side) / static_cast<float>(sides);
        const float across = radius * std::cos(polar);
        return centre + Vector3(across * std::cos(angle), radius * std::sin(polar), across * std::sin(angle));
    };
    // Raised above the centre because the base's centroid is the centre itself: measured from
    // there, its outward direction would be zero and its winding undecided.
    const Vector3 inside = centre + Vector3(0, radius * 0.3f, 0);
    std::vector<Vector3> base;
    for (int side = 0; side < sides; ++side) base.push_back(point(0, side));
    AddFaceAround(base, inside, color);
    for (int ring = 0; ring < rings; ++ring) {
        for (int side = 0; side < sides; ++side) {
            const int next = (side + 1) % sides;
            // The top band ends in the pole, where a quad would have two coinciding corners, so
            // triangles close it.
            if (ring + 1 == rings) {
                AddFaceAround({point(ring, side), point(ring, next), point(rings, 0)}, inside, color);
            } else {
                AddFaceAround({point(ring, side), point(ring, next), point(ring + 1, next), point(ring + 1, side)}, inside,
                              color);
            }
        }
    }
}

// A flat, upward-facing disc that keeps the colour's alpha at the middle and fades to 0 at the rim
// through interpolation between the vertices.
void LowPolyMesh::AddSoftDisc(Vector3 centre, float radiusX, float radiusZ, int sides, Color color) {
    const int middle = static_cast<int>(vertices_.size());
    vertices_.push_back(centre);
    normals_.push_back(Vector3::up());
    colors_.push_back(color);
    const Color clear(color.r, color.g, color.b, 0.0f);
    for (int i = 0; i < sides; ++i) {
        const float angle = kTwoPi * static_cast<float>(i) / static_cast<float>(sides);
        vertices_.push_back(centre + Vector3(radiusX * std::cos(angle), 0, radiusZ * std::sin(angle)));
        normals_.push_back(Vector3::up());
        colors_.push_back(clear);
    }
    for (int i = 0; i < sides; ++i) {
        const int a = middle + 1 + i;
        // The modulo joins the last rim point to the first: with 8 sides, i = 7 pairs middle + 8
        // with middle + 1.
        const int b = middle + 1 + (i + 1) % sides;
        // Seen from above, going round towards -angle is clockwise.
        triangles_.insert(triangles_.end(), {middle, b, a});
    }
}

// Appends another mesh with its winding unchanged and painted in one colour; its own vertex
// colours are not taken over.
void LowPolyMesh::AddMesh(const Mesh& mesh, Color color) {
    const int first = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), mesh.vertices().begin(), mesh.vertices().end());
    normals_.insert(normals_.end(), mesh.normals().begin(), mesh.normals().end());
    // Fills in upward normals where the mesh brought too few, so the lists stay equally long for
    // whatever is added next.
    normals_.resize(vertices_.size(), Vector3::up());
    colors_.resize(vertices_.size(), color);
    // The mesh counts its vertices from 0, so after 24 existing ones its index 2 becomes 26.
    for (int index : mesh.triangles()) triangles_.push_back(first + index);
}

// Hands the lists over by moving them, then resets the builder, because a moved-from vector is not
// guaranteed to be empty and later faces would get wrong indices.
MeshPtr LowPolyMesh::Finish(const std::string& name) {
    auto mesh = std::make_shared<Mesh>(name);
    mesh->dontSave = true;
    mesh->SetVertices(std::move(vertices_));
    mesh->SetNormals(std::move(normals_));
    mesh->SetColors(std::move(colors_));
    mesh->SetTriangles(std::move(triangles_));
    mesh->RecalculateBounds();
    *this = {};
    return mesh;
}

}  // namespace platform
