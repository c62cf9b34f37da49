#pragma once

#include <vector>

#include "platform/geometry/Mesh.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace platform {

/// Flat-shaded, vertex-coloured faces gathered into one mesh: every face gets its own vertices
/// and normal, wound clockwise seen from outside. The generated models build on it.
struct FlatMeshBuilder {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Color> colors;
    std::vector<int> triangles;

    /// One planar face; `outward` says which way it looks (the corners may run either way round).
    void AddFace(const std::vector<Vector3>& corners, Vector3 outward, Color color);
    /// The gathered mesh (bounds computed, never saved); the builder starts empty again.
    MeshPtr Finish(const char* name);
};

}  // namespace platform
