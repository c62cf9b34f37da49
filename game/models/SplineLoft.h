#pragma once

#include <vector>

#include "platform/geometry/Mesh.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

/// A band piece for lofting: the closed `outline` (x, y points, either way round) swept along z
/// over [-0.5, 0.5], one flat quad per outline edge facing away from the outline's inside. The
/// ends stay open; a loft closes them with caps or by running round a loop.
platform::MeshPtr OutlineBand(const std::vector<platform::Vector2>& outline);

/// Lofts `piece` (laid along z) along the spline through `nodes` with the toolkit's spline
/// former, in `segments` segments; with `loop` the spline returns to the first node. The former
/// and its nodes live on a workbench scene of their own that nothing runs, so this works while a
/// scene is being built.
platform::MeshPtr LoftAlongSpline(const std::vector<platform::Vector3>& nodes, bool loop, const platform::MeshPtr& piece,
                                  int segments);
