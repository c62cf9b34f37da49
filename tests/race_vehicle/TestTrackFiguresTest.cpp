#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/race_vehicle/HandlingRig.h"
#include "tests/race_vehicle/TestTrack.h"

using namespace platform;

namespace {

// Each car of the catalogue against the figures its card states: its template drives on the test
// track's runway, its catalogue card states what it should do.
CardFigures CardOf(const std::string& carTemplate) {
    for (const CatalogueVehicle& car : ShippedCatalogue().Of(VehicleKind::Car)) {
        if (car.templatePath == carTemplate) return car.card;
    }
    return {};
}

struct Measured {
    float topSpeed = 0.0f;
    float zeroTo160 = -1.0f;
    float stoppingDistance = -1.0f;
};

const Vector3 kRunwayStart(0.0f, 1.0f, -1600.0f);

/// Sprint to 160, then flat out down the runway until the car stops gaining (or the tarmac runs
/// short).
void Sprint(const std::string& carTemplate, Measured& m) {
    TestTrack track;
    if (!track.Load(carTemplate)) return;
    track.Place(track.player, kRunwayStart, Quaternion::identity());
    track.runner.RunFor(1.5f);  // settle, past the gearbox's start lock-out
    m.zeroTo160 = track.AccelerateTo(160.0f, 30.0f);
    float best = 0.0f;
    double bestAt = track.runner.engine().clock().time;
    track.runner.RunUntil(
        [&] {
            if (track.player->speed > best + 0.2f) {
                best = track.player->speed;
                bestAt = track.runner.engine().clock().time;
            }
            return track.runner.engine().clock().time > bestAt + 4.0 || track.Position(track.player).z > 150.0f;
        },
        90.0f);
    m.topSpeed = best;
}

/// Up to 100, then the foot brake to a stop.
void Stop(const std::string& carTemplate, Measured& m) {
    TestTrack stop;
    if (!stop.Load(carTemplate)) return;
    stop.Place(stop.player, kRunwayStart, Quaternion::identity());
    stop.runner.RunFor(1.5f);
    if (stop.AccelerateTo(100.0f, 20.0f) < 0.0f) return;
    const Vector3 braking = stop.Position(stop.player);
    stop.player->demands.accelFwd = 0.0f;
    stop.player->demands.accelBack = -1.0f;
    if (stop.runner.RunUntil([&] { return stop.player->speed < 1.0f; }, 20.0f)) {
        m.stoppingDistance = (stop.Position(stop.player) - braking).magnitude();
    }
}

Measured Drive(const std::string& carTemplate) {
    Measured m;
    Sprint(carTemplate, m);
    Stop(carTemplate, m);
    return m;
}

class CarFigures : public testing::TestWithParam<std::string> {};

TEST_P(CarFigures, TheCarDoesWhatItsCardStates) {
    const CardFigures stated = CardOf(GetParam());
    ASSERT_GT(stated.topSpeed, 0.0f) << "the catalogue gives " << GetParam() << " a card with figures";
    const Measured m = Drive(GetParam());
    std::printf("%s: top %.1f km/h (states %.0f), 0-160 %.2f s (states %.1f), 100-0 %.1f m (states %.0f)\n",
                GetParam().c_str(), m.topSpeed, stated.topSpeed, m.zeroTo160, stated.zeroTo160, m.stoppingDistance,
                stated.stoppingDistance);
    EXPECT_NEAR(m.topSpeed, stated.topSpeed, 0.1f * stated.topSpeed);
    ASSERT_GT(m.zeroTo160, 0.0f);
    EXPECT_NEAR(m.zeroTo160, stated.zeroTo160, 0.1f * stated.zeroTo160);
    ASSERT_GT(m.stoppingDistance, 0.0f);
    EXPECT_LE(m.stoppingDistance, stated.stoppingDistance);
}

INSTANTIATE_TEST_SUITE_P(CarTemplates, CarFigures, testing::ValuesIn(CarTemplates()));

// A quicker sprint to 160 means a longer acceleration bar, a higher top speed a longer speed bar.
TEST(CarFigures, TheBarsRankTheCarsAsTheTrackDoes) {
    std::vector<std::pair<float, float>> sprintAndBar, speedAndBar;
    for (const std::string& carTemplate : CarTemplates()) {
        const CardFigures stated = CardOf(carTemplate);
        const Measured m = Drive(carTemplate);
        sprintAndBar.emplace_back(m.zeroTo160, stated.acceleration);
        speedAndBar.emplace_back(m.topSpeed, stated.speed);
    }
    std::sort(sprintAndBar.begin(), sprintAndBar.end());
    std::sort(speedAndBar.begin(), speedAndBar.end());
    for (size_t i = 1; i < sprintAndBar.size(); ++i) {
        EXPECT_LT(sprintAndBar[i].second, sprintAndBar[i - 1].second) << "the " << i + 1 << "th quickest sprint";
        EXPECT_GT(speedAndBar[i].second, speedAndBar[i - 1].second) << "the " << i + 1 << "th top speed";
    }
}

}  // namespace
