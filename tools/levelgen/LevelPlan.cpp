#include "tools/levelgen/LevelPlan.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "tools/levelgen/Dice.h"

namespace levelgen {

const char* ThemeName(Theme theme) {
    switch (theme) {
        case Theme::Meadow: return "meadow";
        case Theme::Desert: return "desert";
        case Theme::Snow: return "snow";
        case Theme::CityNight: return "city_night";
    }
    return "meadow";
}

float HalfWidth(Surface surface) { return surface == Surface::Narrow ? 2.75f : 4.0f; }

namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

/// How hard level `number` is, from 0 (level 1) to 1 (level 20), and what it may contain.
struct Difficulty {
    explicit Difficulty(int number) : n(number), d(static_cast<float>(number - 1) / 19.0f) {}
    int n;
    float d;
    float length() const { return Lerp(560.0f, 2000.0f, d); }
    float bendLength() const { return Lerp(105.0f, 58.0f, d); }
    float bendSide() const { return Lerp(11.0f, 30.0f, d); }
    float hillHeight() const { return n >= 3 ? Lerp(2.0f, 9.0f, d) : 0.0f; }
    bool banks() const { return n >= 5; }
    bool jumps() const { return n >= 6; }
    float gapLength() const { return Lerp(4.5f, 7.0f, d); }
    bool narrows() const { return n >= 8; }
    float movingShare() const { return n >= 4 ? Lerp(0.25f, 0.75f, d) : 0.0f; }
    bool chicanes() const { return n >= 10; }
};

/// Lays the course stretch by stretch and remembers where hazards may go and where coins go.
class Planner {
public:
    Planner(const Difficulty& difficulty, Dice& dice) : level_(difficulty), dice_(dice) {}

    void Straight(float length, float height) { Add(length, z_, 0.0f, height, 0.0f, Surface::Road); }

    void Bend(Surface surface = Surface::Road) {
        const float length = level_.bendLength() * dice_.Between(0.85f, 1.15f);
        float side = level_.bendSide() * dice_.Between(0.6f, 1.0f) * (surface == Surface::Narrow ? 0.4f : 1.0f);
        direction_ = dice_.Chance(0.7f) ? -direction_ : direction_;
        if (std::abs(z_ + direction_ * side) > 55.0f) direction_ = -direction_;
        const float x0 = x_;
        Add(length, z_ + direction_ * side, 0.0f, NextHeight(length), 0.0f, surface);
        if (surface == Surface::Road) coinRows_.push_back({x0 + 12.0f, static_cast<int>((length - 24.0f) / 6.0f), 6.0f, 0.0f});
    }

    /// A straight with one hazard, or two on alternate halves (a chicane) on harder levels.
    void HazardStraight() {
        const bool chicane = level_.chicanes() && dice_.Chance(0.5f);
        // A chicane leaves 38 m between its two hazards: at 70 km/h, two seconds to change sides.
        const float length = chicane ? 100.0f : 60.0f;
        const float x0 = x_;
        Add(length, z_, 0.0f, NextHeight(length, 0.04f), 0.0f, Surface::Road);
        const int side = dice_.Sign();
        hazards_.push_back(MakeHazard(x0 + 30.0f, side));
        // Coins lead into the open half before the hazard.
        coinRows_.push_back({x0 + 6.0f, 4, 4.0f, -2.0f * static_cast<float>(side)});
        if (chicane) {
            hazards_.push_back(MakeHazard(x0 + 68.0f, -side));
            coinRows_.push_back({x0 + 48.0f, 3, 4.0f, 2.0f * static_cast<float>(side)});
        }
    }

    /// A straight run-up, a ramp, a gap and a landing that slopes away, then a short straight.
    void Jump() {
        const float runUpHeight = std::max(y_, 2.5f);
        const float x0 = x_;
        Add(45.0f, z_, 0.0f, runUpHeight, 0.0f, Surface::Road);
        coinRows_.push_back({x0 + 8.0f, 6, 5.0f, 0.0f});
        const float rampSlope = std::tan(Lerp(7.0f, 10.0f, level_.d) * 0.017453293f);
        const float rampLength = 14.0f;
        const float lip = runUpHeight + 0.5f * rampLength * rampSlope;
        Add(rampLength, z_, 0.0f, lip, rampSlope, Surface::Road);
        const float landingSlope = -std::tan(4.0f * 0.017453293f);
        const float gap = level_.gapLength();
        const float landing = lip - 0.8f;
        Add(gap, z_, 0.0f, landing, landingSlope, Surface::Gap);
        Add(30.0f, z_, 0.0f, landing + 0.5f * 30.0f * landingSlope, 0.0f, Surface::Road);
        Straight(20.0f, y_);
    }

    void Narrow() {
        const float x0 = x_;
        Bend(Surface::Narrow);
        coinRows_.push_back({x0 + 10.0f, static_cast<int>((x_ - x0 - 20.0f) / 6.0f), 6.0f, 0.0f});
        Bend(Surface::Narrow);
    }

