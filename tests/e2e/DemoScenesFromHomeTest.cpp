/*
 * Goes from the home screen into each demo scene and back twice, first by the on-screen Home
 * button and then by Esc. The fixture starts every case on a loaded home scene with its own
 * in-memory preferences. From there the test alternates input with ReachScene, which steps frames
 * until the scene's name matches, since the next click needs the new scene's buttons to exist.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/app/HeadlessRunner.h"
#include "platform/input/InputScript.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/UIScript.h"

using namespace platform;

namespace {

// The toolkit's demo scenes, reached from the home screen's buttons and left again.
class DemoScenesFromHome : public ::testing::Test {
protected:
    DemoScenesFromHome() {
        // The home menu records the chosen scene in the saved progress.
        PlayerPrefs::Use(PreferenceStore::OpenInMemory());
        // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros return from the function
        // and cannot be used in a constructor.
        EXPECT_TRUE(runner_.scenes().LoadBuildList());
        EXPECT_TRUE(runner_.scenes().LoadSceneImmediately(0));
        runner_.Step();
    }

    // The store is global, so it is dropped here to keep one case's progress out of the next. This
    // body runs before the runner member is destroyed.
    ~DemoScenesFromHome() override { PlayerPrefs::Use(nullptr); }

    bool ReachScene(const std::string& name, float seconds = 10.0f) {
        return runner_.RunUntil([&] { return runner_.scene().name() == name; }, seconds);
    }

    HeadlessRunner runner_;
};

struct DemoCase {
    // Kept apart from the scene name because the two can differ: the button "Riders" opens "Riders
    // and Followers".
    const char* button;  // on the home screen
    const char* scene;
};

void PrintTo(const DemoCase& c, std::ostream* os) { *os << c.scene; }

class HomeToDemo : public DemoScenesFromHome, public ::testing::WithParamInterface<DemoCase> {};

TEST_P(HomeToDemo, OpensFromItsHomeButtonAndComesBackByButtonAndByEsc) {
    const DemoCase c = GetParam();
    ASSERT_TRUE(UIScript::Click(c.button));
    ASSERT_TRUE(ReachScene(c.scene, 10.0f)) << "the home button opens " << c.scene;
    runner_.Step(5);
    ASSERT_TRUE(UIScript::Click("Home"));
    ASSERT_TRUE(ReachScene("Home")) << "the on-screen Home button";
    runner_.Step(2);  // the menu lays itself out in its first frame
    ASSERT_TRUE(UIScript::Click(c.button));
    ASSERT_TRUE(ReachScene(c.scene, 10.0f));
    runner_.Step(5);
    // The key is held across one step so that a frame runs with it down, then released so that it
    // does not stay pressed.
    InputScript::PressKey(KeyCode::Escape);
    runner_.Step();
    InputScript::ReleaseKey(KeyCode::Escape);
    EXPECT_TRUE(ReachScene("Home")) << "Esc";
}

INSTANTIATE_TEST_SUITE_P(Table, HomeToDemo,
                         ::testing::Values(DemoCase{"Kart Race", "Kart Race"}, DemoCase{"Riders", "Riders and Followers"},
                                           DemoCase{"Path Viewer", "Projection Viewer"}),
                         [](const auto& info) {
                             std::string name = info.param.button;
                             // GoogleTest allows no spaces in a parameter name, so "Kart Race"
                             // becomes KartRace.
                             std::erase(name, ' ');
                             return name;
                         });

}  // namespace
