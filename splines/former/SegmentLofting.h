#pragma once

#include <vector>

#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "splines/mesh/LoftingGroup.h"
#include "splines/mesh/ManagedMesh.h"

class SplineFormer;

/// Where one segment's vertices, normals and tangents end up, in the former's local space.
struct LoftedSegment {
    std::vector<platform::Vector3> vertices;
    std::vector<platform::Vector3> normals;
    std::vector<platform::Vector4> tangents;
};

/// Stretches `piece` along the former's LoftDirection over segment `index` of the group's
/// interval (each segment covering `step` of the spline) and bends, rolls and scales its
/// cross-section to follow the curve. Reads and writes the former's `_flipNext`. Channels
/// shorter than the piece's vertex count are std::out_of_range at the first missing entry.
LoftedSegment LoftSegment(SplineFormer& former, const LoftingGroup& group, const ManagedMesh& piece, int index,
                          float step);
