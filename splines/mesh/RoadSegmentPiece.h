#pragma once

#include "platform/geometry/Mesh.h"

/// One metre of road to repeat along a spline: an 8 m slab with a kerb on each side, laid along
/// +z from z = -0.5 to 0.5 with its driving surface at y = 0. The seam faces are left open since
/// neighbouring pieces cover them.
platform::MeshPtr BuildRoadSegmentPiece();
