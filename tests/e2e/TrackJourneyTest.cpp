#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/ads/GoogleAdMobController.h"
#include "game/autopilot/Autopilot.h"
#include "game/editor/EditorSession.h"
#include "game/editor/MyTracksPage.h"
#include "game/editor/TrackCheck.h"
#include "game/editor/TrackEditor.h"
#include "game/editor/TrackFile.h"
#include "game/editor/TrackRace.h"
#include "game/editor/TrackRecords.h"
#include "game/keys/ProgressKeys.h"
#include "platform/ads/ScriptedAdsBackend.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/input/InputScript.h"
#include "platform/math/Random.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIScript.h"
#include "tests/support/SettledScreen.h"

using namespace platform;

namespace {

/// A player's own track from the first tap to a best time: drawn with fingers on the editor,
/// proven by the autopilot, saved into the data folder, and raced after the game starts again.
/// Every step goes through the real screens' buttons and pointer events.
class TrackJourney : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() / ("curved_track_journey_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        PlayerPrefs::SetDataFolder(folder_);
        UseAdsBackend(std::make_shared<ScriptedAdsBackend>());
        Launch();
    }
    void TearDown() override {
        runner_.reset();
        Autopilot::engageOnEveryLevel = false;
        EditorSession::Current() = {};
        PlayerPrefs::Use(nullptr);
        PlayerPrefs::SetDataFolder({});
        UseAdsBackend(nullptr);
        std::filesystem::remove_all(folder_);
    }

    /// The game as it starts: the stored progress from the data folder, the home screen.
    void Launch() {
        runner_.reset();
        PlayerPrefs::Use(nullptr);
        EditorSession::Current() = {};
        GoogleAdMobController::adcounter = 0;
        Random::Shared().InitState(1);
        PlayerPrefs::OpenDefault();
        PlayerPrefs::SetInt(ProgressKeys::PurchasedVehicle(0), 1);
        runner_ = std::make_unique<HeadlessRunner>(EngineOptions{}, 0.02f);
        ASSERT_TRUE(runner_->scenes().LoadBuildList());
        ASSERT_TRUE(runner_->scenes().LoadSceneImmediately(0));
        runner_->Step(2);
    }
    void Press(const std::string& button) {
        ASSERT_TRUE(RunUntilTheScreenTakesPresses(*runner_));
        ASSERT_TRUE(UIScript::Click(button)) << button;
        runner_->Step(3);
    }
    template <class T>
    T* Find() { return runner_->scene().FindObjectOfType<T>(); }
    bool Opened(const char* scene, float seconds = 5.0f) {
        return runner_->RunUntil([&] { return runner_->scene().name() == scene; }, seconds);
    }
    void TapGround(Vector3 at) {
        ASSERT_TRUE(RunUntilTheScreenTakesPresses(*runner_));
        const Vector2 pixel = Find<TrackEditor>()->PixelOf(at);
        InputScript::BeginTouch(1, pixel);
        runner_->Step();
        InputScript::EndTouch(1);
        runner_->Step(2);
    }
    /// Any object of the scene by name, inactive ones too.
    GameObject* Object(const std::string& name) {
        for (const auto& object : runner_->scene().objects()) {
            if (object->name == name) return object.get();
        }
        return nullptr;
    }
    std::string Shown(const std::string& name) {
        GameObject* object = runner_->scene().Find(name);
        return object ? object->GetComponent<Text>()->text : "(missing)";
    }
    void OpenEditor() {
        Press("Extras");
        Press("Track Editor");
        ASSERT_TRUE(Opened("Track Editor"));
        runner_->Step(2);
    }
    /// TEST, then back in the editor once the drive has decided.
    void RunTest() {
        Press("Test");
        ASSERT_TRUE(runner_->RunUntil([&] { return runner_->scene().name() != "Track Editor"; }, 3.0f)) << Shown("Status");
        ASSERT_TRUE(Opened("Track Editor", 200.0f)) << "the test drive never came back";
        runner_->Step(2);
    }

