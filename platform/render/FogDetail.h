#pragma once

#include "platform/geometry/Mesh.h"

namespace platform {

/// Whether a mesh's fog may be worked out at its vertices and blended across its faces.
///
/// The fog ramps smoothly from its start to its end distance; across a face it is blended in a
/// straight line between the corners, which stays within a few hundredths of the true ramp while
/// the face's edges are short beside the ramp. A long face (a river or a wall made of one
/// stretched box) would carry its far corners' thick fog over its near part, so it is fogged per
/// pixel instead.
namespace FogDetail {

/// The longest edge of any of the mesh's triangles, in the mesh's own units; 0 without triangles.
float LongestEdge(const Mesh& mesh);

/// True when a face with edges up to `longestEdge` (world metres) must be fogged per pixel under
/// a fog from `fogStart` to `fogEnd`: edges over a quarter of the ramp.
bool NeedsPixelFog(float longestEdge, float fogStart, float fogEnd);

}  // namespace FogDetail
}  // namespace platform
