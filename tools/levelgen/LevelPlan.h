#pragma once

#include <string>
#include <vector>

#include "tools/levelgen/Course.h"

namespace levelgen {

/// The level kit's world look a level asks for. Every level draws the meadow world until the
/// other worlds exist as kit templates; the plan already says which one each level wants.
enum class Theme { Meadow, Desert, Snow, CityNight };
const char* ThemeName(Theme theme);

enum class HazardKind {
    Barrier,   // the kit's striped barrier, across one half of the road
    Sliding,   // a striped block sliding to and fro across one half
    Swinging,  // a striped hammer under a gantry, swinging along the road over one half
    Rolling,   // a striped ball rolling to and fro across one half
};

/// A hazard over one half of the road: `side` is +1 for the +z half, -1 for the other; the other
/// half stays open all the time, moving hazards included.
struct HazardPlan {
    HazardKind kind = HazardKind::Barrier;
    float x = 0.0f;
    int side = 1;
    float period = 3.0f;  // seconds for a full to-and-fro of a moving hazard
    float phase = 0.0f;   // share of the period it starts at
};

/// Coins in a row along the road, `lateral` metres from the centre line.
struct CoinRow {
    float fromX = 0.0f;
    int count = 0;
    float spacing = 5.0f;
    float lateral = 0.0f;
};

/// The gentle bend of the world drawn by the kit's curve controller, scaled per level.
struct CurvaturePlan {
    float scale = 1.0f;
};

/// Everything that makes one level different from the others.
struct LevelPlan {
    int number = 0;
    Theme theme = Theme::Meadow;
    Course course{-20.0f, {}};
    float startX = 0.0f;
    float finishX = 0.0f;
    std::vector<HazardPlan> hazards;
    std::vector<CoinRow> coins;
    /// Seeds the roadside scenery the level's world spreads along its road.
    unsigned scenerySeed = 0;
    CurvaturePlan curvature;
    /// The race clock's time of the level's autopilot with the free car, which the star times
    /// are derived from (measured by the autopilot table of the end-to-end tests).
    float autopilotSeconds = 0.0f;
};

/// The race clock's times for three stars and for two: 5% and 20% slower than `autopilotSeconds`,
/// rounded up to a tenth of a second.
std::vector<float> StarTimes(float autopilotSeconds);

/// Levels 2 to 20, harder with each number: longer, tighter bends, higher hills and banked
/// turns, ramps with gaps, narrow stretches, more and moving hazards. Deterministic.
LevelPlan PlanLevel(int number);

/// Half the asphalt's width on each surface (kerbs not included).
float HalfWidth(Surface surface);

}  // namespace levelgen
