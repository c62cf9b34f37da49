/*
 * Opens the privacy screen from the shipped scenes and checks that its buttons store the right ad
 * consent, that its label matches the stored value, and that the ads controller can open it.
 * Preferences live in a memory store installed before each test and removed after it. The tests
 * write a consent value, open the screen, act on it through scripted input, and read the
 * preferences or the scene back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/keys/SceneNumbering.h"
#include "game/ads/GoogleAdMobController.h"
#include "platform/ads/AdConsent.h"
#include "platform/ads/ScriptedAdsBackend.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/input/InputScript.h"
#include "platform/log/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIScript.h"
#include "tests/support/SettledScreen.h"

using namespace platform;

namespace {

constexpr const char* kUmpScene = "GoogleUmpScene";

/// The shipped content, with the privacy screen loaded by name.
class ConsentScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::Use(PreferenceStore::OpenInMemory());
        // The privacy screen is loaded by name, which needs the build list in place.
        ASSERT_TRUE(runner_.scenes().LoadBuildList());
    }
    void TearDown() override { PlayerPrefs::Use(nullptr); }

    void OpenPrivacyScreen() {
        ASSERT_TRUE(runner_.scenes().LoadSceneImmediately(std::string(kUmpScene)));
        // A press sent before the screen accepts input would be lost, so this waits for it first.
        ASSERT_TRUE(RunUntilTheScreenTakesPresses(runner_));
        ASSERT_EQ(runner_.scene().name(), kUmpScene);
    }
    // Gives the change of scene up to two seconds, and returns false if home is not reached.
    bool AtHome() {
        return runner_.RunUntil([&] { return runner_.scene().buildIndex() == SceneNumbering::Home; }, 2.0f);
    }

    HeadlessRunner runner_;
};

TEST_F(ConsentScreenTest, EachWayOutStoresItsChoiceAndGoesHome) {
    struct Case {
        const char* name;
        // Accept and decline start from a different value than they store, so a button that writes
        // nothing is caught.
        int32_t storedBefore;
        std::function<void()> leave;
        int32_t storedAfter;
    };
    // Returns a function for the case to run later. ASSERT_TRUE returns from the function it
    // stands in, so that inner function must return void.
    const auto press = [](const char* button) { return [button] { ASSERT_TRUE(UIScript::Click(button)); }; };
    const Case cases[] = {
        {"accept", 0, press("ACCEPT"), static_cast<int32_t>(AdConsent::Accepted)},
        {"decline", 1, press("DECLINE"), static_cast<int32_t>(AdConsent::Declined)},
        {"back button keeps the choice", 2, press("< BACK"), 2},
        {"Esc keeps the choice", 1,
         [] {
             InputScript::PressKey(KeyCode::Escape);
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::SetInt(kAdConsentKey, c.storedBefore);
        OpenPrivacyScreen();
        // Created after the screen has opened, so it captures just the lines logged while leaving.
        LogCapture log;
        c.leave();
        EXPECT_TRUE(AtHome());
        // Done in every case, so that Escape is not still held down when a later one opens the
        // screen.
        InputScript::ReleaseKey(KeyCode::Escape);
        EXPECT_EQ(PlayerPrefs::GetInt(kAdConsentKey), c.storedAfter);
        for (const LogLine& line : log.lines) EXPECT_NE(line.kind, LogKind::Error) << line.text;
    }
}

TEST_F(ConsentScreenTest, TheScreenSaysWhatIsStoredNow) {
    const std::pair<int32_t, std::string> cases[] = {
        {0, "You have not chosen yet"},
        {1, "Your choice now: personalised ads allowed"},
        {2, "Your choice now: personalised ads declined"},
        {7, "You have not chosen yet"},  // a value no build wrote
    };
    for (const auto& [stored, shown] : cases) {
        SCOPED_TRACE(stored);
        // Written before the screen opens, so the label is checked as it stands on opening.
        PlayerPrefs::SetInt(kAdConsentKey, stored);
        OpenPrivacyScreen();
        const GameObject* label = runner_.scene().Find("Current Choice");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetComponent<Text>()->text, shown);
    }
}

TEST_F(ConsentScreenTest, TheAdsControllerOpensThePrivacyScreenByName) {
    auto backend = std::make_shared<ScriptedAdsBackend>();
    // Has to be in place before the first step, in which the controller starts and makes its load.
    UseAdsBackend(backend);
    ASSERT_TRUE(runner_.scenes().RunSceneData(
        {{"name", "Ads"}, {"objects", {{{"template", "templates/ads/ads_controller.json"}}}}}, "ads"));
    runner_.Step();
    GoogleAdMobController* controller = runner_.scene().FindObjectOfType<GoogleAdMobController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(backend->loadedUnits.size(), 1u) << "the template's controller starts loading";
    controller->LoadUmpScene();
    // The scene changes during this frame, so the controller pointer is not used after it.
    runner_.Step();
    EXPECT_EQ(runner_.scene().name(), kUmpScene);
    UseAdsBackend(nullptr);
}

}  // namespace
