/*
 * Answers which node or bend handle of a draft lies near a point, measured on the ground plane so
 * heights do not matter.
 */
#include "game/editor/TrackDraft.h"

using platform::Vector3;

namespace {
float GroundDistance(Vector3 a, Vector3 b) { return Vector3::Distance({a.x, 0.0f, a.z}, {b.x, 0.0f, b.z}); }
}  // namespace

int TrackDraft::NodeNear(Vector3 point, float reach) const {
    int best = -1;
    float bestDistance = reach;
    for (int i = 0; i < static_cast<int>(nodes.size()); ++i) {
        const float distance = GroundDistance(nodes[i], point);
        // Starting from reach, <= accepts a node exactly at the limit and lets the later of two
        // equally near nodes win.
        if (distance <= bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

// Callers must keep segment + 1 within nodes.
Vector3 TrackDraft::HandleOf(int segment) const { return (nodes[segment] + nodes[segment + 1]) * 0.5f; }

int TrackDraft::HandleNear(Vector3 point, float reach) const {
    int best = -1;
    float bestDistance = reach;
    for (int i = 0; i + 1 < static_cast<int>(nodes.size()); ++i) {
        const float distance = GroundDistance(HandleOf(i), point);
        if (distance <= bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

const std::vector<std::string>& TrackThemes() {
    static const std::vector<std::string> themes{"meadow", "desert", "snow", "city_night"};
    return themes;
}
