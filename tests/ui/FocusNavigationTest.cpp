/*
 * Drives keyboard and gamepad focus over a small grid of buttons and checks where the focus lands
 * and which buttons get pressed. The scene is built as JSON text and loaded afresh for each test.
 * Simulated keys then go through the runner frame by frame, and the UI system is asked which
 * object has the focus. Presses travel from a button's onClick entry to the log object, which
 * keeps the button names in order for the tests to compare.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/app/HeadlessRunner.h"
#include "platform/display/Screen.h"
#include "platform/input/InputScript.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIScript.h"
#include "platform/ui/UISystem.h"
#include "tests/support/TestTypes.h"

using namespace platform;

namespace {

/// Counts the presses of each button, by the name the button passes.
class PressLog : public Behaviour {
    CURVED_COMPONENT(PressLog, Behaviour)
    static void Bind(TypeBinder<PressLog>& b) { b.Method("Hit", &PressLog::Hit); }
    void Hit(std::string name) { pressed.push_back(std::move(name)); }
    std::vector<std::string> pressed;
};

// The button passes its own name as the onClick argument, which is how the log tells presses
// apart. The extra fields are spliced in just before "onClick", so a non-empty value must end with
// a comma, as in "focusable": false, or the JSON will not parse.
std::string ButtonAt(const std::string& name, int x, int y, const std::string& extraFields = "") {
    return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) + ", " + std::to_string(y) +
           R"(, 0], "components": [{"type": "UIRect", "fields": {"size": [160, 80]}}, {"type": "Image"},
              {"type": "Button", "fields": {)" + extraFields + R"("onClick": [{"target": "log", "method": "Hit", "argument": ")" + name +
           R"("}]}}]})";
}

// Two rows of three on a 1280x720 screen; C lies under a sheet, G does not take the focus, and a
// closed page (with its own button) waits to open over everything.
std::string Scene() {
    // The sheet spans x 830 to 1130 and y 400 to 600, which hides all of C (900 to 1060 by 460 to
    // 540). It comes after C in the list, and the page comes last, so each is drawn over what it
    // has to cover.
    return R"({"objects": [{"id": "log", "name": "Log", "components": [{"type": "PressLog"}]},)" + ButtonAt("A", 300, 500) + "," +
           ButtonAt("B", 640, 500) + "," + ButtonAt("C", 980, 500) + "," + ButtonAt("D", 300, 200) + "," + ButtonAt("E", 640, 200) + "," +
           ButtonAt("F", 980, 200) + "," + ButtonAt("G", 640, 350, R"("focusable": false, )") + "," +
           R"({"name": "Sheet", "position": [980, 500, 0], "components": [{"type": "UIRect", "fields": {"size": [300, 200]}}, {"type": "Image"}]},
              {"name": "Page", "active": false, "position": [640, 360, 0], "components": [{"type": "UIRect", "fields": {"size": [1280, 720]}}, {"type": "Image"}],
               "children": [)" +
           ButtonAt("Page Close", 640, 360) + "]}]}";
}

class FocusNavigation : public ::testing::Test {
protected:
    // The scene data names PressLog by its type, so the type is registered before the scene is
    // loaded. The step after loading gives the UI a frame before a test sends its first key.
    void SetUp() override {
        RegisterTestTypes<PressLog>();
        Screen::SetSize(1280, 720);
        ASSERT_TRUE(runner.scenes().RunSceneData(nlohmann::json::parse(Scene()), "focus grid"));
        runner.Step();
    }
    // Holds the key for one frame and then runs one frame with it up. Without the second frame,
    // two calls in a row with the same key, such as Down then Down, would not be two separate
    // presses.
    void Key(KeyCode key) {
        InputScript::PressKey(key);
        runner.Step();
        InputScript::ReleaseKey(key);
        runner.Step();
    }
    // Gives "-" when nothing has the focus, so a test can compare that state like any button name.
    std::string Focused() {
        GameObject* object = UISystem::Current()->focus().focused();
        return object ? object->name : "-";
    }
    // The page starts closed, and finding by name sees only active objects.
    GameObject& Page() {
        for (const auto& object : runner.scene().objects()) {
            if (object->name == "Page") return *object;
        }
        // Throwing ends the test with a clear message if the scene text no longer holds the page,
        // as there is no object to return a reference to.
        throw std::logic_error("no page in the scene");
    }
    std::vector<std::string>& Pressed() { return GameObject::Find("Log")->GetComponent<PressLog>()->pressed; }

    HeadlessRunner runner;
};

// The first key shows the focus on the first button in reading order; each next one moves it to
// the nearest button that way, keyboard arrows and the d-pad alike; nothing that way leaves it.
TEST_F(FocusNavigation, ArrowsAndTheDpadMoveTowardTheNearestButtonThatWay) {
    EXPECT_EQ(Focused(), "-") << "no focus until a key asks for it";
    // Each entry is a key and the button focused after it, starting from wherever the entry before
    // ended. The first Down only shows the focus on A, the second moves to D, and the third finds
    // nothing lower and stays. Right from B reaches F, in the row below, because C is covered.
    const std::pair<KeyCode, const char*> steps[] = {
        {KeyCode::DownArrow, "A"}, {KeyCode::DownArrow, "D"}, {KeyCode::DownArrow, "D"}, {KeyCode::PadRight, "E"},
        {KeyCode::RightArrow, "F"}, {KeyCode::PadUp, "B"},    {KeyCode::LeftArrow, "A"}, {KeyCode::UpArrow, "A"},
        {KeyCode::PadRight, "B"},  {KeyCode::PadRight, "F"},  {KeyCode::PadLeft, "E"},   {KeyCode::PadLeft, "D"},
        {KeyCode::PadUp, "A"},
    };
    int step = 0;
    for (const auto& [key, expected] : steps) {
        Key(key);
        EXPECT_EQ(Focused(), expected) << "step " << ++step;
    }
    EXPECT_TRUE(Pressed().empty()) << "moving presses nothing";
}

TEST_F(FocusNavigation, TabStepsInReadingOrderPastCoveredAndUnfocusableButtons) {
    Key(KeyCode::Tab);
    // The first Tab has already shown the focus on A, so the five more in the loop give six names,
    // the last of them after the wrap.
    std::vector<std::string> order{Focused()};
    for (int i = 0; i < 5; ++i) {
        Key(KeyCode::Tab);
        order.push_back(Focused());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"A", "B", "D", "E", "F", "A"})) << "C is under the sheet, G keeps out, the end wraps";
    // Shift stays down across the whole Tab press and is let go only afterwards. The focus stands
    // on A at this point, so a step back also proves the wrap from the first button to the last.
    InputScript::PressKey(KeyCode::LeftShift);
    Key(KeyCode::Tab);
    EXPECT_EQ(Focused(), "F") << "Shift+Tab steps back";
    InputScript::ReleaseKey(KeyCode::LeftShift);
}

TEST_F(FocusNavigation, EnterAndPadAPressTheFocusedButtonOnly) {
    Key(KeyCode::Return);
    EXPECT_TRUE(Pressed().empty()) << "the first key only shows the focus";
    Key(KeyCode::Return);
    // A has been pressed by now. The arrow moves the focus to B without pressing it, so the pad
    // button adds B as the second and last entry.
    Key(KeyCode::RightArrow);
    Key(KeyCode::PadA);
    EXPECT_EQ(Pressed(), (std::vector<std::string>{"A", "B"}));
    // B still has the focus from the pad press, so turning it off here tests losing the focus
    // while holding it. The change shows after the next frame.
    GameObject::Find("B")->GetComponent<Button>()->interactable = false;
    runner.Step();
    EXPECT_NE(Focused(), "B") << "a button that cannot be pressed gives up the focus";
}

TEST_F(FocusNavigation, APageOverTheScreenKeepsTheFocusOnItselfAndATouchHidesIt) {
    Key(KeyCode::DownArrow);
    ASSERT_EQ(Focused(), "A");
    // The page fills the 1280x720 screen, so its own button is the one button left uncovered. That
    // is why the arrow and the Tab below have nowhere else to go.
    Page().SetActive(true);
    runner.Step();
    EXPECT_EQ(Focused(), "Page Close") << "the page that opened takes the focus, the covered screen loses it";
    Key(KeyCode::LeftArrow);
    Key(KeyCode::Tab);
    EXPECT_EQ(Focused(), "Page Close");
    Page().SetActive(false);
    runner.Step();
    EXPECT_EQ(Focused(), "A") << "closed again, the screen below takes it back";

    ASSERT_TRUE(UIScript::Click("E"));
    // The scripted tap needs a few frames to play out its touch and release before the log is
    // read.
    runner.Step(3);
    EXPECT_EQ(Pressed(), (std::vector<std::string>{"E"}));
    EXPECT_EQ(Focused(), "-") << "a finger on the screen hides the focus";
    Key(KeyCode::Tab);
    EXPECT_EQ(Focused(), "A") << "until the next key";
}

}  // namespace
