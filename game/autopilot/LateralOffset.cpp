#include "game/autopilot/LateralOffset.h"

#include <algorithm>
#include <cmath>

namespace {

int SpansOver(float at, const std::vector<LateralSpan>& blocked) {
    int count = 0;
    for (const LateralSpan& span : blocked) count += at > span.from && at < span.to ? 1 : 0;
    return count;
}

// Distance from the centre, and a little for moving away from where the car is.
float Cost(float at, float current) { return std::fabs(at) + 0.5f * std::fabs(at - current); }

}  // namespace

float ChooseLateralOffset(LateralSpan road, const std::vector<LateralSpan>& blocked, float current) {
    if (road.from > road.to) road.from = road.to = 0.5f * (road.from + road.to);
    // The best place is the centre, where the car is, a road edge or a span's edge.
    std::vector<float> candidates{0.0f, std::clamp(current, road.from, road.to), road.from, road.to};
    for (const LateralSpan& span : blocked) {
        candidates.push_back(span.from);
        candidates.push_back(span.to);
    }
    float best = candidates[1];
    int bestSpans = SpansOver(best, blocked);
    for (float at : candidates) {
        if (at < road.from || at > road.to) continue;
        const int spans = SpansOver(at, blocked);
        if (spans < bestSpans || (spans == bestSpans && Cost(at, current) < Cost(best, current))) {
            best = at;
            bestSpans = spans;
        }
    }
    return best;
}
