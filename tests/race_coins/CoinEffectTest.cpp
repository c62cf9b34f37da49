/*
 * Checks the coin effect from pickup to stored total: icons burst from a pop point, spread, fly to
 * the counter and add fifty coins each on landing. Most tests take one step, start a burst on the
 * controller, then advance the runner and compare the icons, the pool, the label and the stored
 * total. The total lives in the preference store under "Total_Coin", which some tests write
 * directly to play the part of another screen. The last fixture adds a coin on the road and a car,
 * so that a collision starts the burst.
 */
#include <cmath>
#include <string>
#include <vector>

#include "game/race/CollectableItem.h"
#include "platform/math/Random.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "tests/race_coins/CoinStage.h"

using namespace platform;

namespace {

using CoinEffect = CoinStage;

// Icons are stamped with the time of the step after which they were first seen, so the gaps are
// exact to about a step; 0.079 to 0.121 seconds passes.
TEST_F(CoinEffect, ABurstOfThreeLeavesATenthOfASecondApartAndAddsFiftyEach) {
    runner_.Step();
    controller_->CollectItem(3);
    const double start = runner_.engine().clock().time;
    std::vector<double> startedAt;
    std::vector<int> totals;
    int lastCoins = 0;
    while (runner_.engine().clock().time - start < 2.0) {
        runner_.Step();
        while (startedAt.size() < controller_->itemList().size()) startedAt.push_back(runner_.engine().clock().time - start);
        // Only changes are recorded, so 50, 100, 150 means three separate landings; two icons
        // landing together would show up as one jump of a hundred.
        if (Coins() != lastCoins) totals.push_back(lastCoins = Coins());
    }
    ASSERT_EQ(startedAt.size(), 3u);
    EXPECT_NEAR(startedAt[1] - startedAt[0], 0.1, 0.021);
    EXPECT_NEAR(startedAt[2] - startedAt[1], 0.1, 0.021);
    EXPECT_EQ(totals, (std::vector<int>{50, 100, 150}));
    EXPECT_EQ(label_->text, "150");
    EXPECT_EQ(Running(), 0);
}

TEST_F(CoinEffect, SpreadAndFlyTakeTwentyFiveStepsEachAndEndAtHalfScaleOnTheCounter) {
    runner_.Step();
    controller_->_emissionRate = 0.0f;
    controller_->CollectItem(1);
    int steps = 0;
    // The limit ends the loop if an icon never lands, and the range below then fails on 200 steps.
    while (Running() > 0 && steps < 200) {
        runner_.Step();
        ++steps;
    }
    // 25 spread steps, 25 fly steps; the icon lands in the step that ends the flight.
    EXPECT_GE(steps, 49);
    // One step either way of 25 + 25 = 50 is accepted.
    EXPECT_LE(steps, 51);
    EXPECT_EQ(Coins(), 50);
    EXPECT_LT((Icon(0)->position() - kCounterAt).magnitude(), 1e-3f);
    EXPECT_NEAR(Icon(0)->localScale().x, 0.5f, 1e-4f);
    EXPECT_NEAR(Icon(0)->localScale().y, 0.5f, 1e-4f);
    EXPECT_FALSE(controller_->itemList()[0]->_image->enabled()) << "a landed icon is hidden";
}

// Each later step rises by 8 * exp(-4t) with t = 0.04k: about 6.82 for k = 1 and 4.22 for k = 4.
// heights[0] already includes the first full rise of 8.
TEST_F(CoinEffect, UpwardIconsRiseByEightThenByEightTimesTheFade) {
    runner_.Step();
    controller_->CollectItem(1);
    // The first step runs at once, inside the burst.
    ASSERT_EQ(controller_->itemList().size(), 1u);
    std::vector<float> heights{Icon(0)->position().y};
    for (int i = 0; i < 5; ++i) {
        runner_.Step();
        heights.push_back(Icon(0)->position().y);
    }
    EXPECT_NEAR(heights[0] - kPopAt.y, 8.0f, 1e-4f);
    for (int k = 1; k < 5; ++k) {
        const float t = 0.04f * static_cast<float>(k);
        EXPECT_NEAR(heights[k] - heights[k - 1], 8.0f * std::exp(-4.0f * t), 1e-3f) << "step " << k;
    }
}

TEST_F(CoinEffect, ExplosionIconsScatterBothWaysWithinTheirRanges) {
    runner_.Step();
    controller_->_expansionMode = CollectingAnimation::EXPANSION_MODE::EXPLOSION;
    // A fixed seed gives the same scatter on each run, so the checks for icons on both sides
    // cannot pass or fail by chance.
    Random::Shared().InitState(77);
    // Forty bursts in one frame: each takes a fresh icon, and every first step runs at once.
    for (int i = 0; i < 40; ++i) controller_->CollectItem(1);
    ASSERT_EQ(controller_->itemList().size(), 40u);
    // The minimums start far too high and the maximums far too low, so the first icon replaces
    // them all.
    float minDy = 1e9f, maxDy = -1e9f, minDx = 1e9f, maxDx = -1e9f;
    for (size_t i = 0; i < controller_->itemList().size(); ++i) {
        const Vector3 first = Icon(i)->position() - kPopAt;
        minDy = std::min(minDy, first.y), maxDy = std::max(maxDy, first.y);
        minDx = std::min(minDx, first.x), maxDx = std::max(maxDx, first.x);
    }
    // The outer limits are the ranges themselves. The inner ones show that the sample of forty
    // really reaches both sides, which a scatter stuck near zero would not.
    EXPECT_GE(minDy, -4.0f);
    EXPECT_LE(maxDy, 4.0f);
    EXPECT_LT(minDy, -1.0f) << "some go down";
    EXPECT_GT(maxDy, 1.0f) << "some go up";
    EXPECT_GE(minDx, -1.5f);
    EXPECT_LE(maxDx, 1.5f);
    EXPECT_LT(minDx, -0.5f);
    EXPECT_GT(maxDx, 0.5f);
}

/// Bursts (size, seconds after the previous one) and what the pool looks like afterwards.
struct PoolCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    std::vector<std::pair<int, float>> bursts;
    size_t poolSize;
    // Fifty for each icon in all the bursts: 3 + 3 icons make 300.
    int coins;
};

