#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/flow/LockedTile.h"
#include "game/keys/ProgressKeys.h"
#include "game/models/VehicleModel.h"
#include "game/world/RoadsideScenery.h"
#include "platform/ads/AdConsent.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/SkyLook.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIScript.h"
#include "tests/support/EscapeKey.h"
#include "tests/support/SettledScreen.h"

using namespace platform;

namespace {

/// The home screen as shipped: its buttons lead to every screen of the game, the demos wait on
/// the extras page, and every screen leads back.
class HomeScreen : public ::testing::Test {
protected:
    HomeScreen() {
        // The menus record the chosen scene in the saved progress.
        PlayerPrefs::Use(PreferenceStore::OpenInMemory());
        EXPECT_TRUE(runner_.scenes().LoadBuildList());
        EXPECT_TRUE(runner_.scenes().LoadSceneImmediately(0));
        runner_.Step(2);  // the menu lays itself out in its first frame
    }

    ~HomeScreen() override { PlayerPrefs::Use(nullptr); }

    bool ReachScene(const std::string& name, float seconds = 10.0f) {
        return runner_.RunUntil([&] { return runner_.scene().name() == name; }, seconds);
    }
    void Tap(const std::string& button) {
        ASSERT_TRUE(RunUntilTheScreenTakesPresses(runner_));
        ASSERT_TRUE(UIScript::Click(button)) << button;
        runner_.Step(3);
    }
    bool Shown(const std::string& name) {
        GameObject* object = runner_.scene().Find(name);
        return object && object->activeInHierarchy();
    }

