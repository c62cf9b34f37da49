#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/editor/EditorSession.h"
#include "game/editor/TrackRecords.h"
#include "game/editor/TrackShelf.h"
#include "platform/ads/ScriptedAdsBackend.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/app/Window.h"
#include "platform/display/Screen.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screenshot.h"
#include "platform/ui/UIScript.h"
#include "tests/e2e/ScreenLayout.h"
#include "tests/support/MesaLeaks.h"
#include "tests/support/ScreenShot.h"
#include "tests/support/SettledScreen.h"

using namespace platform;

namespace {

TrackDraft Drawn() {
    TrackDraft draft;
    draft.nodes = {{-60, 0, -30}, {-20, 0, -40}, {20, 0, -20}, {30, 0, 15}, {0, 0, 40}, {-40, 0, 30}};
    draft.items = {{TrackItemKind::Coin, {-40, 1, -36}, 0}, {TrackItemKind::Coin, {-35, 1, -37}, 0},
                   {TrackItemKind::Barrier, {5, 0.6f, -29}, 120}, {TrackItemKind::Ramp, {28, 0.2f, 0}, 10}};
    return draft;
}

/// A data folder of its own with five saved tracks, two of them proven and raced.
class TrackScreensBase {
protected:
    void MakeShelf() {
        folder_ = std::filesystem::temp_directory_path() / ("curved_track_screens_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        PlayerPrefs::SetDataFolder(folder_);
        PlayerPrefs::Use(PreferenceStore::OpenInMemory());
        UseAdsBackend(std::make_shared<ScriptedAdsBackend>());
        const std::vector<std::string> names{"Canyon Run", "Hairpin Hell", "Long Sunday", "Snow Loop", "Track 5", "Track 6"};
        std::string error;
        for (size_t i = 0; i < names.size(); ++i) {
            TrackDraft draft = Drawn();
            draft.nodes[0].x -= static_cast<float>(i);
            ASSERT_TRUE(TrackShelf::Save(names[i], draft, error)) << error;
            if (i < 2) {
                TrackRecords::MarkProven(names[i], draft);
                TrackRecords::RecordTime(names[i], 41230 + 9000 * static_cast<int>(i));
            }
        }
    }
    void DropShelf() {
        EditorSession::Current() = {};
        PlayerPrefs::Use(nullptr);
        PlayerPrefs::SetDataFolder({});
        UseAdsBackend(nullptr);
        std::filesystem::remove_all(folder_);
    }
    static void Open(HeadlessRunner& runner, const char* scene) {
        const BuildEntry* entry = runner.scenes().buildList().ByName(scene);
        ASSERT_NE(entry, nullptr) << scene;
        ASSERT_TRUE(runner.scenes().LoadSceneImmediately(entry->index));
        runner.Step(2);
    }
    static void Press(HeadlessRunner& runner, const std::string& button) {
        ASSERT_TRUE(RunUntilTheScreenTakesPresses(runner));
        ASSERT_TRUE(UIScript::Click(button)) << button;
        runner.Step(3);
    }
    std::filesystem::path folder_;
};

/// The editor's save question and the MY TRACKS page with its rows and its question, at phone
/// and desktop sizes in both orientations: nothing leaves the screen or overlaps.
class TrackScreenLayout : public TrackScreensBase, public ::testing::Test {
protected:
    void SetUp() override {
        MakeShelf();
        runner_.engine().AddSystem<RenderSystem>();
        ASSERT_TRUE(runner_.scenes().LoadBuildList());
    }
    void TearDown() override {
        Screen::SetSize(1280, 720);
        DropShelf();
    }
    void ExpectTidy(const char* page, const std::string& step) {
        GameObject* root = page ? runner_.scene().Find(page) : nullptr;
        if (page) {
            ASSERT_TRUE(root && root->activeInHierarchy()) << page;
        }
        for (const auto& [width, height] : std::vector<std::pair<int, int>>{{1280, 720}, {640, 360}, {2560, 1440}, {400, 700}, {720, 1280}}) {
            Screen::SetSize(width, height);
            runner_.Step(2);
            const ScreenLayout layout(runner_.scene(), root, width, height);
            EXPECT_GE(layout.boxes().size(), 4u) << step;
            for (const std::string& problem : layout.Problems()) ADD_FAILURE() << step << " " << width << "x" << height << ": " << problem;
        }
        Screen::SetSize(1280, 720);
        runner_.Step(2);
    }
    HeadlessRunner runner_;
};

TEST_F(TrackScreenLayout, TheSaveQuestionAndMyTracksWithItsRowsAndQuestionFitEveryScreen) {
    EditorSession::Current().draft = Drawn();
    Open(runner_, "Track Editor");
    Press(runner_, "Save");
    ExpectTidy("Save Page", "save question");
    Open(runner_, "My Tracks");
    ExpectTidy(nullptr, "my tracks");
    Press(runner_, "Row 2 Delete");
    ExpectTidy("Delete Question Page", "delete question");
}

struct ShotSize {
    int width;
    int height;
};

void PrintTo(const ShotSize& c, std::ostream* os) { *os << c.width << "x" << c.height; }

/// The editor, its failed test, a test drive, the save question and MY TRACKS drawn into an
/// offscreen window, saved next to the test program as track_<screen>_<size>.png for a person
/// to look at; each is checked for more than a flat fill.
class TrackScreenshots : public TrackScreensBase, public ::testing::TestWithParam<ShotSize> {
protected:
    void SetUp() override {
        std::string error;
        window_ = Window::OpenOffscreen(GetParam().width, GetParam().height, error);
        if (!window_) GTEST_SKIP() << "no offscreen window here: " << error;
        PinMesaLibraries();
        auto runner = std::make_unique<HeadlessRunner>();
        if (!runner->engine().AddSystem<RenderSystem>().AttachGraphics(error)) GTEST_SKIP() << "no GL ES 3 context here: " << error;
        runner_ = std::move(runner);
        MakeShelf();
        ASSERT_TRUE(runner_->scenes().LoadBuildList());
    }
    void TearDown() override {
        runner_.reset();
        window_.reset();
        DropShelf();
    }
    void Take(const std::string& screen) {
        runner_->Step(3);
        const std::filesystem::path file = std::filesystem::read_symlink("/proc/self/exe").parent_path() /
                                           ("track_" + screen + "_" + std::to_string(GetParam().width) + "x" +
                                            std::to_string(GetParam().height) + ".png");
        ASSERT_TRUE(SaveScreenshot(file.string()));
        const ScreenShot shot = ScreenShot::Read(file.string());
        EXPECT_EQ(shot.width, GetParam().width) << screen;
        EXPECT_GT(shot.Colours(), 30u) << screen << ": more than a flat fill";
    }
    std::unique_ptr<Window> window_;
    std::unique_ptr<HeadlessRunner> runner_;
};

TEST_P(TrackScreenshots, EditorTestRunSaveQuestionAndMyTracks) {
    EditorSession::Current().draft = Drawn();
    Open(*runner_, "Track Editor");
    Take("editor");
    Press(*runner_, "Save");
    Take("editor_save");
    Press(*runner_, "Cancel Save");
    Press(*runner_, "Test");
    runner_->RunFor(4.0f);
    Take("test_run");
    EditorSession::Current() = {};
    EditorSession::Current().draft.nodes = {{-40, 0, 0}, {0, 0, 0}, {6, 0, 4}, {0, 0, 8}, {-40, 0, 8}};
    Open(*runner_, "Track Editor");
    Press(*runner_, "Test");
    Take("editor_failed");
    Open(*runner_, "My Tracks");
    Take("my_tracks");
    Press(*runner_, "Row 2 Delete");
    Take("my_tracks_delete");
}

INSTANTIATE_TEST_SUITE_P(Sizes, TrackScreenshots, ::testing::Values(ShotSize{1280, 720}, ShotSize{400, 700}),
                         [](const auto& info) { return std::to_string(info.param.width) + "x" + std::to_string(info.param.height); });

}  // namespace
