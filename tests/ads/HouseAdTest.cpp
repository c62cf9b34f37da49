/*
 * Drives full-screen ads through a headless runner and checks the events they raise, the input
 * they keep from the game below and the layout of their card. The fixture loads an ad from a
 * backend, points its callbacks at shared counters and steps frames. A shown ad becomes the
 * service's current card, whose positions the tests read and touch through scripted input. Showing
 * takes effect as frames run, so a test must step before it looks for a card or its events. The
 * last test builds cards directly, without a runner, and checks only their geometry.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/ads/HouseAd.h"
#include "platform/ads/HouseAdCanvas.h"
#include "platform/ads/HouseAdBackend.h"
#include "platform/ads/HouseAdService.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/display/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/HoldButton.h"
#include "platform/ui/UIScript.h"
#include "tests/support/UITestScene.h"

namespace platform {
namespace {

/// Counts every event one house ad raises.
struct EventCounts {
    int opened = 0;
    int closed = 0;
    int impressions = 0;
    int clicks = 0;
    int failedToShow = 0;
    // Holds the text of the newest failure; a later one overwrites it.
    std::string lastFailure;
};

// The handlers set by Watch capture this fixture, so an ad may raise events only while the fixture
// lives. Members go in reverse order of declaration, which leaves the runner to be destroyed last,
// after the counters and the backend.
class HouseAdTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the scene loads, because the tests give touch positions as pixels of a 1280
        // by 720 screen.
        Screen::SetSize(1280, 720);
        runner_.scenes().RunSceneData({{"name", "Under"}, {"objects", nlohmann::json::array()}}, "under");
        runner_.Step();
    }

    // Steps frames until the backend's callback hands over an ad, giving up after 3 seconds. The
    // callback writes into a local by reference, which works because RunUntil keeps this call
    // alive while it waits. On a timeout the test is marked as failed but goes on, and the result
    // is null and unwatched.
    std::shared_ptr<InterstitialAd> Load() {
        std::shared_ptr<InterstitialAd> loaded;
        backend_.LoadInterstitial("unit", {}, [&](std::shared_ptr<InterstitialAd> ad, std::optional<AdError>) { loaded = ad; });
        runner_.RunUntil([&] { return loaded != nullptr; }, 3.0f);
        EXPECT_NE(loaded, nullptr);
        if (loaded) Watch(*loaded);
        return loaded;
    }
    // Replaces the ad's handlers with ones that add to events_. Ads loaded through Load share
    // these counters, so a test with two ads has to repoint one of them to tell them apart.
    void Watch(InterstitialAd& ad) {
        ad.OnAdFullScreenContentOpened = [this] { ++events_.opened; };
        ad.OnAdFullScreenContentClosed = [this] { ++events_.closed; };
        ad.OnAdImpressionRecorded = [this] { ++events_.impressions; };
        ad.OnAdClicked = [this] { ++events_.clicks; };
        ad.OnAdFullScreenContentFailed = [this](const AdError& error) {
            ++events_.failedToShow;
            events_.lastFailure = error.GetMessage();
        };
    }
    /// A press and lift at a point of the screen (pixels from the bottom left).
    void Tap(Vector2 bottomUp) {
        // The press and the lift each get a frame of their own, so the input system sees a finger
        // down before it sees it gone. The finger number 7 differs from the 1 and 3 that tests use
        // for their own touches.
        InputScript::BeginTouch(7, bottomUp);
        runner_.Step();
        InputScript::EndTouch(7);
        runner_.Step();
    }
    // Card layouts measure y from the top while scripted touches measure it from the bottom. On a
    // screen 720 high, a layout y of 50 becomes 670.
    Vector2 BottomUp(Vector2 topDown) const { return {topDown.x, static_cast<float>(Screen::height()) - topDown.y}; }
    // Dereferences the current card without a check, so it may be called only after a shown ad has
    // had its frame to open and before the card goes away.
    const HouseAdCard& Card() const { return *HouseAdService::Current()->card(); }

    HeadlessRunner runner_;
    HouseAdBackend backend_;
    EventCounts events_;
};

TEST_F(HouseAdTest, ALoadArrivesAfterItsDelayAndInitialisationAtTheNextFrame) {
    int completions = 0;
    std::shared_ptr<InterstitialAd> loaded;
    backend_.LoadInterstitial(CURVED_AD_UNIT_ID, {}, [&](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error) {
        ++completions;
        loaded = ad;
        EXPECT_FALSE(error.has_value());
    });
    // No frame has run since the request, so this is still the time at which the load was asked
    // for.
    const double start = runner_.engine().clock().time;
    ASSERT_TRUE(runner_.RunUntil([&] { return completions > 0; }, 3.0f));
    // The wait can end only on a frame boundary, so two frames of 1/60 second, about 0.033 s, are
    // allowed either way.
    EXPECT_NEAR(runner_.engine().clock().time - start, HouseAdBackend::kDefaultLoadSeconds, 2.0 / 60.0);
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->CanShowAd());
    // Runs well past the arrival to give a repeated callback the chance to show itself; the count
    // must stay at one.
    runner_.Step(120);
    EXPECT_EQ(completions, 1);

    bool initialised = false;
    backend_.Initialize([&] { initialised = true; });
    // The callback must not run inside Initialize itself, only once a frame has passed.
    EXPECT_FALSE(initialised);
    runner_.Step();
    EXPECT_TRUE(initialised);
}

TEST_F(HouseAdTest, ALoadWithoutAnAdUnitFailsWithAMessage) {
    std::optional<AdError> failure;
    // Starts as true so that the check below proves the callback ran and reported no ad.
    bool gotAd = true;
    backend_.LoadInterstitial("", {}, [&](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error) {
        gotAd = ad != nullptr;
        failure = error;
    });
    // No frame is stepped before this check: a missing ad unit is reported from within the load
    // call, unlike a successful load, which arrives later.
    ASSERT_TRUE(failure.has_value());
    EXPECT_FALSE(gotAd);
    EXPECT_FALSE(failure->GetMessage().empty());
}

TEST_F(HouseAdTest, AShownAdRaisesOpenedThenImpressionAndBlocksTheGameBelow) {
    // At 4000 pixels square and centred on the screen, the image reaches past every edge, so a
    // press anywhere would land on its button if the card let it through.
    GameObject* below = MakeImage("Below", {640, 360}, {4000, 4000});
    HoldButton* pedal = below->AddComponent<HoldButton>();
    std::shared_ptr<InterstitialAd> ad = Load();
    ad->Show();
    EXPECT_EQ(events_.opened, 0) << "the card opens at the next frame, as an SDK's would";
    runner_.Step();
    EXPECT_EQ(events_.opened, 1);
    EXPECT_EQ(events_.impressions, 0);
    runner_.Step();
    EXPECT_EQ(events_.impressions, 1);
    EXPECT_FALSE(ad->CanShowAd()) << "an ad shows once";

    InputScript::PressKey(KeyCode::Space);
    // The key and the finger go down in the same frame, so one step shows that both are kept from
    // the game. The finger is in the middle of the screen, over the card and the button alike.
    InputScript::BeginTouch(3, {640, 360});
    runner_.Step();
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(pedal->heldPointers(), 0) << "the UI below gets no press";
    InputScript::EndTouch(3);
    InputScript::ReleaseKey(KeyCode::Space);
    runner_.Step(3);
    EXPECT_EQ(events_.closed, 0);
    EXPECT_EQ(events_.clicks, 1) << "the press landed on the card";
}

TEST_F(HouseAdTest, TheCloseButtonWorksOnlyAfterTwoSecondsAndGivesTheGameItsInputBack) {
    std::shared_ptr<InterstitialAd> ad = Load();
    ad->Show();
    runner_.Step();
    // The point is copied once and used for two taps, one before the delay has passed and one
    // after it.
    const Vector2 close = BottomUp(Card().layout().close.centre());
    Tap(close);
    InputScript::PressKey(KeyCode::Escape);
    runner_.Step();
    InputScript::ReleaseKey(KeyCode::Escape);
    runner_.Step();
    EXPECT_EQ(events_.closed, 0);
    EXPECT_EQ(events_.clicks, 0) << "the close corner is no click before the button shows";
    EXPECT_FALSE(Card().canClose());

    // Several frames have already run since the card opened, so waiting a whole delay more is sure
    // to go past it.
    runner_.RunFor(HouseAdCard::kCloseDelaySeconds);
    ASSERT_TRUE(Card().canClose());
    Tap(close);
    EXPECT_EQ(events_.closed, 1);
    EXPECT_EQ(HouseAdService::Current()->card(), nullptr);

    runner_.Step();
    InputScript::PressKey(KeyCode::Space);
    runner_.Step();
    EXPECT_TRUE(Input::GetKey(KeyCode::Space)) << "input is the game's again";
    runner_.Step(10);
    EXPECT_EQ(events_.closed, 1);
}

TEST_F(HouseAdTest, TheBackKeyClosesOnceTheCloseButtonShows) {
    std::shared_ptr<InterstitialAd> ad = Load();
    ad->Show();
    // The card opens a frame after Show and its delay counts from there; the extra 0.1 s covers
    // that frame.
    runner_.RunFor(HouseAdCard::kCloseDelaySeconds + 0.1f);
    InputScript::PressKey(KeyCode::Escape);
    runner_.Step();
    EXPECT_EQ(events_.closed, 1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape)) << "the game below does not also take the back key";
}

TEST_F(HouseAdTest, TheCallToActionCountsAClickAndTheCardStays) {
    std::shared_ptr<InterstitialAd> ad = Load();
    ad->Show();
    runner_.Step();
    Tap(BottomUp(Card().layout().callToAction.centre()));
    EXPECT_EQ(events_.clicks, 1);
    EXPECT_NE(HouseAdService::Current()->card(), nullptr);
}

TEST_F(HouseAdTest, AFingerHeldWhenTheCardOpensIsCancelledSoHeldButtonsLetGo) {
    GameObject* throttle = MakeImage("Throttle", {1100, 150}, {160, 160});
    HoldButton* button = throttle->AddComponent<HoldButton>();
    // The finger goes down before the ad is even loaded and stays down through the load and the
    // opening, which makes it a press that belongs to the game.
    InputScript::BeginTouch(1, {1100, 150});
    runner_.Step(2);
    ASSERT_EQ(button->heldPointers(), 1);

    std::shared_ptr<InterstitialAd> ad = Load();
    ad->Show();
    runner_.Step(2);
    EXPECT_EQ(button->heldPointers(), 0);
    // The game sees the cancelled touch for one frame and then none at all, while the input system
    // keeps the finger in its unblocked list until it really lifts.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled) << "reported once as cancelled";
    runner_.Step();
    EXPECT_EQ(Input::touchCount(), 0);
    ASSERT_EQ(InputSystem::Current()->unblockedTouches().size(), 1u) << "the finger is still down for the card";
    InputScript::EndTouch(1);
    runner_.Step();
    EXPECT_EQ(events_.clicks, 0) << "a press that began under the game is not the card's";
}

TEST_F(HouseAdTest, OneCardAtATimeAndAShownAdCannotShowAgain) {
    std::shared_ptr<InterstitialAd> first = Load();
    EventCounts firstEvents;
    std::shared_ptr<InterstitialAd> second = Load();  // now watched by events_
    // Load has pointed both ads at events_, so the handlers this test reads are moved to a
    // separate counter for the first ad. Its closed, impression and click handlers still add to
    // events_.
    first->OnAdFullScreenContentFailed = [&](const AdError& error) {
        ++firstEvents.failedToShow;
        firstEvents.lastFailure = error.GetMessage();
    };
    first->OnAdFullScreenContentOpened = [&] { ++firstEvents.opened; };
    // Both are asked to show before a frame runs. The first gets the card, and the second must
    // report a failure rather than wait for its turn.
    first->Show();
    second->Show();
    runner_.Step();
    EXPECT_EQ(firstEvents.opened, 1);
    EXPECT_EQ(events_.failedToShow, 1);
    EXPECT_FALSE(events_.lastFailure.empty());

    first->Show();
    runner_.Step();
    EXPECT_EQ(firstEvents.failedToShow, 1);
}

TEST_F(HouseAdTest, DestroyingTheShownAdTakesTheCardDownWithoutEvents) {
    std::shared_ptr<InterstitialAd> ad = Load();
    ad->Show();
    runner_.Step(2);
    ad->Destroy();
    // Checked without a step, since Destroy takes the card down at once and does not wait for a
    // frame.
    EXPECT_EQ(HouseAdService::Current()->card(), nullptr);
    runner_.Step();
    InputScript::PressKey(KeyCode::Space);
    runner_.Step();
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_EQ(events_.closed, 0);
    // The handlers outlast Destroy: the refused Show still reaches the failure counter.
    ad->Show();
    runner_.Step();
    EXPECT_EQ(events_.failedToShow, 1) << "a destroyed ad cannot show";
}

TEST_F(HouseAdTest, TheCardLeavesItsPictureToTheDrawerItIsGivenAndDrawsOnlyTheFrameWithoutOne) {
    // The picture drawer is called only when the card is drawn, so this test makes sure the engine
    // has a render system.
    runner_.engine().GetOrAddSystem<RenderSystem>();
    struct Seen {
        int calls = 0;
        HouseAdCard::Box box;
        float scale = 0.0f;
        std::string title;
    } seen;
    HouseAdCard::SetPictureDrawer([&seen](HouseAdCanvas& canvas, const HouseAdPromotion& promotion, const HouseAdCard::Box& box,
                                          float scale) {
        ++seen.calls;
        seen.box = box;
        seen.scale = scale;
        seen.title = promotion.title;
        canvas.Rect(box.min, box.max, Color::red());
    });
    std::shared_ptr<InterstitialAd> ad = Load();
    ASSERT_NE(ad, nullptr);
    ad->Show();
    runner_.Step();
    ASSERT_NE(HouseAdService::Current()->card(), nullptr);
    EXPECT_GE(seen.calls, 1) << "the card asks for its picture when it is drawn";
    const HouseAdCard::Layout& layout = Card().layout();
    EXPECT_EQ(seen.box.min, layout.picture.min);
    EXPECT_EQ(seen.box.max, layout.picture.max);
    EXPECT_EQ(seen.scale, layout.scale);
    EXPECT_EQ(seen.title, Card().promotion().title);

    // The drawer belongs to the class rather than to one card and refers to the local record, so
    // it is removed before that record goes out of scope. The card must then keep running for
    // three frames without calling it.
    HouseAdCard::SetPictureDrawer(nullptr);
    const int calls = seen.calls;
    runner_.Step(3);
    EXPECT_EQ(seen.calls, calls);
    EXPECT_NE(HouseAdService::Current()->card(), nullptr) << "the card itself still shows";
}

TEST_F(HouseAdTest, TheCardStaysUpAcrossASceneLoad) {
    std::shared_ptr<InterstitialAd> ad = Load();
    ad->Show();
    runner_.Step();
    // Replaces the whole scene under an open card; the card must survive, and its close button
    // must still work and raise its event.
    ASSERT_TRUE(runner_.scenes().RunSceneData({{"name", "Next"}, {"objects", nlohmann::json::array()}}, "next"));
    runner_.RunFor(HouseAdCard::kCloseDelaySeconds);
    ASSERT_NE(HouseAdService::Current()->card(), nullptr);
    Tap(BottomUp(Card().layout().close.centre()));
    EXPECT_EQ(events_.closed, 1);
}

TEST(HouseAdCardLayout, EveryPartIsOnTheScreenAndNothingOverlapsFromSmallPortraitToLargeLandscape) {
    using Box = HouseAdCard::Box;
    // The comparisons are strict, so boxes that only share an edge do not overlap: one ending at x
    // 100 and another starting at x 100 pass.
    const auto overlaps = [](const Box& a, const Box& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    };
    const std::pair<float, float> screens[] = {{1280, 720}, {640, 360}, {2560, 1440}, {400, 700}, {720, 1280}};
    for (const auto& [width, height] : screens) {
        SCOPED_TRACE(std::to_string(static_cast<int>(width)) + "x" + std::to_string(static_cast<int>(height)));
        for (int promotion = 0; promotion < HouseAdPromotion::count(); ++promotion) {
            const HouseAdCard card(HouseAdPromotion::ForLoad(promotion), width, height);
            const HouseAdCard::Layout& l = card.layout();
            const float s = l.scale;
            // The layout gives only a centre for each text, so a box is built around it: 31 units
            // up and down for the title and 14 for the tagline, times the scale. With scale 2 and
            // a centre at y 300, the title spans 238 to 362. Both boxes take the full width, so
            // they meet another part as soon as the heights do.
            const Box title{{0, l.titleCentre.y - 31 * s}, {width, l.titleCentre.y + 31 * s}};
            const Box tagline{{0, l.taglineCentre.y - 14 * s}, {width, l.taglineCentre.y + 14 * s}};
            const Box parts[] = {l.badge, l.close, l.picture, l.callToAction, title, tagline};
            for (const Box& part : parts) {
                EXPECT_GE(part.min.x, 0.0f);
                EXPECT_GE(part.min.y, 0.0f);
                EXPECT_LE(part.max.x, width);
                EXPECT_LE(part.max.y, height);
            }
            EXPECT_FALSE(overlaps(l.picture, l.callToAction));
            EXPECT_FALSE(overlaps(l.picture, tagline));
            EXPECT_FALSE(overlaps(tagline, title));
            EXPECT_FALSE(overlaps(l.close, l.picture));
            // The minimum grows and shrinks with the layout's scale: at scale 0.5 it is 44 pixels.
            EXPECT_GE(l.close.max.x - l.close.min.x, 88.0f * s) << "a thumb-sized close target";
            EXPECT_GE(l.callToAction.max.y - l.callToAction.min.y, 88.0f * s);
        }
    }
}

}  // namespace
}  // namespace platform
