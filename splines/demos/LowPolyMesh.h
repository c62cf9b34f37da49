#pragma once

#include <vector>

#include "platform/geometry/FlatMeshBuilder.h"
#include "platform/geometry/Mesh.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace Curvato::Demos::Scripts {

/// Builds flat-shaded, vertex-coloured meshes out of closed convex parts (boxes, tapered blocks,
/// cylinders, domes). Each face gets its own vertices and normal, and its triangles are wound
/// clockwise seen from outside the part, whatever order the corners come in.
class LowPolyMesh {
public:
    /// A block between two rectangles at y = `bottom` and y = `top`, each centred on its own xz
    /// point with its own width (x) and length (z): a box when both are equal, a wedge or a
    /// tapered nose when they differ.
    struct Block {
        platform::Vector3 bottomCentre;
        platform::Vector3 bottomSize;  // x and z used
        platform::Vector3 topCentre;
        platform::Vector3 topSize;
    };

    void AddBox(platform::Vector3 centre, platform::Vector3 size, platform::Color color);
    void AddBlock(const Block& block, platform::Color color);
    /// A prism along x: `sides` flat sides round a circle of `radius` in the yz plane.
    void AddCylinderX(platform::Vector3 centre, float radius, float width, int sides, platform::Color color);
    /// The upper half of a low-poly sphere, closed by a flat disc at the centre's height.
    void AddDome(platform::Vector3 centre, float radius, int rings, int sides, platform::Color color);
    /// A flat disc lying on y = `centre.y`, facing up, opaque in the middle and clear at the rim
    /// (for a soft shadow drawn with a transparent material).
    void AddSoftDisc(platform::Vector3 centre, float radiusX, float radiusZ, int sides, platform::Color color);

    int vertexCount() const { return static_cast<int>(parts_.vertices.size()); }
    platform::MeshPtr Finish(const char* name) { return parts_.Finish(name); }

private:
    /// One flat face: the polygon's corners in order round it (either direction); `inside` is a
    /// point inside the part, which decides which way the face looks.
    void AddFace(const std::vector<platform::Vector3>& corners, platform::Vector3 inside, platform::Color color);

    platform::FlatMeshBuilder parts_;
};

}  // namespace Curvato::Demos::Scripts
