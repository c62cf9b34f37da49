/*
 * Runs the ads controller in a headless scene against a scripted backend and checks its loads,
 * shows, retries, log lines and hooks. A test first chooses how loads end, then calls
 * StartController(), whose first frame already makes the first load, so a later choice affects
 * only later loads. A show is requested by writing 1 to the static adcounter and stepping a frame.
 * Results are read from the backend's counters, the captured log and the probe bound to the hooks.
 * Scripted ads stay in the backend's list after they are destroyed, so late or repeated calls on
 * them can still be counted.
 */
#include <functional>

#include "platform/engine/Time.h"
#include "tests/game_ads/AdsControllerFixture.h"

using namespace platform;

namespace {

// These are compared as whole strings, so a change to the controller's wording must be copied
// here. A check that expects a count of 0 would otherwise go on passing without testing anything.
const char* kRequesting = "Requesting Interstitial ad.";
const char* kLoaded = "Interstitial ad loaded.";
const char* kNotReady = "Interstitial ad is not ready yet.";

TEST_F(AdsControllerTest, StartDropsAnEarlierRequestConfiguresInitialisesAndLoadsForTheBuildsUnit) {
    // Must be set before StartController(), which runs the frame that makes the first load.
    backend_->otherwise = Outcome::Succeed;
    GoogleAdMobController::adcounter = 1;  // raised while no controller existed
    StartController();

    EXPECT_EQ(GoogleAdMobController::adcounter, 0);
    EXPECT_EQ(TotalShows(), 0);
    ASSERT_EQ(backend_->configurations.size(), 1u);
    EXPECT_EQ(backend_->configurations[0].tagForChildDirectedTreatment, -1);
    EXPECT_EQ(backend_->initializeCalls, 1);
    EXPECT_EQ(CountOf("Initialization complete."), 1);
    // Comparing with a one-element list checks the unit and also that there was exactly one load.
    EXPECT_EQ(backend_->loadedUnits, std::vector<std::string>{CURVED_AD_UNIT_ID});
    EXPECT_LT(IndexOf(kRequesting), IndexOf(kLoaded));
    EXPECT_NE(IndexOf(kLoaded), -1);
}

TEST_F(AdsControllerTest, InitialisationCompletingLaterIsLoggedThen) {
    // Keeps initialisation pending until CompleteInitialization() is called below.
    backend_->initializeAtOnce = false;
    StartController();
    EXPECT_EQ(CountOf("Initialization complete."), 0);
    EXPECT_EQ(backend_->loadedUnits.size(), 1u) << "the first load does not wait for initialisation";
    backend_->CompleteInitialization();
    EXPECT_EQ(CountOf("Initialization complete."), 1);
}

TEST_F(AdsControllerTest, TheFlagIsConsumedOncePerFrameAndOnlyWhenItIsOne) {
    struct Case {
        const char* name;
        // The values are assigned, not added, so {1, 1} leaves 1 in the flag and can give only one
        // show.
        std::vector<int32_t> writes;  // in one frame, before the controller's next step
        int shows;
        int32_t flagAfter;
    };
    const Case cases[] = {
        {"one request", {1}, 1, 0},
        {"two requests in one frame", {1, 1}, 1, 0},
        {"any other value is left alone", {2}, 0, 2},
        {"nothing asked", {0}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // TotalShows() sums over the current backend's ads, so a new backend starts each case from
        // zero.
        UseFreshBackend(Outcome::Succeed);
        StartController();
        const size_t loadsBefore = backend_->loadedUnits.size();
        for (const int32_t value : c.writes) GoogleAdMobController::adcounter = value;
        // The first step consumes the flag; the second would reveal a request acted on twice.
        runner_.Step();
        runner_.Step();
        EXPECT_EQ(TotalShows(), c.shows);
        EXPECT_EQ(GoogleAdMobController::adcounter, c.flagAfter);
        // The expected number of shows serves as the number of new loads too: {1} gives one of
        // each, {2} gives none.
        EXPECT_EQ(backend_->loadedUnits.size() - loadsBefore, static_cast<size_t>(c.shows)) << "a show request starts one new load";
        // The flag is static and outlives the scene, so the 2 left by the third case would
        // otherwise still be there when the next one starts.
        GoogleAdMobController::adcounter = 0;
    }
}

TEST_F(AdsControllerTest, ARequestWithNoAdReadyIsLoggedClearedAndNotKept) {
    backend_->otherwise = Outcome::Hold;  // the first load never arrives
    StartController();
    GoogleAdMobController::adcounter = 1;
    runner_.Step();

    EXPECT_EQ(CountOf(kNotReady), 1);
    EXPECT_EQ(GoogleAdMobController::adcounter, 0);
    // One load from the start and one that follows the failed request.
    EXPECT_EQ(backend_->loadedUnits.size(), 2u) << "a new load starts after the request";
    ASSERT_TRUE(backend_->Complete(Outcome::Succeed));
    // Several frames give a remembered request time to act on the ad that has now arrived.
    runner_.Step(5);
    EXPECT_EQ(TotalShows(), 0) << "the request was not kept for the ad that arrived later";
    EXPECT_EQ(CountOf(kNotReady), 1);
}

// requestsAt and shown are read with the same index, so they need equal lengths. The times must
// rise, because the test runs the clock forward by the difference to each one.
struct IntervalCase {
    const char* name;
    float minimumSeconds;
    std::vector<float> requestsAt;  // game seconds after the controller started
    std::vector<bool> shown;        // whether each request shows an ad
};

// GoogleTest finds this by argument lookup and prints the case's name in failures instead of its
// raw bytes.
void PrintTo(const IntervalCase& c, std::ostream* os) { *os << c.name; }

class AdsInterval : public AdsControllerTest, public ::testing::WithParamInterface<IntervalCase> {};

// Our own tuning of how often interstitials may come: a request too soon after the last shown ad
// is dropped like one with no ad ready (the ad held waits for a later request); 0 drops none.
TEST_P(AdsInterval, ARequestTooSoonAfterTheLastShownAdIsDropped) {
    const IntervalCase& c = GetParam();
    backend_->otherwise = Outcome::Succeed;
    StartController(c.minimumSeconds);
    // Taken after the first frame, so request times count from a controller that is already
    // running.
    const float start = platform::Time::time();
    for (size_t i = 0; i < c.requestsAt.size(); ++i) {
        SCOPED_TRACE("request at " + std::to_string(c.requestsAt[i]) + " s");
        // Runs only the time still missing. With requests at 1 s and 10 s, the second pass runs
        // about 9 s, less the frame stepped for the first request.
        runner_.RunFor(start + c.requestsAt[i] - platform::Time::time());
        // Closing starts the next load, which adds to the list: close a copy's ads.
        const auto ads = backend_->ads;
        // An ad left on the screen by the previous request is closed first, so the interval alone
        // decides whether this request shows.
        for (const auto& ad : ads) {
            if (ad->showing()) ad->Close();
        }
        const int showsBefore = TotalShows();
        // Read after the closing above, whose own new load must not be counted against this
        // request.
        const size_t loadsBefore = backend_->loadedUnits.size();
        GoogleAdMobController::adcounter = 1;
        runner_.Step();
        EXPECT_EQ(TotalShows() - showsBefore, c.shown[i] ? 1 : 0);
        EXPECT_EQ(GoogleAdMobController::adcounter, 0) << "the request is consumed either way";
        if (!c.shown[i]) {
            EXPECT_EQ(backend_->loadedUnits.size(), loadsBefore) << "the ad held is kept for a later request";
            // A request dropped for coming too soon must not be logged as having no ad ready.
            EXPECT_EQ(CountOf(kNotReady), 0);
        }
    }
}

// With 30 s, the ad shown at 1 s blocks the requests at 10 s and 29 s. The one at 32 s comes 31 s
// after that ad and shows, though it is only 3 s after a dropped request: the wait runs from the
// last shown ad. The request at 40 s is then 8 s after a show and is dropped. The names become
// part of the test names, so they may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Table, AdsInterval,
                         ::testing::Values(IntervalCase{"ZeroShowsEveryRequest", 0.0f, {1.0f, 1.5f, 2.0f}, {true, true, true}},
                                           IntervalCase{"ThirtySecondsApart", 30.0f, {1.0f, 10.0f, 29.0f, 32.0f, 40.0f},
                                                        {true, false, false, true, false}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsControllerTest, AnAdThatCannotShowIsNotShown) {
    backend_->otherwise = Outcome::Succeed;
    StartController();
    // The ad has loaded and is held, but will say it cannot be shown.
    backend_->latestAd()->ready = false;
    GoogleAdMobController::adcounter = 1;
    runner_.Step();
    // The request is followed by a new load, so latestAd() may already be a different ad; the
    // refused one is the first.
    EXPECT_EQ(backend_->ads.front()->showCalls, 0);
    EXPECT_EQ(CountOf(kNotReady), 1);
}

/// With a backend that fails inside the load call (offline), taking the retry literally, "at once",
/// recurses until the stack gives out. Retries come from later frames, the first on the next one,
/// each wait twice the one before, up to a cap.
TEST_F(AdsControllerTest, FailedLoadsAreRetriedOnLaterFramesWithACappedBackOffAndNeverRecurse) {
    struct Case {
        Outcome outcome;
        std::string line;
    };
    const Case cases[] = {
        {Outcome::Fail, "Interstitial ad failed to load with error: No fill."},
        {Outcome::FailWithoutError, "Interstitial ad failed to load."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The log outlives each backend, and the failure lines are counted over the whole case at
        // the end.
        log_.lines.clear();
        UseFreshBackend(c.outcome);
        StartController();

        EXPECT_EQ(backend_->nestedLoadCalls, 0);
        // A depth of 1 is a plain load call; a retry made from inside a failing load would reach
        // 2.
        EXPECT_EQ(backend_->deepestLoadNesting, 1);
        // The failure line comes after the retry has started.
        EXPECT_NE(IndexOf(c.line), -1);
        // The 1 picks the second request line, which belongs to the retry; the first belongs to
        // the load that failed.
        EXPECT_LT(IndexOf(kRequesting, 1), IndexOf(c.line));

        std::vector<int64_t> loadFrames{Time::frameCount()};
        size_t loads = backend_->loadedUnits.size();
        // 14 load frames, the first included, give 13 waits. The ten doubling waits add up to 1023
        // frames, which leaves 2977 of the 4000 for the three capped ones. A larger cap needs a
        // larger limit here.
        for (int frame = 0; frame < 4000 && loadFrames.size() < 14; ++frame) {
            runner_.Step();
            if (backend_->loadedUnits.size() != loads) {
                EXPECT_EQ(backend_->loadedUnits.size(), loads + 1) << "one load per retry";
                loads = backend_->loadedUnits.size();
                loadFrames.push_back(Time::frameCount());
            }
        }
        std::vector<int64_t> waits;
        for (size_t i = 1; i < loadFrames.size(); ++i) waits.push_back(loadFrames[i] - loadFrames[i - 1]);
        // Ten doublings from 1 to 512, then the cap three times to show that the wait stops
        // growing.
        const std::vector<int64_t> expected{1, 2, 4, 8, 16, 32, 64, 128, 256, 512, GoogleAdMobController::kMaxRetryDelayFrames,
                                            GoogleAdMobController::kMaxRetryDelayFrames, GoogleAdMobController::kMaxRetryDelayFrames};
        EXPECT_EQ(waits, expected);
        EXPECT_EQ(backend_->nestedLoadCalls, 0);
        // One failure line for each load: the first one and its 13 retries.
        EXPECT_EQ(CountOf(c.line), static_cast<int>(loadFrames.size()));
    }
}

TEST_F(AdsControllerTest, ALoadThatSucceedsEndsTheRetriesAndResetsTheBackOff) {
    backend_->Script(Outcome::Fail, 3);
    backend_->otherwise = Outcome::Succeed;
    GoogleAdMobController& controller = StartController();
    EXPECT_EQ(controller.retryFramesLeft(), 1);
    // The load at the start fails and the retries come after 1, 2 and 4 more frames. The first two
    // fail, using up the script, and the third succeeds on the seventh frame, which makes four
    // loads.
    runner_.Step(1 + 2 + 4);
    EXPECT_TRUE(controller.hasAd());
    EXPECT_EQ(controller.retryFramesLeft(), 0);
    const size_t loads = backend_->loadedUnits.size();
    EXPECT_EQ(loads, 4u);
    runner_.Step(50);
    EXPECT_EQ(backend_->loadedUnits.size(), loads) << "no retry is left pending";

    // The next failure starts again from the next frame.
    backend_->otherwise = Outcome::Fail;
    // Showing uses up the held ad, and the load that follows now fails. Without the reset, the
    // wait would go on from the earlier failures instead of being 1.
    GoogleAdMobController::adcounter = 1;
    runner_.Step();
    EXPECT_EQ(controller.retryFramesLeft(), 1);
}

TEST_F(AdsControllerTest, AShowRequestReplacesAPendingRetryWithALoadAtOnce) {
    // Eleven failures are the first load and ten retries, reached after 1 + 2 + ... + 512 = 1023
    // frames, within the loop's 2000. The wait then pending is the capped one.
    backend_->Script(Outcome::Fail, 11);  // a long wait is pending after these
    backend_->otherwise = Outcome::Hold;
    GoogleAdMobController& controller = StartController();
    for (int frame = 0; frame < 2000 && backend_->loadedUnits.size() < 11; ++frame) runner_.Step();
    ASSERT_GT(controller.retryFramesLeft(), 100);
    const size_t loads = backend_->loadedUnits.size();
    GoogleAdMobController::adcounter = 1;
    runner_.Step();
    EXPECT_EQ(backend_->loadedUnits.size(), loads + 1);
    // The new load is held and so cannot fail, which means a count other than 0 could only be the
    // old retry.
    EXPECT_EQ(controller.retryFramesLeft(), 0);
}

/// Each event of a loaded ad: its exact log line and the hook it raises.
TEST_F(AdsControllerTest, EveryAdEventLogsItsLine) {
    struct Case {
        const char* name;
        // Raises the event directly on the loaded ad, with no show request before it.
        std::function<void(ScriptedInterstitialAd&)> raise;
        std::string line;
        int opened;
        int closed;
    };
    const Case cases[] = {
        {"opened", [](ScriptedInterstitialAd& ad) { ad.Open(); }, "Interstitial ad opening.", 1, 0},
        {"closed", [](ScriptedInterstitialAd& ad) { ad.Close(); }, "Interstitial ad closed.", 0, 1},
        {"impression", [](ScriptedInterstitialAd& ad) { ad.RecordImpression(); }, "Interstitial ad recorded an impression.", 0, 0},
        {"click", [](ScriptedInterstitialAd& ad) { ad.Click(); }, "Interstitial ad recorded a click.", 0, 0},
        {"failed to show", [](ScriptedInterstitialAd& ad) { ad.FailToShow("Internal error."); },
         "Interstitial ad failed to show with error: Internal error.", 0, 0},
        // The paid line keeps its format to the letter: no closing parenthesis.
        {"paid", [](ScriptedInterstitialAd& ad) { ad.Pay(1234567890123, "EUR"); },
         "Interstitial ad received a paid event. (currency: EUR, value: 1234567890123", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseFreshBackend(Outcome::Succeed);
        // Loads the scene again and finds its new probe, so the hook counts start from 0 in each
        // case.
        StartController();
        log_.lines.clear();
        c.raise(*backend_->latestAd());
        ASSERT_FALSE(log_.lines.empty());
        // Only the first line is compared, because closing goes on to log the request for the next
        // load.
        EXPECT_EQ(log_.lines.front().text, c.line);
        EXPECT_EQ(probe_->opened, c.opened);
        EXPECT_EQ(probe_->closed, c.closed);
    }
}

TEST_F(AdsControllerTest, ClosingLogsStartsANewLoadAndThenRaisesTheClosedHook) {
    backend_->otherwise = Outcome::Succeed;
    GoogleAdMobController& controller = StartController();
    GoogleAdMobController::adcounter = 1;
    runner_.Step();
    // The show has already led to another load, so the ad on the screen is the first in the list,
    // not the latest.
    std::shared_ptr<ScriptedInterstitialAd> shown = backend_->ads.front();
    ASSERT_EQ(shown->showCalls, 1);

    size_t loadsWhenRaised = 0;
    int logLinesWhenRaised = 0;
    // Takes its counts while the hook runs; checks made after Close() returns could not tell which
    // came first.
    controller.OnAdClosedEvent.AddListener([&] {
        loadsWhenRaised = backend_->loadedUnits.size();
        logLinesWhenRaised = static_cast<int>(log_.lines.size());
    });
    const size_t loadsBefore = backend_->loadedUnits.size();
    // Lets the checks below use positions 0 and 1 for the lines that closing writes.
    log_.lines.clear();
    shown->Close();

    EXPECT_EQ(loadsWhenRaised, loadsBefore + 1) << "the new load started before the hook";
    ASSERT_GE(log_.lines.size(), 2u);
    EXPECT_EQ(log_.lines[0].text, "Interstitial ad closed.");
    EXPECT_EQ(log_.lines[1].text, kRequesting);
    EXPECT_GE(logLinesWhenRaised, 2);
}

/// Taken literally, the load that follows a show destroys the ad on the screen in the same
/// frame, and the kept reference is asked and destroyed again by later requests.
TEST_F(AdsControllerTest, TheShownAdIsDestroyedOnceWhenItClosesAndNeverUsedAfter) {
    std::shared_ptr<ScriptedInterstitialAd> shown = ShowAnAdWithTheNextLoadHeld();
    GoogleAdMobController& controller = *runner_.scene().FindObjectOfType<GoogleAdMobController>();
    EXPECT_EQ(shown->destroyCalls, 0) << "not destroyed while on the screen";
    EXPECT_EQ(shown->destroyedWhileShowing, 0);
    // Once shown, the ad no longer counts as held, so the load that follows has nothing to
    // destroy.
    EXPECT_FALSE(controller.hasAd());

    GoogleAdMobController::adcounter = 1;  // asked again while the next ad is still loading
    runner_.Step();
    EXPECT_EQ(CountOf(kNotReady), 1);
    EXPECT_EQ(shown->canShowCalls, 1) << "the shown ad is not asked again";
    EXPECT_EQ(shown->showCalls, 1);

    shown->Open();
    shown->Close();
    EXPECT_EQ(shown->destroyCalls, 1);
    EXPECT_EQ(shown->destroyedWhileShowing, 0);

    // Requests and an explicit destroy after the close would each reach the old ad if a reference
    // to it had been kept.
    for (int i = 0; i < 3; ++i) {
        GoogleAdMobController::adcounter = 1;
        runner_.Step();
    }
    controller.DestroyInterstitialAd();
    EXPECT_EQ(shown->destroyCalls, 1);
    EXPECT_EQ(shown->callsAfterDestroy, 0);
}

TEST_F(AdsControllerTest, EachLoadDestroysTheAdHeldBeforeExactlyOnce) {
    backend_->otherwise = Outcome::Succeed;
    GoogleAdMobController& controller = StartController();
    std::shared_ptr<ScriptedInterstitialAd> first = backend_->latestAd();
    controller.RequestAndLoadInterstitialAd();
    EXPECT_EQ(first->destroyCalls, 1);
    std::shared_ptr<ScriptedInterstitialAd> second = backend_->latestAd();
    ASSERT_NE(first, second);
    // The second call finds nothing held and must do nothing, as must the destroy step of the load
    // after it.
    controller.DestroyInterstitialAd();
    controller.DestroyInterstitialAd();
    controller.RequestAndLoadInterstitialAd();
    EXPECT_EQ(second->destroyCalls, 1);
    EXPECT_EQ(first->callsAfterDestroy + second->callsAfterDestroy, 0);
    // One ad from the start and one from each of the two explicit loads.
    EXPECT_EQ(backend_->ads.size(), 3u);
}

TEST_F(AdsControllerTest, AnAdThatFailsToShowIsDestroyedOnceItIsNoLongerHeld) {
    std::shared_ptr<ScriptedInterstitialAd> shown = ShowAnAdWithTheNextLoadHeld();
    shown->FailToShow("Another ad is on the screen.");
    EXPECT_EQ(shown->destroyCalls, 1);
    // An ad that never appeared must not raise the closed hook, though it is still destroyed.
    EXPECT_EQ(probe_->closed, 0);
}

TEST_F(AdsControllerTest, TheClosedHookRunsOncePerShownAdForSceneAndCodeListeners) {
    backend_->otherwise = Outcome::Succeed;
    GoogleAdMobController& controller = StartController();
    int codeCalls = 0;
    controller.OnAdClosedEvent.AddListener([&] { ++codeCalls; });
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        GoogleAdMobController::adcounter = 1;
        runner_.Step();
        std::shared_ptr<ScriptedInterstitialAd> shown;
        // Found by its state, since the load that follows each show adds another ad to the list.
        for (const auto& ad : backend_->ads) {
            if (ad->showing()) shown = ad;
        }
        ASSERT_NE(shown, nullptr);
        shown->Open();
        shown->RecordImpression();
        shown->Close();
        // Extra frames would bring out a hook raised again later.
        runner_.Step(3);
        // The counts are not reset between rounds, so after round 2 each must be exactly 2.
        EXPECT_EQ(probe_->closed, round);
        EXPECT_EQ(probe_->opened, round);
        EXPECT_EQ(codeCalls, round);
    }
}

TEST_F(AdsControllerTest, AnAdOnTheScreenWhenItsSceneEndsIsStillDestroyedOnCloseAndLateLoadsAreReleased) {
    std::shared_ptr<ScriptedInterstitialAd> shown = ShowAnAdWithTheNextLoadHeld();
    // Makes sure a load is still pending when the scene ends, so that its ad arrives with no
    // controller in the scene.
    ASSERT_EQ(backend_->heldLoads(), 1);

    // An empty scene replaces the one with the controller, while the test and the backend keep the
    // ad alive.
    ASSERT_TRUE(runner_.scenes().RunSceneData({{"name", "Next"}, {"objects", nlohmann::json::array()}}, "next"));
    runner_.Step();
    log_.lines.clear();

    shown->Close();
    EXPECT_EQ(shown->destroyCalls, 1);
    EXPECT_TRUE(log_.lines.empty()) << "nobody is left to log for";
    // Finishes the held load; its ad has no owner left to destroy it later, so it must be released
    // on arrival.
    ASSERT_TRUE(backend_->Complete(Outcome::Succeed));
    EXPECT_EQ(backend_->latestAd()->destroyCalls, 1) << "an ad arriving for an ended scene is released";
    EXPECT_TRUE(log_.lines.empty());
}

}  // namespace
