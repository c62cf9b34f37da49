#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/flow/finishScript.h"
#include "game/keys/ProgressKeys.h"
#include "game/track/KillVolume.h"
#include "platform/input/InputScript.h"
#include "tests/e2e/LevelPlayer.h"
#include "tests/support/Sanitized.h"

using namespace platform;

namespace {

struct WonRunCase {
    const char* name;
    VehicleKind kind;
    int index;
    int level;
    bool gasHeld;  // the player keeps the throttle key down past the arch
};

void PrintTo(const WonRunCase& c, std::ostream* os) { *os << c.name; }

/// A run that reached the finish stays won: past the arch the vehicle brakes to a stop by itself,
/// whatever the player still holds, and no hazard, fall or floor opens the game-over panel over
/// the celebration.
class WonRun : public LevelPlayer, public ::testing::WithParamInterface<WonRunCase> {};

TEST_P(WonRun, PastTheArchTheVehicleStopsAndNothingEndsTheRun) {
    const WonRunCase& c = GetParam();
    if (c.kind == VehicleKind::Bike) {
        Progress::ChooseBike(c.index);
    } else {
        PlayerPrefs::SetInt(ProgressKeys::PurchasedVehicle(c.index), 1);
        Progress::ChooseCar(c.index);
    }
    ASSERT_TRUE(runner_.scenes().LoadSceneImmediately(c.level));
    runner_.Step(2);
    ASSERT_NE(Car(), nullptr);
    const AutopilotRun run = RunTheAutopilot(120.0f);
    ASSERT_TRUE(run.ended && !run.hazardHit) << "the autopilot did not reach the finish";
    ASSERT_TRUE(runner_.scene().FindObjectOfType<finishScript>()->reached());
    // The player's thumb comes down on the gas as the arch passes (a key press the camera hears
    // after the autopilot's fingers left the hidden pedals).
    if (c.gasHeld) InputScript::PressKey(KeyCode::UpArrow);

    bool overShown = false;
    runner_.RunUntil(
        [&] {
            overShown = overShown || Shown("Game Over Panel");
            return false;
        },
        12.0f);
    InputScript::ReleaseKey(KeyCode::UpArrow);
    EXPECT_FALSE(overShown) << "the game-over panel came up over the victory";
    EXPECT_FALSE(runner_.scene().FindObjectOfType<KillVolume>()->caught()) << "the vehicle fell off the road";
    EXPECT_TRUE(Shown("Coin Panel")) << "the reward is there to take";
    EXPECT_LT(Car()->GetComponent<Rigidbody>()->velocity().magnitude(), 0.5f) << "the vehicle stopped by itself";
}

// The sanitizer build, where a drive costs ten times as much, takes the first car and bike.
std::vector<WonRunCase> Cases() {
    std::vector<WonRunCase> cases = {{"CarWithTheGasHeldLevel01", VehicleKind::Car, 0, 1, true},
                                     {"BikeAutopilotLevel10", VehicleKind::Bike, 0, 10, false}};
#ifndef CURVED_SANITIZED
    cases.push_back({"MuscleCarWithTheGasHeldLevel05", VehicleKind::Car, 3, 5, true});
    cases.push_back({"DirtBikeAutopilotLevel17", VehicleKind::Bike, 1, 17, false});
    cases.push_back({"StreetBikeWithTheGasHeldLevel01", VehicleKind::Bike, 0, 1, true});
#endif
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, WonRun, ::testing::ValuesIn(Cases()), [](const auto& info) { return std::string(info.param.name); });

}  // namespace
