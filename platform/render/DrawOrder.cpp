/*
 * Gives each draw a key from its world box and the eye, then sorts the caller's list in place.
 * Distances stay squared, which keeps their order without a root.
 */
#include "platform/render/DrawOrder.h"

#include <algorithm>
#include <cmath>

namespace platform {

float SqrDistanceToBox(const Bounds& box, Vector3 eye) {
    const Vector3 offset = eye - box.center;
    // Within the box's span the difference is negative and counts as 0; an offset of 5 against an
    // extent of 3 leaves 2.
    const float x = std::max(std::fabs(offset.x) - box.extents.x, 0.0f);
    const float y = std::max(std::fabs(offset.y) - box.extents.y, 0.0f);
    const float z = std::max(std::fabs(offset.z) - box.extents.z, 0.0f);
    return x * x + y * y + z * z;
}

void SortNearestFirst(std::vector<OrderedDraw>& draws, Vector3 eye) {
    for (OrderedDraw& draw : draws) {
        draw.key = SqrDistanceToBox(draw.bounds, eye);
        draw.size = draw.bounds.extents.sqrMagnitude();
    }
    std::sort(draws.begin(), draws.end(), [](const OrderedDraw& a, const OrderedDraw& b) {
        if (a.key != b.key) return a.key < b.key;
        if (a.size != b.size) return a.size < b.size;
        // std::sort may swap equal elements, so distinct indices are what make the order
        // repeatable.
        return a.index < b.index;
    });
}

void SortFarthestFirst(std::vector<OrderedDraw>& draws, Vector3 eye) {
    for (OrderedDraw& draw : draws) draw.key = (draw.bounds.center - eye).sqrMagnitude();
    std::sort(draws.begin(), draws.end(), [](const OrderedDraw& a, const OrderedDraw& b) {
        if (a.key != b.key) return a.key > b.key;
        return a.index < b.index;
    });
}

}  // namespace platform