    float x() const { return x_; }
    float y() const { return y_; }
    std::vector<Stretch> stretches;
    std::vector<HazardPlan>& hazards() { return hazards_; }
    std::vector<CoinRow>& coins() { return coinRows_; }

private:
    void Add(float length, float side, float sideSlope, float height, float heightSlope, Surface surface) {
        stretches.push_back({length, side, sideSlope, height, heightSlope, surface});
        x_ += length;
        z_ = side;
        y_ = height;
    }

    /// A new height for the end of a stretch: within the level's hills, never below the ground,
    /// and no steeper on average than `grade`.
    float NextHeight(float length, float grade = 0.07f) {
        const float top = level_.hillHeight();
        if (top <= 0.0f) return 0.0f;
        const float reach = grade * length;
        return std::clamp(y_ + dice_.Between(-reach, reach), 0.0f, top);
    }

    HazardPlan MakeHazard(float x, int side) {
        HazardPlan hazard;
        hazard.x = x;
        hazard.side = side;
        if (dice_.Chance(level_.movingShare())) {
            std::vector<HazardKind> kinds{HazardKind::Sliding};
            if (level_.n >= 9) kinds.push_back(HazardKind::Swinging);
            if (level_.n >= 12) kinds.push_back(HazardKind::Rolling);
            hazard.kind = kinds[static_cast<size_t>(dice_.Unit() * static_cast<float>(kinds.size()))];
            hazard.period = dice_.Between(2.4f, 3.6f);
            hazard.phase = dice_.Unit();
        }
        return hazard;
    }

    const Difficulty& level_;
    Dice& dice_;
    float x_ = -20.0f, z_ = 0.0f, y_ = 0.0f;
    int direction_ = 1;
    std::vector<HazardPlan> hazards_;
    std::vector<CoinRow> coinRows_;
};

Theme ThemeOf(int number) {
    if (number <= 5) return Theme::Meadow;
    if (number <= 10) return Theme::Desert;
    if (number <= 15) return Theme::Snow;
    return Theme::CityNight;
}

}  // namespace

namespace {
/// The autopilot's race-clock seconds on levels 2 to 20 with the free car. Measure them again
/// (the end-to-end autopilot table prints them) when the roads, the car or the autopilot change.
constexpr float kAutopilotSeconds[] = {27.14f, 30.22f, 34.80f, 37.06f, 39.56f, 42.78f, 45.92f, 52.56f, 58.30f, 62.96f,
                                       67.48f, 69.60f, 76.20f, 82.66f, 87.02f, 95.38f, 97.48f, 107.14f, 110.20f};

float UpToATenth(float seconds) { return std::ceil(seconds * 10.0f - 1e-3f) / 10.0f; }
}  // namespace

std::vector<float> StarTimes(float autopilotSeconds) {
    return {UpToATenth(autopilotSeconds * 1.05f), UpToATenth(autopilotSeconds * 1.20f)};
}

LevelPlan PlanLevel(int number) {
    const Difficulty level(number);
    Dice dice(0x5EEDull * static_cast<unsigned>(number) + 17u);
    Planner plan(level, dice);
    plan.Straight(70.0f, 0.0f);  // the start, from x = -20 to 50

    // A repeating pattern of what comes next, shuffled a little per level; features a level
    // does not have yet are skipped.
    enum Step { BendStep, HazardStep, JumpStep, NarrowStep };
    const std::vector<Step> pattern{BendStep, HazardStep, BendStep, JumpStep, BendStep, HazardStep, NarrowStep, BendStep, HazardStep};
    size_t next = static_cast<size_t>(dice.Unit() * 3.0f);
    const float finalStretch = 110.0f;
    while (plan.x() < level.length() - finalStretch) {
        const Step step = pattern[next++ % pattern.size()];
        if (step == BendStep) plan.Bend();
        if (step == HazardStep) plan.HazardStraight();
        if (step == JumpStep && level.jumps()) plan.Jump();
        if (step == NarrowStep && level.narrows()) plan.Narrow();
    }
    // Down to the ground and a straight finish.
    plan.Straight(50.0f, 0.0f);
    plan.Straight(60.0f, 0.0f);

    LevelPlan result;
    result.number = number;
    result.theme = ThemeOf(number);
    result.course = Course(-20.0f, plan.stretches, level.banks() ? 550.0f : 0.0f, Lerp(5.0f, 12.0f, level.d));
    result.startX = 0.0f;
    result.finishX = result.course.EndX() - 55.0f;
    result.hazards = plan.hazards();
    result.coins = plan.coins();
    result.scenerySeed = 1000u + static_cast<unsigned>(number);
    result.curvature.scale = Lerp(1.0f, 1.6f, level.d);
    const int row = number - 2;
    if (row >= 0 && row < static_cast<int>(std::size(kAutopilotSeconds))) result.autopilotSeconds = kAutopilotSeconds[row];
    return result;
}

}  // namespace levelgen
