#pragma once

#include "platform/geometry/Mesh.h"

namespace platform {

/// Built-in shapes, centred on the origin, clockwise front faces (x right, y up, z forward).
namespace MeshPrimitives {
/// Unit cube from −0.5 to 0.5, 24 vertices (flat faces), with normals, tangents and uv.
MeshPtr Cube();
/// Sphere of radius 0.5 with `rings` × `segments` quads.
MeshPtr Sphere(int rings = 12, int segments = 24);
/// Unit quad in the xy plane facing −z (towards a default camera).
MeshPtr Quad();
/// Square in the xz plane facing up, `size` wide, `cellsX` × `cellsZ` quads (square when
/// `cellsZ` is not given). Long strips want many cells along z: the curved-world shaders bend
/// vertices, not the straight edges between them.
MeshPtr Plane(float size = 10.0f, int cellsX = 10, int cellsZ = 0);
}  // namespace MeshPrimitives

}  // namespace platform