    std::filesystem::path folder_;
    std::unique_ptr<HeadlessRunner> runner_;
};

TEST_F(TrackJourney, DrawProveSaveRelaunchRaceToTheFinishAndSeeTheBestTime) {
    OpenEditor();
    Press("Zoom Out");
    Press("Zoom Out");
    const std::vector<Vector3> nodes{{-170, 0, 0}, {-102, 0, 12}, {-34, 0, 0}, {34, 0, -12}, {102, 0, 0}, {170, 0, 8}};
    for (const Vector3& node : nodes) TapGround(node);
    ASSERT_EQ(Find<TrackEditor>()->draft().nodes.size(), 6u);
    Press("Coin Tool");
    for (const Vector3& coin : std::vector<Vector3>{{-136, 0, 6}, {-68, 0, 6}, {0, 0, -6}}) TapGround(coin);
    Press("Barrier Tool");
    TapGround({68, 0, -4});
    const TrackDraft& drawn = Find<TrackEditor>()->draft();
    ASSERT_EQ(drawn.items.size(), 4u);
    EXPECT_EQ(drawn.items[3].kind, TrackItemKind::Barrier);

    RunTest();
    EXPECT_EQ(Shown("Status").rfind("TEST passed", 0), 0u) << Shown("Status");
    ASSERT_NE(Object("Fail Marker"), nullptr);
    EXPECT_FALSE(Object("Fail Marker")->activeSelf());

    Press("Save");
    EXPECT_EQ(Shown("Save Name"), "Track 1");
    EXPECT_EQ(Shown("Save State"), "Finished by the autopilot: ready to race");
    Press("Confirm Save");
    EXPECT_EQ(Shown("Status"), "Saved as Track 1");
    EXPECT_TRUE(std::filesystem::is_regular_file(folder_ / "tracks" / "Track 1.json"));
    Press("Back");
    ASSERT_TRUE(Opened("Home"));

    Launch();
    Press("Extras");
    Press("My Tracks");
    ASSERT_TRUE(Opened("My Tracks"));
    runner_->Step(2);
    EXPECT_EQ(Shown("Row 1 Name"), "Track 1");
    EXPECT_EQ(Shown("Row 1 Time"), "best --");
    ASSERT_NE(Object("Row 2"), nullptr);
    EXPECT_FALSE(Object("Row 2")->activeSelf()) << "one track saved, one row";

    // The player's hands on the on-screen controls: the autopilot drives through them.
    Autopilot::engageOnEveryLevel = true;
    Press("Row 1 Race");
    ASSERT_TRUE(runner_->RunUntil([&] { return Find<TrackRace>() != nullptr; }, 5.0f)) << "the track opens as a level";
    TrackRace* race = Find<TrackRace>();
    ASSERT_TRUE(runner_->RunUntil([&] { return race->finished(); }, 120.0f)) << "the race reached the finish";
    const float seconds = race->seconds();
    EXPECT_GT(seconds, 5.0f);
    EXPECT_NEAR(TrackRecords::BestMilliseconds("Track 1"), seconds * 1000.0f, 1.0f);
    Autopilot::engageOnEveryLevel = false;
    ASSERT_TRUE(runner_->RunUntil([&] {
        GameObject* home = runner_->scene().Find("Coin Panel Home");
        return home && home->activeInHierarchy();
    }, 20.0f));
    Press("Coin Panel Home");
    ASSERT_TRUE(Opened("Home", 10.0f));
    runner_->Step(2);
    Press("Extras");
    Press("My Tracks");
    ASSERT_TRUE(Opened("My Tracks"));
    runner_->Step(2);
    EXPECT_EQ(Shown("Row 1 Time"), "best " + TrackRecords::FormatTime(TrackRecords::BestMilliseconds("Track 1")));
}

