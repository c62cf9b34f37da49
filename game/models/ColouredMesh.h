#pragma once

#include <vector>

#include "platform/geometry/FlatMeshBuilder.h"
#include "platform/geometry/Mesh.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

/// Gathers flat-shaded, vertex-coloured parts into one mesh, so a whole vehicle body draws in one
/// call. Every face gets its own vertices and normal, wound clockwise seen from outside.
class ColouredMesh {
public:
    /// One planar face; `outward` says which way it looks (the corners may run either way round).
    void AddFace(const std::vector<platform::Vector3>& corners, platform::Vector3 outward, platform::Color color);
    /// A flat polygon in the plane x = `x`, its outline given as (z, y) points in either order;
    /// concave outlines are cut into ears. Looks along +x when `facesRight`, else along -x.
    void AddSideCap(const std::vector<platform::Vector2>& outlineZY, float x, bool facesRight, platform::Color color);
    void AddBox(platform::Vector3 centre, platform::Vector3 size, platform::Color color);
    /// A prism along x: `sides` flat sides round a circle of `radius` in the yz plane.
    void AddPrismX(platform::Vector3 centre, float radius, float width, int sides, platform::Color color);
    /// Copies another mesh's vertices, normals and triangles, painted one colour.
    void AddMesh(const platform::Mesh& mesh, platform::Color color);

    int vertexCount() const { return static_cast<int>(parts_.vertices.size()); }
    platform::MeshPtr Finish(const char* name) { return parts_.Finish(name); }

private:
    platform::FlatMeshBuilder parts_;
};

/// Triangles (index triples into `outline`) covering a simple polygon, by cutting off ears; the
/// polygon may be concave and listed either way round. Every triangle runs the way the outline
/// runs.
std::vector<int> TriangulateOutline(const std::vector<platform::Vector2>& outline);