    HeadlessRunner runner_;
};

TEST_F(HomeScreen, ShowsTheCoinBalance) {
    PlayerPrefs::SetInt(ProgressKeys::TotalCoin, 1450);
    runner_.Step();
    EXPECT_EQ(runner_.scene().Find("Coins")->GetComponent<Text>()->text, "1450");
}

// Behind the menu, the game's own world: the meadow's sky and scenery along a painted road, and
// a car of the garage parked on it.
TEST_F(HomeScreen, StandsInTheMeadowWorldWithACarOnItsRoad) {
    ASSERT_NE(SkyLook::Active(), nullptr);
    const auto* scenery = runner_.scene().FindObjectOfType<RoadsideScenery>();
    ASSERT_NE(scenery, nullptr);
    EXPECT_GT(scenery->placements().size(), 50u);
    const auto* road = runner_.scene().Find("Road")->GetComponent<MeshFilter>();
    ASSERT_TRUE(road && road->sharedMesh);
    EXPECT_GT(road->sharedMesh->vertexCount(), 1000u) << "the road lofted along its spline";
    EXPECT_NE(runner_.scene().FindObjectOfType<VehicleModel>(), nullptr);
}

// The menus play one tune: it carries on from home into the garage instead of starting over, and
// it follows the music volume of the settings, not the sound volume.
TEST_F(HomeScreen, TheMenuTuneCarriesOnIntoTheGarageAtTheMusicVolume) {
    auto music = [&] { return runner_.scene().Find("Music")->GetComponent<AudioSource>(); };
    ASSERT_TRUE(music()->isPlaying());
    EXPECT_TRUE(music()->music);
    runner_.RunFor(3.0f);
    const float leftAt = music()->time();
    ASSERT_GT(leftAt, 2.5f);
    Tap("Garage");
    ASSERT_TRUE(ReachScene("Garage"));
    EXPECT_TRUE(music()->isPlaying());
    EXPECT_GT(music()->time(), leftAt) << "picked up where home left off";
    EXPECT_LT(music()->time(), leftAt + 2.0f);

    AudioListener::soundVolume = 1.0f;
    AudioListener::musicVolume = 0.0f;
    EXPECT_EQ(music()->audibleVolume(), 0.0f);
    AudioListener::musicVolume = 1.0f;
    EXPECT_GT(music()->audibleVolume(), 0.0f);
}

struct Destination {
    const char* button;  // on the home screen, or on its extras page
    const char* scene;
    bool onExtrasPage;
};

void PrintTo(const Destination& c, std::ostream* os) { *os << c.scene; }

class HomeTo : public HomeScreen, public ::testing::WithParamInterface<Destination> {};

TEST_P(HomeTo, OpensFromItsButtonAndEscLeadsBackHome) {
    const Destination c = GetParam();
    EXPECT_FALSE(Shown("Extras Page"));
    if (c.onExtrasPage) {
        EXPECT_FALSE(Shown(c.button)) << "the demos are off the front screen";
        Tap("Extras");
        ASSERT_TRUE(Shown("Extras Page"));
    }
    Tap(c.button);
    ASSERT_TRUE(ReachScene(c.scene)) << "the button opens " << c.scene;
    runner_.Step(5);
    PressEscape(runner_);
    if (runner_.scene().name() != "Home") PressEscape(runner_);  // a scene with a pause menu asks first
    EXPECT_TRUE(ReachScene("Home")) << "Esc";
}

INSTANTIATE_TEST_SUITE_P(Table, HomeTo,
                         ::testing::Values(Destination{"Play", "Level Map", false}, Destination{"Garage", "Garage", false},
                                           Destination{"Bikes", "Bikes", false}, Destination{"Settings", "Settings", false},
                                           Destination{"Curved World", "Curved World Demo", true},
                                           Destination{"Twisting Road", "Spline Demo", true},
                                           Destination{"Render Demo", "Render Demo", true}, Destination{"Test Track", "Test Track", true},
                                           Destination{"Kart Race", "Kart Race", true},
                                           Destination{"Riders", "Riders and Followers", true},
                                           Destination{"Path Viewer", "Projection Viewer", true}),
                         [](const auto& info) {
                             std::string name = info.param.button;
                             std::erase(name, ' ');
                             return name;
                         });

TEST_F(HomeScreen, TheExtrasPageClosesByItsBackButtonAndByEscAndHomeStays) {
    Tap("Extras");
    ASSERT_TRUE(Shown("Extras Page"));
    Tap("Close Extras");
    EXPECT_FALSE(Shown("Extras Page"));
    Tap("Extras");
    PressEscape(runner_);
    EXPECT_FALSE(Shown("Extras Page"));
    EXPECT_EQ(runner_.scene().name(), "Home");
}

// Every demo of the Extras page leads home from a button on its own screen (a phone may have no
// back key): its BACK button, or on the test track the pause menu's.
TEST_F(HomeScreen, EveryDemoLeadsBackByAButtonOnItsScreen) {
    struct Way {
        const char* demo;
        std::vector<const char*> presses;
    };
    const Way ways[] = {{"Curved World", {"Back"}}, {"Twisting Road", {"Back"}}, {"Render Demo", {"Back"}},
                        {"Test Track", {"Pause", "Home"}}, {"Kart Race", {"Back"}}, {"Riders", {"Back"}},
                        {"Path Viewer", {"Back"}}};
    for (const Way& way : ways) {
        Tap("Extras");
        Tap(way.demo);
        ASSERT_TRUE(runner_.RunUntil([&] { return runner_.scene().name() != "Home"; }, 10.0f)) << way.demo;
        runner_.Step(5);
        for (const char* press : way.presses) {
            ASSERT_TRUE(RunUntilTheScreenTakesPresses(runner_));
            ASSERT_TRUE(UIScript::Click(press)) << way.demo << ": " << press;
            runner_.Step(2);
        }
        ASSERT_TRUE(ReachScene("Home")) << way.demo;
        runner_.Step(2);
    }
}

// The test track carries the driving rig but is no level: a drive there leaves the level map as it
// was, with only the first level open.
TEST_F(HomeScreen, ADriveOnTheTestTrackOpensNoLevelOnTheMap) {
    Tap("Extras");
    Tap("Test Track");
    ASSERT_TRUE(ReachScene("Test Track"));
    runner_.RunFor(1.0f);
    Tap("Pause");
    Tap("Home");
    ASSERT_TRUE(ReachScene("Home"));
    runner_.Step(2);
    Tap("Play");
    ASSERT_TRUE(ReachScene("Level Map"));
    runner_.Step(3);
    for (int level : {1, 2, 20}) {
        const std::string lock = "Lock " + std::to_string(level);
        bool found = false;
        for (LockedTile* tile : runner_.scene().FindObjectsOfType<LockedTile>(true)) {
            if (tile->gameObject()->name != lock) continue;
            found = true;
            EXPECT_EQ(tile->gameObject()->activeSelf(), level > 1) << lock;
        }
        EXPECT_TRUE(found) << lock;
    }
    EXPECT_EQ(PlayerPrefs::GetInt(ProgressKeys::CurrentLevelNumber), 0);
}

// The privacy screen is reached from the settings, where phone games keep it, and every way out
// of it leads back there: its back button, Esc, and each answer (which is stored).
TEST_F(HomeScreen, ThePrivacyScreenOpensFromTheSettingsAndEveryWayOutLeadsBackThere) {
    struct WayOut {
        const char* press;  // a button, or empty for Esc
        AdConsent stored;
    };
    const WayOut ways[] = {{"< BACK", AdConsent::NotAsked}, {"", AdConsent::NotAsked}, {"DECLINE", AdConsent::Declined},
                           {"ACCEPT", AdConsent::Accepted}};
    Tap("Settings");
    ASSERT_TRUE(ReachScene("Settings"));
    for (const WayOut& way : ways) {
        SCOPED_TRACE(*way.press ? way.press : "Esc");
        runner_.Step(2);
        Tap("PRIVACY Choice");
        ASSERT_TRUE(ReachScene("GoogleUmpScene"));
        runner_.Step(2);
        if (*way.press) {
            Tap(way.press);
        } else {
            PressEscape(runner_);
        }
        ASSERT_TRUE(ReachScene("Settings"));
        EXPECT_EQ(StoredAdConsent(), way.stored);
    }
    runner_.Step(2);
    Tap("Back");
    EXPECT_TRUE(ReachScene("Home")) << "and the settings still lead home";
}

}  // namespace
