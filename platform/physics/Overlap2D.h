#pragma once

#include "platform/physics/Collider2D.h"

namespace platform {

/// Exact overlap of two flat shapes; touching counts as overlapping.
bool Overlaps(const Collider2D::WorldShape& a, const Collider2D::WorldShape& b);

}  // namespace platform
