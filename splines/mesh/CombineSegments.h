#pragma once

#include <span>

#include "platform/geometry/Mesh.h"
#include "splines/mesh/ManagedMesh.h"

/// Writes the concatenation of the lofted segments into the engine mesh in one go and
/// recomputes its bounds. An absent mesh is a NullReferenceError.
void CombineSegments(platform::Mesh* mesh, std::span<const ManagedMeshPtr> segments);
