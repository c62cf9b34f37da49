/*
 * Plays level 1 through to its different endings: the finish with its rewards, a crash followed by
 * restart, skip or Esc, and a fall off the road. One more test drives along the verge and back.
 * Every test calls Start first, because the helpers use the car and the objects of the loaded
 * scene. The two longest tests keep a map of the expected saved progress, change it after each
 * step of the game and compare it with what was stored, so coins, cars and level numbers are
 * followed across scene changes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/flow/finishScript.h"
#include "game/keys/SceneNumbering.h"
#include "game/race/CollectableItem.h"
#include "game/track/LevelRoad.h"
#include "platform/physics/Collider.h"
#include "platform/physics/WheelCollider.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Text.h"
#include "tests/e2e/LevelPlayer.h"
#include "tests/support/EscapeKey.h"
#include "tests/support/ShippedCatalogue.h"

using namespace platform;

namespace {

// Serves both as the number in the level's name and as the scene's build index, which is why the
// next level is awaited as kLevel + 1.
constexpr int kLevel = 1;
/// Five coin icons, 50 each, from the finish's coin panel.
constexpr int kCoinPanelReward = 250;

class LevelOneRun : public LevelPlayer {
protected:
    // Returns void because gtest's ASSERT macros need it; a failure here leaves this helper, not
    // the test that called it.
    void Start() {
        ASSERT_TRUE(runner_.scenes().LoadSceneImmediately(SceneNumbering::LevelName(kLevel)));
        runner_.Step(2);
        ASSERT_NE(Car(), nullptr) << "the camera placed the player's car";
    }

    void CrashIntoTheFirstBarrier() {
        ASSERT_TRUE(DriveIntoTheFirstBarrier()) << "car at " << Car()->transform()->position().x << " "
                                                << Car()->transform()->position().z;
    }

    /// What the game-over panel tells the player.
    static std::string GameOverReason() {
        return platform::GameObject::Find("Game Over Line")->GetComponent<platform::Text>()->text;
    }

    /// 50 for each coin taken from the road so far in this run of the level, added to `before`.
    int CoinsAfterPickups(int before, size_t coinsAtStart) {
        runner_.RunFor(2.0f);  // icons on their way land
        const size_t left = runner_.scene().FindObjectsOfType<CollectableItem>().size();
        // Counts the coins that are gone from the scene: 12 at the start and 9 left, with 0
        // before, give 150. The count at the start must come from the same layout of coins as the
        // run being measured.
        return before + 50 * static_cast<int>(coinsAtStart - left);
    }

    /// Where the car is beside the road: metres from the centre line (positive to the left of the
    /// way the road runs) and the point `ahead` metres further along at `lateral` from it.
    struct BesideTheRoad {
        float lateral = 0.0f;
        Vector3 aim;
    };
    // Takes the line point nearest to the car, seen from above so that height plays no part, and
    // measures against the segment there. The line needs at least two points.
    static BesideTheRoad Beside(const LevelRoad& road, Vector3 at, float ahead, float lateral) {
        size_t nearest = 0;
        auto flat = [](Vector3 v) { return Vector3(v.x, 0.0f, v.z); };
        for (size_t i = 0; i < road.line.size(); ++i) {
            if ((flat(road.line[i] - at)).magnitude() < (flat(road.line[nearest] - at)).magnitude()) nearest = i;
        }
        // At the last point the segment before it is used, so there is a direction even at the end
        // of the road.
        const size_t next = std::min(nearest + 1, road.line.size() - 1), before = next - 1;
        const Vector3 along = flat(road.line[next] - road.line[before]).normalized();
        const Vector3 left(-along.z, 0.0f, along.x);
        BesideTheRoad beside;
        // The offset is projected on the sideways direction, so how far along the segment the car
        // stands does not matter. On a road along +x, a car 2 m to the +z side gets 2.
        beside.lateral = Vector3::Dot(flat(at - road.line[before]), left);
        // Counts the line's points as 3 m apart and rounds down: 20 m ahead is 6 points further,
        // and 0 stays at the nearest point. The index stops at the road's end.
        const size_t aimAt = std::min(nearest + static_cast<size_t>(ahead / 3.0f), road.line.size() - 1);
        beside.aim = road.line[aimAt] + left * lateral;
        return beside;
    }

    /// How many of the car's wheels stand on a collider tagged `tag` this step.
    static int WheelsOn(GameObject* car, const std::string& tag) {
        int count = 0;
        for (WheelCollider* wheel : car->GetComponentsInChildren<WheelCollider>()) {
            WheelHit hit;
            // A wheel in the air reports no hit and is not counted.
            if (wheel->GetGroundHit(hit) && hit.collider && hit.collider->gameObject()->tag == tag) ++count;
        }
        return count;
    }

    // The expected progress right after level 1 has loaded. It is returned by value, so a test can
    // change just the entries a step should alter and check the rest for unwanted writes.
    std::map<std::string, int> FreshLevelOneProgress() {
        return {{ProgressKeys::TotalCoin, -1},          {ProgressKeys::CurrentCar, -1},
                {ProgressKeys::PurchasedVehicle(0), 1}, {ProgressKeys::PurchasedVehicle(1), -1},
                {ProgressKeys::PurchasedVehicle(2), -1}, {ProgressKeys::CurrentLevel, kLevel},
                {ProgressKeys::CurrentLevelNumber, kLevel}, {ProgressKeys::CurrentBike, -1},
                {ProgressKeys::LevelIndexNumber, -1},   {ProgressKeys::Level, 0}};  // level 1's marker writes 0
    }
};

// Follows one winning run in the order the player sees it: road coins, coin panel, claim offer,
// next level. Each stage waits for its panel, and the expected balance builds on the stage before.
TEST_F(LevelOneRun, DrivesToTheFinishTakesTheCoinsClaimsTheOfferedCarAndMovesOn) {
    Start();
    auto progress = FreshLevelOneProgress();
    ExpectProgress(progress, "level start");
    // Counted before driving, since collected coins leave the scene and the payout is worked out
    // from this number.
    const size_t coinsOnTheRoad = runner_.scene().FindObjectsOfType<CollectableItem>().size();
    ASSERT_GE(coinsOnTheRoad, 8u);

    const double driven = DriveToTheFinish();
    ASSERT_FALSE(FinishArmed()) << "the car never reached the finish";
    EXPECT_GT(driven, 20.0) << "an easy level still takes a while";
    EXPECT_LT(driven, 45.0);
    runner_.RunFor(2.0f);  // the last coin icons land
    EXPECT_TRUE(runner_.scene().FindObjectsOfType<CollectableItem>().empty()) << "every coin lies on the way";
    // At 50 a coin, 8 coins would make 400 here and 650 after the coin panel.
    const int fromTheRoad = 50 * static_cast<int>(coinsOnTheRoad);
    progress[ProgressKeys::TotalCoin] = fromTheRoad;
    ExpectProgress(progress, "finish line");

    // The timeline: driving controls go, the celebration camera comes, then the coin panel.
    EXPECT_FALSE(Shown("Throttle"));
    ASSERT_TRUE(runner_.RunUntil([&] { return Shown("Coin Panel"); }, 6.0f));
    EXPECT_TRUE(Shown("Finish Camera"));
    EXPECT_FALSE(Shown("Victory Image"));

    ASSERT_TRUE(Tap("Collect Button"));
    // Waits for the balance instead of reading it straight after the tap, which leaves the payout
    // up to 5 seconds to arrive.
    ASSERT_TRUE(runner_.RunUntil([&] { return PlayerPrefs::GetInt(ProgressKeys::TotalCoin) == fromTheRoad + kCoinPanelReward; }, 5.0f));
    EXPECT_EQ(GameObject::Find("Coin Amount")->GetComponent<Text>()->text, std::to_string(fromTheRoad + kCoinPanelReward));
    progress[ProgressKeys::TotalCoin] = fromTheRoad + kCoinPanelReward;
    ExpectProgress(progress, "coin panel");
    // A second tap on the spent button pays nothing more.
    UIScript::Click("Collect Button");
    // Leaves time for a late second payout to show up before the balance is compared again.
    runner_.RunFor(2.5f);
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::TotalCoin), fromTheRoad + kCoinPanelReward);

    // Only car 0 is owned: the offer is a car from 1 up to, not including, the catalogue's last,
    // on its stand, and the panel names it.
    ASSERT_TRUE(runner_.RunUntil([&] { return Shown("Claim Panel"); }, 3.0f));
    EXPECT_TRUE(Shown("Claim Camera"));
    const auto* finish = runner_.scene().FindObjectOfType<finishScript>();
    ASSERT_NE(finish, nullptr);
    const std::vector<CatalogueVehicle> cars = ShippedCatalogue().Of(VehicleKind::Car);
    const int claimed = finish->claimedCar();
    ASSERT_GE(claimed, 1);
    // With five cars in the catalogue the offer may be 1, 2 or 3.
    ASSERT_LT(claimed, static_cast<int>(cars.size()) - 1);
    GameObject* offered = finish->offeredCar();
    ASSERT_NE(offered, nullptr);
    EXPECT_TRUE(offered->activeInHierarchy());
    EXPECT_LT((offered->transform()->position() - GameObject::Find("Claim Stand")->transform()->position()).magnitude(), 1e-3f);
    EXPECT_EQ(GameObject::Find("Claim Car Name")->GetComponent<Text>()->text, cars[claimed].name) << "the panel names the offer";
    ExpectProgress(progress, "claim offer");

    ASSERT_TRUE(Tap("Claim Button"));
    EXPECT_TRUE(Shown("Car Unlocked Panel"));
    progress[ProgressKeys::CurrentCar] = claimed;
    // Claiming both buys the car and selects it. The claimed number may be beyond the cars listed
    // in the map, in which case this adds its entry.
    progress[ProgressKeys::PurchasedVehicle(claimed)] = 1;
    ExpectProgress(progress, "claimed");

    // Nothing more is tapped: after the claim the next level is expected to load by itself.
    ASSERT_TRUE(runner_.RunUntil([&] { return runner_.scene().buildIndex() == kLevel + 1; }, 5.0f));
    runner_.Step(2);
    progress[ProgressKeys::CurrentLevel] = kLevel + 1;
    progress[ProgressKeys::CurrentLevelNumber] = kLevel + 1;
    progress[ProgressKeys::Level] = 1;  // level 2's marker
    ExpectProgress(progress, "next level");
}

// Crashes twice in the same level, with a restart between, then skips ahead. Coins picked up in a
// lost run are kept, so the balance carries over the restart.
TEST_F(LevelOneRun, ABarrierEndsTheRunRestartReloadsAndSkipMovesOn) {
    Start();
    auto progress = FreshLevelOneProgress();
    const size_t coins = runner_.scene().FindObjectsOfType<CollectableItem>().size();
    CrashIntoTheFirstBarrier();
    EXPECT_FALSE(Shown("Finish Line")) << "a lost run cannot finish";
    EXPECT_EQ(GameOverReason(), "You hit a barrier.");
    // The coin row before the first barrier was driven through on the way.
    const int firstRun = CoinsAfterPickups(0, coins);
    EXPECT_GT(firstRun, 0);
    progress[ProgressKeys::TotalCoin] = firstRun;
    ExpectProgress(progress, "game over");

    // A restart loads the scene with the same build index, so the index cannot show that it
    // happened. The reference to the old car turning empty does.
    const Ref<GameObject> oldCar = Car();
    ASSERT_TRUE(Tap("Restart Button"));
    ASSERT_TRUE(runner_.RunUntil([&] { return !oldCar; }, 5.0f)) << "the level was loaded again";
    runner_.Step(2);
    EXPECT_EQ(runner_.scene().buildIndex(), kLevel);
    EXPECT_FALSE(Shown("Game Over Panel"));
    ASSERT_TRUE(FinishArmed());
    ExpectProgress(progress, "restarted");

    CrashIntoTheFirstBarrier();
    // The first run's balance is the starting point and the original coin count still applies,
    // because the reload puts all coins back. If the first run earned 150, the total is now 300.
    progress[ProgressKeys::TotalCoin] = CoinsAfterPickups(firstRun, coins);
    EXPECT_EQ(progress[ProgressKeys::TotalCoin], 2 * firstRun) << "the same coins lie on the road again";
    ExpectProgress(progress, "second game over");
    // Skipping moves on from a lost run without a finish, so only the level entries change and the
    // balance stays.
    ASSERT_TRUE(Tap("Skip Button"));
    ASSERT_TRUE(runner_.RunUntil([&] { return runner_.scene().buildIndex() == kLevel + 1; }, 5.0f));
    runner_.Step(2);
    progress[ProgressKeys::CurrentLevel] = kLevel + 1;
    progress[ProgressKeys::CurrentLevelNumber] = kLevel + 1;
    progress[ProgressKeys::Level] = 1;  // level 2's marker
    ExpectProgress(progress, "skipped");
}

// Checks that Esc on the crash panel goes home directly and does not open the pause panel on top
// of it.
TEST_F(LevelOneRun, EscOnTheCrashPanelLeavesItAloneOnScreenAndGoesHome) {
    Start();
    CrashIntoTheFirstBarrier();
    runner_.Step(2);
    EXPECT_FALSE(Shown("Pause")) << "nothing left to pause";
    PressEscape(runner_);
    EXPECT_FALSE(Shown("Pause Panel")) << "one panel on screen";
    EXPECT_TRUE(ReachScene("Home")) << "Esc is the way back from the crash panel";
}

// Holds the car half on the verge at cruising speed, then hands it to the autopilot and expects it
// back on the asphalt with no game over at any point.
TEST_F(LevelOneRun, HalfOnTheVergeAt60TheCarKeepsGoingAndSteersBack) {
    Start();
    const LevelRoad road = LevelRoad::Of(runner_.scene());
    ASSERT_FALSE(road.line.empty());
    // Converts km/h to metres per second: 60 / 3.6 is about 16.7.
    constexpr float kCruise = 60.0f / 3.6f;
    ASSERT_TRUE(DriveUntil([&] { return Car()->GetComponent<Rigidbody>()->velocity().magnitude() > kCruise - 1.0f; }, 20.0f));
    // The car's centre on the kerb's outer edge: the wheels of one side run on the verge.
    const float onTheVerge = road.halfWidth + 0.4f;
    // Both start at values that the first measurement replaces: the largest offset grows from 0,
    // the lowest speed falls from a huge number.
    float furthest = 0.0f, slowest = 1e9f;
    int stepsOnTheVerge = 0;
    for (int step = 0; step < 200; ++step) {
        // The aim is worked out anew in each step, 20 m ahead and offset to the verge, so the car
        // follows the road's bends instead of one fixed point.
        const BesideTheRoad beside = Beside(road, Car()->transform()->position(), 20.0f, onTheVerge);
        DriveTowards(beside.aim, kCruise);
        furthest = std::max(furthest, beside.lateral);
        // The first half of the drive is left out, so speed lost while moving over to the verge
        // does not count.
        if (step > 100) slowest = std::min(slowest, Car()->GetComponent<Rigidbody>()->velocity().magnitude());
        if (WheelsOn(Car(), "verge") >= 2) ++stepsOnTheVerge;
        // The message is only evaluated when the check fails, which is when the panel with the
        // reason is up.
        ASSERT_FALSE(Shown("Game Over Panel")) << "at " << beside.lateral << " m from the centre: " << GameOverReason();
    }
    EXPECT_GT(furthest, road.halfWidth) << "the car's centre passed the edge of the asphalt";
    EXPECT_GT(stepsOnTheVerge, 100) << "two wheels ran on the verge for more than two of the four seconds";
    // 0.7 of the cruising speed is about 11.7 m/s, or 42 km/h.
    EXPECT_GT(slowest, 0.7f * kCruise) << "the car kept going on the verge";
    ReleaseAll();
    // Back onto the road, round the barriers ahead: the level's autopilot steers.
    EXPECT_TRUE(DriveUntil(
        [&] {
            // Both conditions are needed: near the centre line by position, and all four wheels
            // touching the street, so a car in the air does not count as back.
            return std::fabs(Beside(road, Car()->transform()->position(), 0.0f, 0.0f).lateral) < 2.0f &&
                   WheelsOn(Car(), "street") == 4;
        },
        5.0f))
        << "the car came back onto the asphalt";
    EXPECT_FALSE(Shown("Game Over Panel")) << GameOverReason();
}

// Drives off the side on purpose and checks when the run ends, what the panel says and that the
// car does not go on falling.
TEST_F(LevelOneRun, FallingOffTheRoadEndsTheRunAndTheFallStops) {
    Start();
    // The autopilot brings the car out onto the road first, and is switched off before the test
    // steers, so the two do not compete for the controls.
    EngageAutopilot();
    runner_.RunFor(4.0f);
    EngageAutopilot(false);
    runner_.Step();
    // Off the side of the road, into the open: nothing below the road holds a car.
    const Vector3 beside = Car()->transform()->position() + Vector3{30.0f, 0.0f, 60.0f};
    ASSERT_TRUE(runner_.RunUntil(
        [&] {
            // The target was fixed once, from where the car stood, so steering at it leads across
            // the road's edge instead of along the bends.
            DriveTowards(beside, 15.0f);
            return Shown("Game Over Panel");
        },
        20.0f))
        << "car at " << Car()->transform()->position().y;
    ReleaseAll();
    EXPECT_FALSE(Shown("Finish Line")) << "a lost run cannot finish";
    EXPECT_EQ(GameOverReason(), "You fell off the road.") << "the panel says what happened";
    // The height is read as soon as the panel shows, then compared after two more seconds. A car
    // still falling freely would drop about 20 m in that time, far beyond the half metre allowed.
    const float caughtAt = Car()->transform()->position().y;
    EXPECT_LT(caughtAt, -4.0f) << "the run ends once the car is below the road, not before";
    runner_.RunFor(2.0f);
    EXPECT_NEAR(Car()->transform()->position().y, caughtAt, 0.5f) << "the fall stops where it was caught";
}

}  // namespace
