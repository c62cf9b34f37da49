#pragma once

#include <vector>

/// A stretch across the road, in metres right of the centre line (negative: left).
struct LateralSpan {
    float from = 0.0f;
    float to = 0.0f;
};

/// Where across the road to drive: inside `road`, outside every span in `blocked` (a span may
/// reach past the road's edges), as near the centre as the way allows and not far from `current`
/// so the line does not jump between gaps. When no place is free, the place inside the fewest
/// spans.
float ChooseLateralOffset(LateralSpan road, const std::vector<LateralSpan>& blocked, float current);
