#pragma once

#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Vector3.h"

namespace platform {

/// One draw waiting to be put in order: its world box and its place in the caller's list, which
/// also settles equal keys, so a frame's order never flickers.
struct OrderedDraw {
    int index = 0;
    Bounds bounds;
    float key = 0.0f;  // set by the sorts
    float size = 0.0f;
};

/// Squared distance from `eye` to the nearest point of `box`; zero inside it.
float SqrDistanceToBox(const Bounds& box, Vector3 eye);

/// Solid draws nearest first, so that the depth test turns away the pixels of what lies behind
/// before they are shaded: by the distance from the eye to each box; among boxes around the eye
/// (the ground, a long road, the car) the smaller first, since the ground under the road is the
/// one that ends up hidden.
void SortNearestFirst(std::vector<OrderedDraw>& draws, Vector3 eye);
/// Blended draws farthest first, by the distance to each box's centre, so nearer ones blend over.
void SortFarthestFirst(std::vector<OrderedDraw>& draws, Vector3 eye);

}  // namespace platform