TEST_F(TrackJourney, AHairpinTooTightIsRefusedWithItsSpotAndReason) {
    OpenEditor();
    Press("Zoom In");
    Press("Zoom In");
    // Out and back round a turn far tighter than the road is wide.
    for (const Vector3& node : std::vector<Vector3>{{-40, 0, 0}, {0, 0, 0}, {6, 0, 4}, {0, 0, 8}, {-40, 0, 8}}) TapGround(node);
    ASSERT_EQ(Find<TrackEditor>()->draft().nodes.size(), 5u);
    Press("Test");
    EXPECT_EQ(runner_->scene().name(), "Track Editor") << "refused before any drive";
    EXPECT_EQ(Shown("Status").rfind("TEST failed: bend too tight", 0), 0u) << Shown("Status");
    GameObject* marker = Object("Fail Marker");
    ASSERT_NE(marker, nullptr);
    ASSERT_TRUE(marker->activeSelf());
    const Vector3 spot = marker->transform()->position();
    EXPECT_NEAR(spot.x, 4.0f, 6.0f) << "at the turn";
    EXPECT_NEAR(spot.z, 4.0f, 6.0f) << "at the turn";
    EXPECT_FALSE(EditorSession::Current().Proven());
    Press("Save");
    EXPECT_EQ(Shown("Save State"), "Not proven yet: TEST it before racing it");
}

TEST_F(TrackJourney, ImportsGoThroughTheReaderAndTheProofAndDeletingAsksFirst) {
    const std::filesystem::path inbox = folder_ / "import";
    std::filesystem::create_directories(inbox);
    std::ofstream(inbox / "a hostile.json") << "{\"name\": \"Evil\", \"objects\": [{\"template\": \"templates/level_kit/driving_rig.json\"}]}";
    TrackDraft shared;
    shared.nodes = {{-80, 0, 0}, {0, 0, 15}, {80, 0, 0}};
    std::ofstream(inbox / "b shared.json") << TrackFile::WriteText(shared, "From Ann");
    Press("Extras");
    Press("My Tracks");
    ASSERT_TRUE(Opened("My Tracks"));
    runner_->Step(2);
    Press("Import");
    EXPECT_EQ(Shown("Status"), "Import refused: a hostile.json: refers to a file that is not part of a track: "
                               "\"templates/level_kit/driving_rig.json\"");
    EXPECT_FALSE(std::filesystem::exists(inbox / "a hostile.json"));
    Press("Import");
    ASSERT_TRUE(Opened("Track Editor"));
    runner_->Step(2);
    EXPECT_EQ(Find<TrackEditor>()->draft(), shared);
    EXPECT_EQ(Shown("Status"), "Imported From Ann: TEST it to keep it");
    Press("Save");
    Press("Confirm Save");
    EXPECT_EQ(Shown("Status"), "An imported track is kept once the autopilot finishes it: TEST it");
    EXPECT_FALSE(std::filesystem::exists(folder_ / "tracks" / "From Ann.json"));
    RunTest();
    ASSERT_EQ(Shown("Status").rfind("TEST passed", 0), 0u) << Shown("Status");
    Press("Save");
    Press("Confirm Save");
    EXPECT_EQ(Shown("Status"), "Saved as From Ann");

    Press("Back");
    ASSERT_TRUE(Opened("Home"));
    runner_->Step(2);
    Press("Extras");
    Press("My Tracks");
    ASSERT_TRUE(Opened("My Tracks"));
    runner_->Step(2);
    EXPECT_EQ(Shown("Row 1 Name"), "From Ann");
    Press("Row 1 Delete");
    EXPECT_EQ(Shown("Delete Question"), "Delete From Ann?");
    Press("Keep Track");
    EXPECT_TRUE(std::filesystem::exists(folder_ / "tracks" / "From Ann.json")) << "KEEP keeps it";
    Press("Row 1 Delete");
    Press("Confirm Delete");
    EXPECT_FALSE(std::filesystem::exists(folder_ / "tracks" / "From Ann.json"));
    EXPECT_EQ(Shown("Status"), "Deleted From Ann");
    EXPECT_FALSE(Object("Row 1")->activeSelf());
}

}  // namespace