// A class of its own and not an alias like CoinEffect, because TEST_P needs the parameter
// interface on the fixture.
class CoinPool : public CoinStage, public ::testing::WithParamInterface<PoolCase> {};

TEST_P(CoinPool, ReusesOnlyTheIdleEntryAtTheBurstsIndex) {
    runner_.Step();
    for (const auto& [quantity, after] : GetParam().bursts) {
        runner_.RunFor(after);
        controller_->CollectItem(quantity);
    }
    // Long enough for the last burst to land, so the pool and the total are read at rest.
    runner_.RunFor(3.0f);
    EXPECT_EQ(controller_->itemList().size(), GetParam().poolSize);
    EXPECT_EQ(Coins(), GetParam().coins);
    EXPECT_EQ(Running(), 0);
}

// An icon looks at one pool entry, the one at its own index in the burst. In the last case the
// first burst makes entries 0 and 1, the second reuses 0, and the third, with no wait, finds 0
// busy and appends entry 2: three entries, and 2 + 1 + 1 icons make 200 coins.
INSTANTIATE_TEST_SUITE_P(
    Bursts, CoinPool,
    ::testing::Values(
        // All three landed before the second burst: entries 0, 1, 2 serve again.
        PoolCase{"AfterLandingReuses", {{3, 0.0f}, {3, 2.0f}}, 3, 300},
        // Still flying: every busy entry is skipped and a fresh icon appended.
        PoolCase{"WhileFlyingAppends", {{3, 0.0f}, {3, 0.05f}}, 6, 300},
        // A bigger second burst reuses what landed and appends the rest.
        PoolCase{"BiggerAfterLanding", {{2, 0.0f}, {4, 2.0f}}, 4, 300},
        // The third burst finds entry 0 busy again and appends, though entry 1 sits idle.
        PoolCase{"IdleEntryElsewhereIsNotLookedFor", {{2, 0.0f}, {1, 2.0f}, {1, 0.0f}}, 3, 200}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoinEffect, PoolEntriesAreTheSameObjectsWhenReused) {
    runner_.Step();
    controller_->CollectItem(2);
    runner_.RunFor(2.0f);
    const std::vector<const CollectingAnimation*> before{controller_->itemList()[0].get(), controller_->itemList()[1].get()};
    controller_->CollectItem(2);
    // After 0.15 seconds the second icon, 0.1 behind the first, is out and neither has landed, so
    // two are running.
    runner_.RunFor(0.15f);
    ASSERT_EQ(controller_->itemList().size(), 2u);
    EXPECT_EQ(controller_->itemList()[0].get(), before[0]);
    EXPECT_EQ(controller_->itemList()[1].get(), before[1]);
    EXPECT_EQ(Running(), 2);
}

// Two bursts of one, since a single burst of two would space its icons apart. A landing that
// overwrote the other's sum would leave 50.
TEST_F(CoinEffect, TwoIconsLandingInOneStepAddAHundred) {
    runner_.Step();
    controller_->CollectItem(1);
    controller_->CollectItem(1);
    ASSERT_TRUE(runner_.RunUntil([&] { return Coins() > 0; }, 2.0f));
    EXPECT_EQ(Coins(), 100);
}

TEST_F(CoinEffect, TheCounterShowsWhatAnotherScreenStoredWithinAFrame) {
    runner_.Step();
    EXPECT_EQ(label_->text, "0");
    PlayerPrefs::SetInt("Total_Coin", 730);
    runner_.Step();
    EXPECT_EQ(label_->text, "730");
    EXPECT_EQ(displayer_->itemQuantity(), 730);
    // AddItem refreshes the label itself: 780 shows with no step in between.
    displayer_->AddItem(50);
    EXPECT_EQ(label_->text, "780");
    EXPECT_EQ(Coins(), 780);
}

// Physics steps (where icons land) run before the counter's per-frame refresh, so the label's
// last shown value can be a frame old when an icon lands: the sum must come from the store.
TEST_F(CoinEffect, AnIconLandingAddsToTheTotalAnotherScreenStoredSinceTheLastFrame) {
    runner_.Step();
    controller_->CollectItem(1);
    int stored = 0;
    int frames = 0;
    while (Running() > 0 && frames < 200) {
        // When the loop ends, `stored` is the value written just before the landing step. A
        // landing with frames at 49 would give 1490, and 1540 is expected.
        stored = 1000 + 10 * frames;  // another screen's reward counting up between frames
        PlayerPrefs::SetInt("Total_Coin", stored);
        runner_.Step();
        ++frames;
    }
    ASSERT_EQ(Running(), 0) << "the icon landed";
    EXPECT_EQ(Coins(), stored + 50);
    EXPECT_EQ(label_->text, std::to_string(stored + 50));
}

TEST_F(CoinEffect, ABalanceAtTheTopOfTheRangeStaysThereInsteadOfWrappingRound) {
    runner_.Step();
    // 20 below the largest int, so adding 50 would pass it by 30; the second AddItem starts from
    // the very top.
    PlayerPrefs::SetInt("Total_Coin", 2147483647 - 20);
    displayer_->AddItem(50);
    EXPECT_EQ(Coins(), 2147483647);
    EXPECT_EQ(label_->text, "2147483647");
    displayer_->AddItem(50);
    EXPECT_EQ(Coins(), 2147483647);
}

TEST_F(CoinEffect, IconsOnTheirWayStayPutWhenALaterPickupMovesThePopPoint) {
    runner_.Step();
    controller_->_emissionRate = 0.0f;
    controller_->CollectItem(1);
    runner_.Step(3);
    const Vector3 before = Icon(0)->position();
    const Vector3 elsewhere{200, 150, 0};
    // No step runs between this call and the checks, so any movement of the first icon could come
    // only from the pop point.
    controller_->CollectItemAtPosition(1, elsewhere);
    // The new icon starts at the new point (after its first spread step)...
    ASSERT_EQ(controller_->itemList().size(), 2u);
    EXPECT_NEAR(Icon(1)->position().y, elsewhere.y + 8.0f, 1e-3f);
    // ...and the one already spreading did not jump with the pop point.
    EXPECT_LT((Icon(0)->position() - before).magnitude(), 1e-3f);
    runner_.RunFor(2.0f);
    EXPECT_EQ(Coins(), 100);
}

TEST_F(CoinEffect, TheDelayedCallPopsTheConfiguredNumberOneSecondLater) {
    runner_.Step();
    controller_->_delayedQuantity = 4;
    controller_->_emissionRate = 0.02f;
    controller_->Call_collectItem();
    // Checked at 0.95 and again at 1.05 seconds, which brackets the delay from both sides. Four
    // icons then make 200.
    runner_.RunFor(0.95f);
    EXPECT_TRUE(controller_->itemList().empty());
    runner_.RunFor(0.1f);
    EXPECT_FALSE(controller_->itemList().empty());
    runner_.RunFor(2.0f);
    EXPECT_EQ(Coins(), 200);
}

TEST_F(CoinEffect, TheStaticInstanceIsTheLatestControllerAndReadsNullOnceItIsGone) {
    EXPECT_EQ(CollectingEffectController::_instance.get(), controller_.get());
    CollectingEffectController* second = MakeController("Second Coin Effect");
    EXPECT_EQ(CollectingEffectController::_instance.get(), second);
    GameObject::Destroy(second->gameObject());
    runner_.Step();
    // The first controller still exists, but the instance does not fall back to it.
    EXPECT_EQ(CollectingEffectController::_instance.get(), nullptr);
}

/// A coin on the road seen by the main camera, and a car body with a flat trigger that drives over it.
class CoinPickup : public CoinStage {
protected:
    void SetUp() override {
        CoinStage::SetUp();
        GameObject* eye = GameObject::Create("Main Camera");
        eye->tag = "MainCamera";
        eye->transform()->SetPosition({0, 2, -10});
        eye->AddComponent<Camera>();
        coin_ = GameObject::Create("Coin");
        coin_->transform()->SetPosition({0, 1, 0});
        coin_->AddComponent<CircleCollider2D>()->radius = 0.5f;
        pickup_ = coin_->AddComponent<CollectableItem>();
        pickup_->_quantity = 2;
    }
    // Moves the car from x = -5 in steps of 0.5 until the coin is gone. The radii 1 and 0.5 meet
    // at a distance of 1.5, which is x = -1.5 after seven moves; a step is shorter than that
    // reach, so the car cannot jump over the coin. Twenty moves at most take it to x = 5.
    void DriveOver() {
        GameObject* car = GameObject::Create("Car");
        car->transform()->SetPosition({-5, 1, 0});
        car->AddComponent<CircleCollider2D>()->radius = 1.0f;
        for (int i = 0; i < 20 && coin_; ++i) {
            car->transform()->SetPosition(car->transform()->position() + Vector3{0.5f, 0, 0});
            runner_.Step();
        }
    }
    // Reads as false once the object is destroyed, which ends DriveOver and lets the tests see the
    // pickup go.
    Ref<GameObject> coin_;
    Ref<CollectableItem> pickup_;
};

TEST_F(CoinPickup, ACoinPopsItsIconsAtItsScreenPointAndGoes) {
    runner_.Step();
    // Worked out before the drive, because the coin is gone afterwards.
    const Vector3 expected = Camera::main()->WorldToScreenPoint(coin_->transform()->position());
    DriveOver();
    EXPECT_FALSE(coin_) << "the pickup is removed";
    EXPECT_NEAR(pop_->transform()->position().x, expected.x, 1e-3f);
    EXPECT_NEAR(pop_->transform()->position().y, expected.y, 1e-3f);
    runner_.RunFor(2.0f);
    EXPECT_EQ(controller_->itemList().size(), 2u);
    EXPECT_EQ(Coins(), 100);
}

TEST_F(CoinPickup, WithoutACoinEffectTheCoinStillGoesAndNothingBreaks) {
    // The step after Destroy lets the removal take effect before the car reaches the coin.
    GameObject::Destroy(controller_->gameObject());
    runner_.Step();
    DriveOver();
    EXPECT_FALSE(coin_);
    runner_.RunFor(1.0f);
    EXPECT_EQ(Coins(), 0);
}

}  // namespace
