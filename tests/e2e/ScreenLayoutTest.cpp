#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/keys/SceneNumbering.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/display/Screen.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIScript.h"
#include "tests/e2e/ScreenLayout.h"

using namespace platform;

namespace {

struct ScreenCase {
    const char* scene;  // by its name in the build list
    const char* opens;  // a button pressed first to open a page over the screen, or empty
    const char* page;   // the page whose contents are checked then (the rest lies under it)
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.scene << " " << c.opens; }

/// Every menu screen as shipped, at phone and desktop sizes in landscape and portrait: nothing
/// the player sees or presses leaves the screen or overlaps another.
class MenuLayout : public ::testing::TestWithParam<ScreenCase> {
protected:
    void SetUp() override {
        PlayerPrefs::Use(PreferenceStore::OpenInMemory());
        // A five-digit balance: the widest the coin badge has to hold in practice.
        PlayerPrefs::SetInt("Total_Coin", 88888);
        runner_.engine().AddSystem<RenderSystem>();  // headless: draws the UI lists without GL
        ASSERT_TRUE(runner_.scenes().LoadBuildList());
    }
    void TearDown() override {
        Screen::SetSize(1280, 720);
        PlayerPrefs::Use(nullptr);
    }
    HeadlessRunner runner_;
};

TEST_P(MenuLayout, NothingLeavesTheScreenOrOverlapsFromSmallPortraitToLargeLandscape) {
    const ScreenCase& c = GetParam();
    const BuildEntry* entry = runner_.scenes().buildList().ByName(c.scene);
    ASSERT_NE(entry, nullptr) << c.scene;
    ASSERT_TRUE(runner_.scenes().LoadSceneImmediately(entry->index));
    runner_.Step(2);
    if (*c.opens) {
        ASSERT_TRUE(UIScript::Click(c.opens)) << c.opens;
        runner_.Step(3);
    }
    GameObject* page = *c.page ? runner_.scene().Find(c.page) : nullptr;
    if (*c.page) {
        ASSERT_TRUE(page && page->activeInHierarchy()) << c.page;
    }

    const std::pair<int, int> screens[] = {{1280, 720}, {640, 360}, {2560, 1440}, {1920, 1080}, {400, 700}, {720, 1280}};
    for (const auto& [width, height] : screens) {
        Screen::SetSize(width, height);
        runner_.Step(2);
        const ScreenLayout layout(runner_.scene(), page, width, height);
        EXPECT_GE(layout.boxes().size(), 4u) << width << "x" << height;
        for (const ScreenLayout::Box& box : layout.boxes()) {
            EXPECT_GT(box.right - box.left, 0.0f) << "'" << box.object->name << "' was not drawn";
        }
        for (const std::string& problem : layout.Problems()) ADD_FAILURE() << width << "x" << height << ": " << problem;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuLayout,
                         ::testing::Values(ScreenCase{"Home", "", ""}, ScreenCase{"Home", "Extras", "Extras Page"},
                                           ScreenCase{"Garage", "", ""}, ScreenCase{"Bikes", "", ""},
                                           ScreenCase{"Settings", "", ""},
                                           ScreenCase{"Settings", "Reset Progress", "Reset Question"},
                                           ScreenCase{"Track Editor", "", ""},
                                           ScreenCase{"My Tracks", "", ""},
                                           ScreenCase{"Level Map", "", ""}, ScreenCase{"Level 1", "", ""}, ScreenCase{"Level 1", "Pause", "Pause Panel"},
                                           ScreenCase{"Level 1", "Race Info", "Race Info Panel"},
                                           ScreenCase{"Curved World Demo", "", ""}, ScreenCase{"Kart Race", "", ""},
                                           ScreenCase{"Riders and Followers", "", ""}, ScreenCase{"Projection Viewer", "", ""}),
                         [](const auto& info) {
                             std::string name = std::string(info.param.scene) + info.param.opens;
                             std::erase(name, ' ');
                             return name;
                         });

/// Names every UI rectangle under `at`, shown or hidden, that no CanvasScaler above it (or on it) sizes.
void CollectUnscaled(Transform& at, bool scaled, std::vector<std::string>& unscaled) {
    GameObject* object = at.gameObject();
    scaled = scaled || object->GetComponent<CanvasScaler>() != nullptr;
    if (!scaled && object->GetComponent<UIRect>()) unscaled.push_back(object->name);
    for (Transform* child : at.children()) CollectUnscaled(*child, scaled, unscaled);
}

/// Every screen of the build list once, loaded and stepped a frame, as `visit(entry, scene)`. The
/// levels share one HUD, so the first and last stand for them.
template <class Visit>
void ForEachShippedScreen(Visit visit) {
    PlayerPrefs::Use(PreferenceStore::OpenInMemory());
    HeadlessRunner runner;
    ASSERT_TRUE(runner.scenes().LoadBuildList());
    const int levels = SceneNumbering::LevelCount(runner.scenes().buildList());
    for (const BuildEntry& entry : runner.scenes().buildList().entries()) {
        if (SceneNumbering::IsLevel(entry.index, levels) && entry.index != SceneNumbering::FirstLevel && entry.index != levels) continue;
        ASSERT_TRUE(runner.scenes().LoadSceneImmediately(entry.index)) << entry.name;
        runner.Step();
        visit(entry, runner.scene());
    }
    PlayerPrefs::Use(nullptr);
}

// A button or a caption drawn at fixed pixels is a stamp on a large screen and crowds a small one:
// every screen's interface, demos included, sits under a scaled group.
TEST(ShippedScreens, EveryInterfaceRectScalesWithTheScreen) {
    ForEachShippedScreen([](const BuildEntry& entry, Scene& scene) {
        std::vector<std::string> unscaled;
        for (GameObject* root : scene.GetRootGameObjects()) CollectUnscaled(*root->transform(), false, unscaled);
        for (const std::string& name : unscaled) ADD_FAILURE() << entry.name << ": '" << name << "' keeps its pixel size on every screen";
    });
}

/// Names every light text under `at`, shown or hidden, that stands straight over the 3D world (no
/// image, a card or a button, above it) and has no outline to read against it.
bool Light(const Color& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b > 0.6f; }

void CollectBareTexts(Transform& at, bool onAnImage, std::vector<std::string>& bare) {
    GameObject* object = at.gameObject();
    if (const Text* text = object->GetComponent<Text>(); text && !onAnImage && !text->text.empty() && Light(text->color) && text->outlineColor.a <= 0.0f) {
        bare.push_back(object->name);
    }
    onAnImage = onAnImage || object->GetComponent<Image>() != nullptr;
    for (Transform* child : at.children()) CollectBareTexts(*child, onAnImage, bare);
}

// White type over a bright sky or a lit road is lost without its dark outline.
TEST(ShippedScreens, TextOverTheWorldHasAnOutline) {
    ForEachShippedScreen([](const BuildEntry& entry, Scene& scene) {
        std::vector<std::string> bare;
        for (GameObject* root : scene.GetRootGameObjects()) CollectBareTexts(*root->transform(), false, bare);
        for (const std::string& name : bare) ADD_FAILURE() << entry.name << ": '" << name << "' has no outline over the world";
    });
}

}  // namespace
