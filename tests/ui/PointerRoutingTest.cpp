/*
 * Checks which UI object a screen point hits and which pointer events its components then receive.
 * Raycast tests ask the UI system directly, while routing tests feed scripted touches or clicks
 * through the runner and compare the recorded events in order. The recorder writes to one list
 * shared by all its instances, so events on different objects keep their relative order. The
 * fixture empties that list before each test. Positions are in screen units with the origin at the
 * bottom left, and sizes extend around the centre.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/UITestScene.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/input/InputScript.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UIScript.h"
#include "platform/ui/UISystem.h"
#include "tests/support/TestTypes.h"

using namespace platform;

namespace {

/// Records every pointer event it receives, with the object it sits on.
class PointerRecorder : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler,
                        public IDragHandler, public IEndDragHandler {
    CURVED_COMPONENT(PointerRecorder, Behaviour)

    static std::vector<std::string>& log() {
        // A function-level static outlives each test's scene, so the fixture has to clear it or
        // events from one test would show up in the next.
        static std::vector<std::string> events;
        return events;
    }
    void Record(const std::string& what, const PointerEventData& data) {
        // An entry reads as event, object, pointer id, for example "down Button 0" for the first
        // finger.
        log().push_back(what + " " + gameObject()->name + " " + std::to_string(data.pointerId));
    }
    void OnPointerDown(const PointerEventData& d) override { Record("down", d); }
    void OnPointerUp(const PointerEventData& d) override { Record("up", d); }
    void OnPointerClick(const PointerEventData& d) override { Record("click", d); }
    void OnDrag(const PointerEventData& d) override { Record("drag", d); }
    void OnEndDrag(const PointerEventData& d) override { Record("enddrag", d); }
};

class PointerRouting : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestTypes<PointerRecorder>();
        PointerRecorder::log().clear();
    }
    std::vector<std::string>& log() { return PointerRecorder::log(); }
    HeadlessRunner runner;
};

TEST_F(PointerRouting, RaycastPicksTheTopMostInDrawOrder) {
    // Back covers 0 to 200 on both axes, Child 75 to 125, and Front x 130 to 170 by y 80 to 120.
    // The point (150, 100) is therefore in Front and Back, (100, 100) in Child and Back, and (20,
    // 20) in Back alone.
    GameObject* back = MakeImage("Back", {100, 100}, {200, 200});
    GameObject* child = MakeImage("Child", {100, 100}, {50, 50}, back);
    GameObject* front = MakeImage("Front", {150, 100}, {40, 40});
    runner.Step();
    EXPECT_EQ(UISystem::Raycast({150, 100}), front);   // later root drawn over earlier ones
    EXPECT_EQ(UISystem::Raycast({100, 100}), child);   // child drawn over its parent
    EXPECT_EQ(UISystem::Raycast({20, 20}), back);
    EXPECT_EQ(UISystem::Raycast({300, 300}), nullptr);
    // Clearing the flag takes the image out of hit testing while it stays active, and the hit
    // falls through to what lies below.
    front->GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(UISystem::Raycast({150, 100}), back);
    child->SetActive(false);
    EXPECT_EQ(UISystem::Raycast({100, 100}), back);
}

TEST_F(PointerRouting, RaycastFollowsRotationAndScale) {
    GameObject* bar = MakeImage("Bar", {500, 500}, {100, 10});
    runner.Step();
    EXPECT_EQ(UISystem::Raycast({540, 500}), bar);
    EXPECT_EQ(UISystem::Raycast({500, 540}), nullptr);
    // Unturned, the bar reaches x 450 to 550 but only y 495 to 505. A quarter turn swaps the two,
    // so the hit and the miss change places.
    bar->transform()->SetRotation(Quaternion::Euler({0, 0, 90}));
    EXPECT_EQ(UISystem::Raycast({540, 500}), nullptr);
    EXPECT_EQ(UISystem::Raycast({500, 540}), bar);
    bar->transform()->SetLocalScale({2, 1, 1});  // the turned bar is now 200 long on screen
    // The scale applies along the bar's own x axis, which now points up the screen, so it reaches
    // y 400 to 600. Before scaling it ended at 550 and this point would miss.
    EXPECT_EQ(UISystem::Raycast({500, 590}), bar);
}

TEST_F(PointerRouting, ALockImageOverAButtonTakesTheTap) {
    MakeImage("LevelButton", {100, 100}, {80, 80})->AddComponent<PointerRecorder>();
    GameObject* lock = MakeImage("Lock", {100, 100}, {80, 80});
    runner.Step();
    // Click reports that it found the object to tap, not that the object received the tap. It
    // returns true here although the lock on top takes the touch.
    ASSERT_TRUE(UIScript::Click("LevelButton"));
    runner.Step(3);
    EXPECT_TRUE(log().empty());
    lock->SetActive(false);
    UIScript::Click("LevelButton");
    runner.Step(3);
    // The scripted click comes with pointer id 1000, apart from the 0 and 1 used for the fingers
    // in the other tests.
    EXPECT_EQ(log(), (std::vector<std::string>{"down LevelButton 1000", "up LevelButton 1000", "click LevelButton 1000"}));
}

TEST_F(PointerRouting, EventsBubbleFromACaptionToItsButton) {
    GameObject* button = MakeImage("Button", {100, 100}, {80, 80});
    button->AddComponent<PointerRecorder>();
    // The icon lies over the button's centre and has no recorder, so the touch hits the icon first
    // and the event has to climb to the parent. The log names the button because that is where the
    // recorder sits.
    MakeImage("Icon", {100, 100}, {20, 20}, button);
    runner.Step();
    InputScript::BeginTouch(0, {100, 100});
    runner.Step();
    EXPECT_EQ(log(), std::vector<std::string>{"down Button 0"});
}

TEST_F(PointerRouting, NoClickWhenTheFingerLiftsElsewhereButTheUpStillArrives) {
    MakeImage("Button", {100, 100}, {80, 80})->AddComponent<PointerRecorder>();
    runner.Step();
    InputScript::BeginTouch(0, {100, 100});
    runner.Step();
    // The finger leaves the button, which spans 60 to 140, yet the drag and the up still go to the
    // object where the touch began. Only the click depends on where the finger lifts.
    InputScript::MoveTouch(0, {400, 400});
    runner.Step();
    InputScript::EndTouch(0);
    runner.Step();
    EXPECT_EQ(log(), (std::vector<std::string>{"down Button 0", "drag Button 0", "up Button 0", "enddrag Button 0"}));
}

TEST_F(PointerRouting, TwoFingersOnTwoControlsAtOnce) {
    MakeImage("Throttle", {1100, 100}, {100, 100})->AddComponent<PointerRecorder>();
    MakeImage("Wheel", {200, 150}, {200, 200})->AddComponent<PointerRecorder>();
    runner.Step();
    InputScript::BeginTouch(0, {1100, 100});
    runner.Step();
    InputScript::BeginTouch(1, {200, 200});
    runner.Step();
    // The finger moves but stays on the wheel, which spans x 100 to 300 and y 50 to 250. Lifting
    // there gives a click even after a drag, and the end of the drag is reported last.
    InputScript::MoveTouch(1, {250, 200});
    runner.Step();
    InputScript::EndTouch(1);
    runner.Step();
    InputScript::EndTouch(0);
    runner.Step();
    EXPECT_EQ(log(), (std::vector<std::string>{"down Throttle 0", "down Wheel 1", "drag Wheel 1", "up Wheel 1", "click Wheel 1",
                                               "enddrag Wheel 1",
                                               "up Throttle 0", "click Throttle 0"}));
}

TEST_F(PointerRouting, AnchorsPlaceRectanglesOnTheScreen) {
    GameObject* corner = MakeImage("Corner", {0, 0}, {10, 10});
    UIRect* rect = corner->GetComponent<UIRect>();
    rect->anchor = UIAnchor::TopRight;
    rect->anchoredPosition = {-50, -20};
    runner.Step();
    // The offset is added to the anchor's point on a 1280x720 screen. The top right corner gives
    // (1230, 700), and the middle of the bottom edge below gives (590, -20).
    EXPECT_EQ(corner->transform()->position(), Vector3(1280 - 50, 720 - 20, 0));
    rect->anchor = UIAnchor::Bottom;
    runner.Step();
    EXPECT_EQ(corner->transform()->position(), Vector3(640 - 50, -20, 0));
}

TEST_F(PointerRouting, ClickOnAMissingObjectReportsFalse) {
    runner.Step();
    EXPECT_FALSE(UIScript::Click("Nowhere"));
}

}  // namespace
