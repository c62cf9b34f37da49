/*
 * Opens the shipped settings screen and taps its buttons by name, checking after each change the
 * label shown, the number stored and, for volumes, the audio listener. The fixture puts an
 * in-memory store in place first, and tests that need earlier settings write them before Open
 * loads the scene. ResetProgress adds a played-through store on top, to show what starting over
 * clears and what it leaves alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/flow/VolumeSettings.h"
#include "game/keys/LevelRecords.h"
#include "game/keys/ProgressKeys.h"
#include "game/keys/SceneNumbering.h"
#include "game/keys/SettingsKeys.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/audio/AudioListener.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIScript.h"
#include "tests/support/EscapeKey.h"

using namespace platform;

namespace {

/// The shipped settings screen, driven by taps on its buttons.
class SettingsScreenFlow : public ::testing::Test {
protected:
    void SetUp() override {
        auto store = PreferenceStore::OpenInMemory();
        // Lets the tests read the store directly, past PlayerPrefs, which owns it from the next
        // line on.
        store_ = store.get();
        PlayerPrefs::Use(std::move(store));
        ASSERT_TRUE(runner_.scenes().LoadBuildList());
    }
    void TearDown() override {
        // The listener's volumes are static and outlive the test, so they go back to full here;
        // otherwise a muted case would carry over into the next test.
        AudioListener::soundVolume = 1.0f;
        AudioListener::musicVolume = 1.0f;
        PlayerPrefs::Use(nullptr);
    }

    // Can be called again within a test, for instance after the screen has been left for home.
    void Open() {
        const BuildEntry* entry = runner_.scenes().buildList().ByName("Settings");
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(runner_.scenes().LoadSceneImmediately(entry->index));
        runner_.Step(2);
    }
    void Tap(const std::string& button, int times = 1) {
        for (int i = 0; i < times; ++i) {
            ASSERT_TRUE(UIScript::Click(button)) << button;
            // Lets the tap take effect before the next one, so that repeated taps count
            // separately.
            runner_.Step(3);
        }
    }
    std::string Shown(const std::string& label) {
        GameObject* object = runner_.scene().Find(label);
        // A missing label gives a readable mismatch in the test output instead of a null
        // dereference.
        return object ? object->GetComponent<Text>()->text : "(missing)";
    }
    bool IsOpen(const std::string& name) {
        GameObject* object = runner_.scene().Find(name);
        // Looks at the whole parent chain, since a child of a switched-off panel still has its own
        // flag on. An object that is not found counts as closed.
        return object && object->activeInHierarchy();
    }

    PreferenceStore* store_ = nullptr;
    HeadlessRunner runner_;
};

// With no key stored the volumes must come out as 100, not as the 0 that a missing number normally
// reads as.
TEST_F(SettingsScreenFlow, AFreshInstallShowsFullVolumesTheWheelAndTheChaseView) {
    Open();
    EXPECT_EQ(Shown("SOUND Value"), "100%");
    EXPECT_EQ(Shown("MUSIC Value"), "100%");
    EXPECT_EQ(Shown("STEERING Choice Label"), "WHEEL");
    EXPECT_EQ(Shown("CAMERA Choice Label"), "CHASE");
    EXPECT_FALSE(IsOpen("Reset Question"));
}

// The stored value is a whole percentage while the listener takes a fraction. Both listener
// volumes are listed so that a tap on one row is seen to leave the other alone.
struct VolumeCase {
    const char* name;
    const char* button;
    int taps;
    const char* key;
    int stored;
    float sound;
    float music;
};

class VolumeSteps : public SettingsScreenFlow, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(VolumeSteps, EachTapMovesTheVolumeByATenthWithinItsRangeAndTheListenerFollows) {
    const VolumeCase& c = GetParam();
    Open();
    Tap(c.button, c.taps);
    EXPECT_EQ(store_->GetInt(c.key), c.stored);
    EXPECT_FLOAT_EQ(AudioListener::soundVolume, c.sound);
    EXPECT_FLOAT_EQ(AudioListener::musicVolume, c.music);
    // Compared as a std::string so that the text of the keys decides and not their addresses.
    const std::string row = std::string(c.key) == SettingsKeys::SoundVolume ? "SOUND Value" : "MUSIC Value";
    EXPECT_EQ(Shown(row), std::to_string(c.stored) + "%");
}

// Starting from 100, three taps down give 70 and 0.7 on the listener. Twelve would give -20 and
// stop at 0, and tapping up at 100 changes nothing.
INSTANTIATE_TEST_SUITE_P(Settings, VolumeSteps,
                         ::testing::Values(VolumeCase{"SoundDownThree", "SOUND Down", 3, SettingsKeys::SoundVolume, 70, 0.7f, 1.0f},
                                           VolumeCase{"SoundDownPastSilence", "SOUND Down", 12, SettingsKeys::SoundVolume, 0, 0.0f, 1.0f},
                                           VolumeCase{"SoundUpStaysFull", "SOUND Up", 2, SettingsKeys::SoundVolume, 100, 1.0f, 1.0f},
                                           VolumeCase{"MusicDownFive", "MUSIC Down", 5, SettingsKeys::MusicVolume, 50, 1.0f, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsScreenFlow, StoredVolumesComeBackWithTheScreenAndOnTheListenerAtLaunch) {
    PlayerPrefs::SetInt(SettingsKeys::SoundVolume, 40);
    PlayerPrefs::SetInt(SettingsKeys::MusicVolume, 0);
    Open();
    EXPECT_EQ(Shown("SOUND Value"), "40%");
    EXPECT_EQ(Shown("MUSIC Value"), "0%");
    // The home scene puts them on the listener when the game starts.
    ASSERT_TRUE(runner_.scenes().LoadSceneImmediately(SceneNumbering::Home));
    // The volumes reach the listener while the home scene runs its first frame: 40 becomes 0.4.
    runner_.Step();
    EXPECT_FLOAT_EQ(AudioListener::soundVolume, 0.4f);
    EXPECT_FLOAT_EQ(AudioListener::musicVolume, 0.0f);
}

// The second round of taps shows that both buttons switch back and store 0 or Chase again, instead
// of leaving the first choice in place.
TEST_F(SettingsScreenFlow, SteeringAndViewToggleAndAreStored) {
    Open();
    Tap("STEERING Choice");
    Tap("CAMERA Choice");
    EXPECT_EQ(store_->GetInt(SettingsKeys::SteeringButtons), 1);
    EXPECT_EQ(store_->GetInt(SettingsKeys::CameraView), static_cast<int>(CameraView::Hood));
    EXPECT_EQ(Shown("STEERING Choice Label"), "BUTTONS");
    EXPECT_EQ(Shown("CAMERA Choice Label"), "HOOD");
    Tap("STEERING Choice");
    Tap("CAMERA Choice");
    EXPECT_EQ(store_->GetInt(SettingsKeys::SteeringButtons), 0);
    EXPECT_EQ(store_->GetInt(SettingsKeys::CameraView), static_cast<int>(CameraView::Chase));
    EXPECT_EQ(Shown("STEERING Choice Label"), "WHEEL");
}

// The key records that ghosts are off, so a store without it reads 0 and the ghost is shown, with
// no default to write.
TEST_F(SettingsScreenFlow, TheGhostOfTheBestRunIsShownUntilTurnedOff) {
    Open();
    EXPECT_EQ(Shown("GHOST Choice Label"), "SHOWN");
    Tap("GHOST Choice");
    EXPECT_EQ(store_->GetInt(SettingsKeys::GhostsOff), 1);
    EXPECT_EQ(Shown("GHOST Choice Label"), "OFF");
    Tap("GHOST Choice");
    EXPECT_EQ(store_->GetInt(SettingsKeys::GhostsOff), 0);
    EXPECT_EQ(Shown("GHOST Choice Label"), "SHOWN");
}

class ResetProgress : public SettingsScreenFlow {
protected:
    // Called before Open, so the screen starts with this progress in the store. The sound volume
    // of 30 differs from the default of 100, so a reset that touched settings would show. Levels 1
    // and 20 lie far apart, so clearing the first few levels would not be enough.
    void Play() {
        PlayerPrefs::SetInt(ProgressKeys::TotalCoin, 1234);
        PlayerPrefs::SetInt(ProgressKeys::CurrentCar, 3);
        PlayerPrefs::SetInt(ProgressKeys::PurchasedVehicle(0), 1);
        PlayerPrefs::SetInt(ProgressKeys::PurchasedVehicle(3), 1);
        PlayerPrefs::SetInt(ProgressKeys::PurchasedVehicle(5), 1);
        PlayerPrefs::SetInt(ProgressKeys::CurrentBike, 1);
        PlayerPrefs::SetInt(ProgressKeys::CurrentLevel, 7);
        PlayerPrefs::SetInt(ProgressKeys::CurrentLevelNumber, 7);
        PlayerPrefs::SetInt(SettingsKeys::SoundVolume, 30);
        for (const int level : {1, 20}) {
            PlayerPrefs::SetInt(LevelRecords::BestTimeKey(level), 41230);
            PlayerPrefs::SetInt(LevelRecords::StarsKey(level), 2);
        }
    }
    void ExpectProgressKept() {
        EXPECT_EQ(store_->GetInt(ProgressKeys::TotalCoin), 1234);
        EXPECT_EQ(store_->GetInt(ProgressKeys::PurchasedVehicle(3)), 1);
        EXPECT_EQ(store_->GetInt(ProgressKeys::CurrentLevel), 7);
    }
};

TEST_F(ResetProgress, OnlyTheConfirmedQuestionStartsOverAndTheSettingsStay) {
    Play();
    Open();
    Tap("Reset Progress");
    ASSERT_TRUE(IsOpen("Reset Question"));
    // The tap itself succeeds because Tap asserts it, but it must land on the question; if the
    // button took it, the volume would drop from 30 to 20.
    Tap("SOUND Down");  // under the question: it does not reach the button
    Tap("Confirm Reset");
    EXPECT_FALSE(IsOpen("Reset Question"));
    for (const std::string& key : std::vector<std::string>{ProgressKeys::TotalCoin, ProgressKeys::CurrentCar, ProgressKeys::CurrentBike, ProgressKeys::CurrentLevel,
                                  ProgressKeys::CurrentLevelNumber, ProgressKeys::PurchasedVehicle(0), ProgressKeys::PurchasedVehicle(3),
                                  ProgressKeys::PurchasedVehicle(5), LevelRecords::BestTimeKey(1), LevelRecords::StarsKey(1),
                                  LevelRecords::BestTimeKey(20), LevelRecords::StarsKey(20)}) {
        // Checked apart from the value, because a deleted key would read as 0 too and pass the
        // next line.
        EXPECT_TRUE(store_->HasKey(key)) << key << ": written, never deleted";
        EXPECT_EQ(store_->GetInt(key), 0) << key;
    }
    EXPECT_EQ(store_->GetInt(SettingsKeys::SoundVolume), 30) << "settings are kept, and the covered button was not pressed";
    EXPECT_EQ(Shown("SOUND Value"), "30%");
}

TEST_F(ResetProgress, CancelAndEscCloseTheQuestionAndKeepEverything) {
    Play();
    Open();
    Tap("Reset Progress");
    Tap("Cancel Reset");
    EXPECT_FALSE(IsOpen("Reset Question"));
    // Opened a second time because Cancel has just closed it and Esc needs a question to answer.
    Tap("Reset Progress");
    PressEscape(runner_);
    EXPECT_FALSE(IsOpen("Reset Question")) << "Esc answers the question first";
    EXPECT_EQ(runner_.scene().name(), "Settings") << "and stays on the screen";
    ExpectProgressKept();
}

// Each way out needs the screen open, hence the second Open. The few frames that Tap runs must be
// enough to arrive home.
TEST_F(SettingsScreenFlow, BackAndEscLeadHome) {
    Open();
    Tap("Back");
    EXPECT_EQ(runner_.scene().buildIndex(), SceneNumbering::Home);
    Open();
    PressEscape(runner_);
    EXPECT_EQ(runner_.scene().buildIndex(), SceneNumbering::Home);
}

}  // namespace
