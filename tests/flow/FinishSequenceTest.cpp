/*
 * Plays the end of a level on the game clock and checks what is on screen, what is saved and which
 * scene loads next. The sequence tests build the stage, step one frame so the script can start,
 * then drop a tagged box or call a button's method directly. The selection tests need no stage:
 * they write ownership flags to PlayerPrefs and call SelectClaimedCar with a seeded generator. The
 * ad flag and the preferences are static state shared between tests, so the fixture resets both
 * during set-up.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/flow/ClaimSelection.h"
#include "game/keys/ProgressKeys.h"
#include "game/flow/finishScript.h"
#include "platform/math/Random.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/flow/FinishStage.h"

using namespace platform;

namespace {

using FinishSequence = FinishStage;

// One frame is enough for both results, with no contact needed. The scratch list gets one zero per
// claimable car, so four cars give {0, 0, 0, 0}.
TEST_F(FinishSequence, StartRecordsTheLevelAndMakesTheScratchList) {
    BuildFinish(7, 4);
    runner_.Step();
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::CurrentLevel), 7);
    EXPECT_EQ(finish_->claimScratch(), std::vector<int>(4, 0));
}

struct TagCase {
    const char* tag;
    bool fires;
};

class FinishTags : public FinishStage, public ::testing::WithParamInterface<TagCase> {};

// The match is exact: a different case, a longer word and an empty tag all leave the finish armed.
// The collider being switched off is the sign that the finish has fired.
TEST_P(FinishTags, OnlyTheVehicleTagStartsTheFinish) {
    BuildFinish(3, 2);
    runner_.Step();
    Drop(GetParam().tag);
    // One second covers the short fall but ends before the first delayed step, due 1.5 s after the
    // contact. That is why Show_Particles must still be pending here when the tag fires.
    runner_.RunFor(1.0f);
    EXPECT_EQ(!FinishArmed(), GetParam().fires);
    EXPECT_EQ(GoogleAdMobController::adcounter, GetParam().fires ? 1 : 0);
    EXPECT_EQ(Active("Driving UI"), !GetParam().fires);
    EXPECT_EQ(Active("Particle 5"), GetParam().fires);
    EXPECT_EQ(finish_->IsInvoking("Show_Particles"), GetParam().fires);
}

INSTANTIATE_TEST_SUITE_P(Contacts, FinishTags,
                         ::testing::Values(TagCase{"Vehicle", true}, TagCase{"", false}, TagCase{"vehicle", false},
                                           TagCase{"Player", false}, TagCase{"Vehicles", false}),
                         [](const auto& info) {
                             // GoogleTest does not accept an empty parameter name, so the empty
                             // tag needs a word of its own.
                             return std::string(info.param.tag).empty() ? std::string("Untagged")
                                                                        : std::string(info.param.tag);
                         });

/// When each watched object first reached the state it must reach, in seconds after the contact.
struct Change {
    const char* object;
    bool active;
    double at;
};

TEST_F(FinishSequence, TimelineSwitchesEveryPanelOnSchedule) {
    BuildFinish(2, 3);
    runner_.Step();
    Drop("Vehicle");
    ASSERT_TRUE(runner_.RunUntil([&] { return !FinishArmed(); }, 2.0f));
    // Taken on the frame where the collider was first seen disabled; the times in the table below
    // count from here.
    const double contact = runner_.engine().clock().time;

    // Rows must stay sorted by time, because the loop only ever runs the clock forward. Rows with
    // equal times are checked on the same frame.
    const Change celebration[] = {
        {"Driving UI", false, 0.0},     {"Particle 5", true, 0.0},     {"Finish Camera", true, 1.5},
        {"Particle 1", true, 1.5},      {"Particle 2", true, 1.5},     {"Finish Panel", true, 3.5},
        {"Victory Image", true, 3.5},   {"Particle 1", false, 4.5},    {"Particle 2", false, 4.5},
        {"Coin Display", true, 4.5},    {"Particle 3", true, 4.5},     {"Victory Image", false, 4.5},
        {"Coin Panel", true, 4.5},
    };
    // The same object can change twice (on, then off): a change counts from the step before it.
    std::map<std::string, double> reachedAt;
    // Starts below zero so that the rows due at 0.0 also count as a new step.
    double previous = -1.0;
    for (const Change& c : celebration) {
        const std::string key = std::string(c.object) + (c.active ? " on" : " off");
        if (c.at > previous) {
            // Everything due later is still in its earlier state just before this step.
            runner_.RunFor(static_cast<float>(contact + c.at - runner_.engine().clock().time - 0.05));
            // At 0.0 the contact has already happened, so there is no earlier state left to look
            // at.
            if (c.at > 0.0) {
                EXPECT_NE(Active(c.object), c.active) << key << " too early";
            }
            // The wait began 0.05 s early, so a limit of 0.2 s leaves about 0.15 s after the due
            // time. Only the first row of a step is waited for; the others must already have
            // switched by then.
            ASSERT_TRUE(runner_.RunUntil([&] { return Active(c.object) == c.active; }, 0.2f)) << key;
            previous = c.at;
        }
        EXPECT_EQ(Active(c.object), c.active) << key;
        // Each delayed call lands on the first frame after its delay: up to a frame late per step.
        EXPECT_NEAR(runner_.engine().clock().time - contact, c.at, 0.07) << key;
    }
    EXPECT_FALSE(Active("Claim Panel"));
    EXPECT_FALSE(Active("Claim Camera"));

    // The coin panel waits for the player.
    runner_.RunFor(5.0f);
    EXPECT_TRUE(Active("Coin Panel"));
    EXPECT_FALSE(Active("Claim Panel"));

    finish_->Call_Claim_cars();
    const double pressed = runner_.engine().clock().time;
    // Brackets the delay from both sides: nothing may show after 2.6 s, and the panel must appear
    // within the next 0.3 s.
    runner_.RunFor(2.6f);
    EXPECT_FALSE(Active("Claim Panel"));
    EXPECT_EQ(finish_->offeredCar(), nullptr);
    ASSERT_TRUE(runner_.RunUntil([&] { return Active("Claim Panel"); }, 0.3f));
    EXPECT_NEAR(runner_.engine().clock().time - pressed, finishScript::kClaimDelay, 0.03);
    const std::pair<const char*, bool> claimView[] = {
        {"Finish Camera", false}, {"Claim Camera", true}, {"Particle 3", false}, {"Particle 6", true},
        {"Claim Stand", true},    {"Coin Panel", false},  {"Claim Panel", true}, {"Unlocked Panel", false}};
    for (const auto& [name, active] : claimView) EXPECT_EQ(Active(name), active) << name;

    // The offered car stands on the display stand, without a parent.
    ASSERT_NE(finish_->offeredCar(), nullptr);
    EXPECT_EQ(finish_->offeredCar()->name, "Display Car " + std::to_string(finish_->claimedCar()));
    EXPECT_EQ(finish_->offeredCar()->transform()->parent(), nullptr);
    // The stand's position from BuildFinish. Display cars are parked from x = -50 outwards, so a
    // match proves that the car was moved.
    EXPECT_LT((finish_->offeredCar()->transform()->position() - Vector3{20, 0, 5}).magnitude(), 1e-4f);
}

TEST_F(FinishSequence, ASecondTouchOfTheFinishChangesNothing) {
    BuildFinish(2, 3);
    runner_.Step();
    Drop("Vehicle");
    ASSERT_TRUE(runner_.RunUntil([&] { return !FinishArmed(); }, 2.0f));
    // Two seconds takes the run past the step at 1.5 s, so Show_Particles is no longer pending
    // from the first contact. If it were pending at the end, the second box would have caused it.
    runner_.RunFor(2.0f);
    // The flag and the driving UI are put back by hand, because a second run of the contact code
    // would otherwise leave no visible difference.
    GoogleAdMobController::adcounter = 0;
    objects_["Driving UI"]->SetActive(true);
    Drop("Vehicle", {0, 1.6f, 0});
    runner_.RunFor(1.0f);
    EXPECT_EQ(GoogleAdMobController::adcounter, 0);
    EXPECT_TRUE(Active("Driving UI"));
    EXPECT_FALSE(finish_->IsInvoking("Show_Particles"));
}

/// Ownership flags before the claim, what may be offered, and the flags the pass leaves.
struct ClaimCase {
    const char* name;
    std::vector<int> owned;
    int a;
    std::set<int> offers;
    std::vector<int> ownedAfter;
};

class ClaimSelectionCases : public FinishStage, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(ClaimSelectionCases, OffersTheCarsTheRuleAllows) {
    const ClaimCase& c = GetParam();
    const int n = static_cast<int>(c.owned.size());
    std::set<int> seen;
    platform::Random random(1234);
    // The generator is shared by the draws and has a fixed seed, so the run is repeatable. With at
    // most three cars on offer, 200 draws are ample to see each of them.
    for (int draw = 0; draw < 200; ++draw) {
        // Flags are rewritten before each draw because the selection itself can clear them. With
        // five owned cars the first draw leaves {1, 0, 0, 0, 0}, and a second draw from that state
        // could offer cars 1 to 3 instead of 4.
        for (int i = 0; i < n; ++i) PlayerPrefs::SetInt(ProgressKeys::PurchasedVehicle(i), c.owned[i]);
        const ClaimSelection s = SelectClaimedCar(n, random);
        EXPECT_EQ(s.a, c.a);
        EXPECT_EQ(s.j, n);
        seen.insert(s.Claimed_car);
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::PurchasedVehicle(i)), c.ownedAfter[i]) << "car " << i;
        }
    }
    EXPECT_EQ(seen, c.offers);
}

// The draw starts at the first unowned car after car 0 and stops short of the last unowned one.
// Flags {1, 0, 1, 0, 1} have cars 1 and 3 unowned, so 1 and 2 can come up, although 2 is owned. A
// single unowned car is offered itself, and car 0 only when no later car is unowned. Only a flag
// of exactly 1 counts as owned. When all five are owned, the pass clears every flag but car 0's
// and offers the last car.
INSTANTIATE_TEST_SUITE_P(
    Ownership, ClaimSelectionCases,
    ::testing::Values(
        ClaimCase{"ThreeOwnedTwoNot", {1, 1, 1, 0, 0}, 3, {3}, {1, 1, 1, 0, 0}},
        ClaimCase{"OnlyCarZeroOwned", {1, 0, 0, 0, 0}, 1, {1, 2, 3}, {1, 0, 0, 0, 0}},
        ClaimCase{"OwnedCarBetweenCanBeOffered", {1, 0, 1, 0, 1}, 1, {1, 2}, {1, 0, 1, 0, 1}},
        ClaimCase{"AllOwnedResetsAndOffersTheLast", {1, 1, 1, 1, 1}, 4, {4}, {1, 0, 0, 0, 0}},
        ClaimCase{"CarZeroUnownedOthersOwned", {0, 1, 1, 1, 1}, 0, {0}, {0, 1, 1, 1, 1}},
        ClaimCase{"OneCarOnly", {1}, 0, {0}, {1}},
        ClaimCase{"AFlagOfTwoIsNotOwned", {1, 2, 1, 1, 1}, 1, {1}, {1, 2, 1, 1, 1}},
        ClaimCase{"NothingOwnedYet", {0, 0, 0, 0}, 1, {1, 2}, {0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

struct OddsCase {
    const char* name;
    std::vector<int> owned;
    int low;
    int highExclusive;
};

class ClaimOdds : public FinishStage, public ::testing::WithParamInterface<OddsCase> {};

TEST_P(ClaimOdds, UniformOverTheStatedRange) {
    const OddsCase& c = GetParam();
    const int n = static_cast<int>(c.owned.size());
    // Written once, unlike in the test above: each of these cases has unowned cars, so no draw
    // triggers the reset.
    for (int i = 0; i < n; ++i) PlayerPrefs::SetInt(ProgressKeys::PurchasedVehicle(i), c.owned[i]);
    platform::Random random(20261225);
    constexpr int kDraws = 10000;
    std::vector<int> counts(n, 0);
    for (int draw = 0; draw < kDraws; ++draw) ++counts[SelectClaimedCar(n, random).Claimed_car];
    // The upper end is exclusive: the range 1 to 4 holds three cars, so each should get about a
    // third of the draws. At 10000 draws the standard deviation is below 0.005, which makes 0.02 a
    // wide margin.
    const double expected = 1.0 / (c.highExclusive - c.low);
    for (int i = 0; i < n; ++i) {
        const double share = static_cast<double>(counts[i]) / kDraws;
        if (i >= c.low && i < c.highExclusive) {
            EXPECT_NEAR(share, expected, 0.02) << "car " << i;
        } else {
            EXPECT_EQ(counts[i], 0) << "car " << i << " is outside the range";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Draws, ClaimOdds,
                         ::testing::Values(OddsCase{"OnlyCarZeroOwnedOfFive", {1, 0, 0, 0, 0}, 1, 4},
                                           OddsCase{"OnlyCarZeroOwnedOfEight", {1, 0, 0, 0, 0, 0, 0, 0}, 1, 7},
                                           OddsCase{"GapsOfSix", {1, 1, 0, 1, 0, 0}, 2, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FinishSequence, ClaimingAfterTheResetOwnsAndDrivesTheLastCarThenLoadsTheNextLevel) {
    BuildFinish(4, 5);
    for (int i = 0; i < 5; ++i) PlayerPrefs::SetInt(ProgressKeys::PurchasedVehicle(i), 1);
    // Differs from the car about to be claimed, so the later check for 4 shows a real change.
    PlayerPrefs::SetInt(ProgressKeys::CurrentCar, 2);
    runner_.Step();
    finish_->Show_Claim_cars();
    EXPECT_EQ(finish_->claimedCar(), 4);
    for (int i = 1; i < 5; ++i) EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::PurchasedVehicle(i)), 0) << i;
    // The reset comes at the last car: the cars before it were counted while still owned.
    EXPECT_EQ(finish_->claimScratch(), (std::vector<int>{0, 0, 0, 0, 4}));

    finish_->Claim_car();
    const double pressed = runner_.engine().clock().time;
    EXPECT_FALSE(Active("Claim Panel"));
    EXPECT_TRUE(Active("Unlocked Panel"));
    EXPECT_TRUE(Active("Particle 5"));
    EXPECT_EQ(GoogleAdMobController::adcounter, 1);
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::CurrentCar), 4);
    const int ownedAfter[] = {1, 0, 0, 0, 1};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::PurchasedVehicle(i)), ownedAfter[i]) << i;

    const double shown = SecondsUntil([&] { return loadingScreen_->activeSelf(); }, pressed);
    EXPECT_NEAR(shown, 2.0, 0.03);
    // The loading screen comes about 2.0 s after the press and the scene changes about 0.6 s
    // later.
    ASSERT_TRUE(runner_.RunUntil([&] { return runner_.scene().buildIndex() == 5; }, 2.0f));
    EXPECT_NEAR(runner_.engine().clock().time - pressed, 2.6, 0.1);
}

/// The buttons that leave the finish: where they go, when, and whether they ask for an ad.
struct LeaveCase {
    const char* name;
    // A pointer to the button's method, so one test body can press any of them.
    void (finishScript::*press)();
    int level;
    double loadingScreenAt;
    int target;
    int adRequest;
};

class LeaveTheFinish : public FinishStage, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveTheFinish, LoadsWithoutTouchingProgress) {
    const LeaveCase& c = GetParam();
    BuildFinish(c.level, 3);
    PlayerPrefs::SetInt(ProgressKeys::TotalCoin, 120);
    PlayerPrefs::SetInt(ProgressKeys::CurrentCar, 1);
    PlayerPrefs::SetInt(ProgressKeys::PurchasedVehicle(1), 1);
    runner_.Step();
    (finish_.get()->*c.press)();
    const double pressed = runner_.engine().clock().time;
    EXPECT_EQ(GoogleAdMobController::adcounter, c.adRequest);
    EXPECT_NEAR(SecondsUntil([&] { return loadingScreen_->activeSelf(); }, pressed), c.loadingScreenAt, 0.03);
    // Waits for the finish object to disappear rather than for the build index. After a restart
    // the index is 6 both before and after, so waiting for it would succeed before anything had
    // loaded.
    ASSERT_TRUE(runner_.RunUntil([&] { return !finish_; }, 3.0f)) << "the scene was replaced";
    EXPECT_EQ(runner_.scene().buildIndex(), c.target);
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::TotalCoin), 120);
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::CurrentCar), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::PurchasedVehicle(1)), 1);
    // Never set by this test: leaving must not hand over the car that could have been claimed.
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::PurchasedVehicle(2)), 0);
}

INSTANTIATE_TEST_SUITE_P(Buttons, LeaveTheFinish,
                         ::testing::Values(LeaveCase{"DeclineGoesToTheNextLevel", &finishScript::Loss_it, 6, 2.0, 7, 0},
                                           LeaveCase{"DeclineOnTheLastLevelWraps", &finishScript::Loss_it, kChainLevels, 2.0, 1, 0},
                                           LeaveCase{"RestartReloads", &finishScript::Restart, 6, 0.5, 6, 0},
                                           LeaveCase{"HomeGoesHome", &finishScript::Home, 6, 0.5, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FinishSequence, CallInterstitialRaisesTheFlagOnly) {
    BuildFinish(3, 2);
    runner_.Step();
    finish_->Call_Interstitial();
    EXPECT_EQ(GoogleAdMobController::adcounter, 1);
    // Longer than the 2.0 s after which the slowest button shows its loading screen, so a load
    // started by this call would be noticed.
    runner_.RunFor(3.0f);
    EXPECT_EQ(runner_.scene().buildIndex(), 3);
    EXPECT_FALSE(loadingScreen_->activeSelf());
}

}  // namespace
