#pragma once

#include "platform/geometry/LowPolyMesh.h"
#include "platform/math/Random.h"

/// The roadside things the scenery is made of. Each is a few convex low-poly parts; lamp heads
/// and lit windows go to a second builder whose material glows.
enum class PropKind { Tree, Bush, Pine, SnowyPine, Rock, SandRock, SnowRock, IceBlock, Cactus, Mesa, Fence, Lamp,
                      Building, Tower, Hill, Dune, SnowHill };

/// Radius of the ground a prop of this kind covers at scale 1, metres: what keeps it off the road.
float PropRadius(PropKind kind);

/// Adds one prop standing at `base` (its foot on the ground), turned `yawDegrees` (a lamp's arm
/// and a fence's length point along +z before turning), grown by `scale`.
void AddProp(PropKind kind, platform::Vector3 base, float yawDegrees, float scale, platform::Random& random,
             platform::LowPolyMesh& body, platform::LowPolyMesh& glow);
