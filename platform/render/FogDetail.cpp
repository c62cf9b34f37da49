/*
 * Measures a mesh's longest triangle edge and tests it against the fog ramp; the first works in
 * mesh units and the second in world metres, so scale must be applied in between.
 */
#include "platform/render/FogDetail.h"

#include <algorithm>
#include <cmath>

namespace platform::FogDetail {

float LongestEdge(const Mesh& mesh) {
    const auto& vertices = mesh.vertices();
    const auto& triangles = mesh.triangles();
    float longest = 0.0f;
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const Vector3 a = vertices[static_cast<size_t>(triangles[t])];
        const Vector3 b = vertices[static_cast<size_t>(triangles[t + 1])];
        const Vector3 c = vertices[static_cast<size_t>(triangles[t + 2])];
        longest = std::max({longest, (b - a).sqrMagnitude(), (c - b).sqrMagnitude(), (a - c).sqrMagnitude()});
    }
    return std::sqrt(longest);
}

// A ramp from 20 to 100 allows edges up to 20; an empty or reversed ramp allows only 0.
bool NeedsPixelFog(float longestEdge, float fogStart, float fogEnd) {
    // Not `<=`: a NaN edge (a broken mesh) is fogged the careful way.
    return !(longestEdge <= 0.25f * std::max(fogEnd - fogStart, 0.0f));
}

}  // namespace platform::FogDetail
