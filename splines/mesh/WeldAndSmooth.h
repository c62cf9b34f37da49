#pragma once

#include "splines/mesh/LoftingGroup.h"
#include "splines/mesh/ManagedMesh.h"

/// Closes the seam between two lofted segments: vertices of `second` within the group's welding
/// distance of a vertex of `first` take its position (Weld), and the normals of such pairs that
/// point less than 90 degrees apart (beyond rounding) become their bisector (SmoothNormals). Every vertex pair is
/// compared, always at its current values; the two meshes may be one object.
void WeldAndSmooth(const LoftingGroup& group, ManagedMesh& first, ManagedMesh& second);
