/*
 * Checks how CanvasScaler resizes a group of UI elements as the screen changes, and what scale it
 * gives for degenerate input. The first test sets a screen size, steps the runner one frame, then
 * compares the group's scale with the screen position and width of an anchored child. An image
 * outside the group serves as the control. The second test calls ScaleFor directly and steps no
 * frames.
 */
#include <gtest/gtest.h>

#include "tests/support/UITestScene.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/display/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISystem.h"

using namespace platform;

namespace {

TEST(CanvasScaler, AGroupScalesWithTheShorterSideAndItsAnchoredChildrenKeepTheirCorners) {
    HeadlessRunner runner;
    UISystem::Current();
    GameObject* group = GameObject::Create("Group");
    group->AddComponent<CanvasScaler>();
    GameObject* pedal = MakeImage("Pedal", {0, 0}, {150, 240}, group);
    UIRect& rect = *pedal->GetComponent<UIRect>();
    rect.anchor = UIAnchor::BottomRight;
    rect.anchoredPosition = {-105, 150};
    rect.portraitOffset = {0, 300};
    GameObject* loose = MakeImage("Loose", {0, 0}, {100, 100});
    loose->GetComponent<UIRect>()->anchor = UIAnchor::TopLeft;
    loose->GetComponent<UIRect>()->anchoredPosition = {60, -60};

    struct Case {
        int width, height;
        float scale;
        Vector2 pedalCenter;
    };
    // The scale is the shorter side over 720, and offsets from the anchor shrink with it. At
    // 400x720 it is 400 / 720 = 0.556, so the pedal sits at x = 400 - 58.3 = 341.7 and y = (150 +
    // 300) * 0.556 = 250.
    const Case cases[] = {
        {1280, 720, 1.0f, {1175, 150}},
        {640, 360, 0.5f, {587.5f, 75}},
        {2560, 1440, 2.0f, {2350, 300}},
        {400, 720, 400.0f / 720.0f, {400 - 105 * 400.0f / 720.0f, 450 * 400.0f / 720.0f}},  // portrait: the offset is added
    };
    for (const Case& c : cases) {
        Screen::SetSize(c.width, c.height);
        runner.Step();
        EXPECT_FLOAT_EQ(group->transform()->localScale().x, c.scale) << c.width << "x" << c.height;
        const Vector2 center = rect.ScreenCenter();
        EXPECT_NEAR(center.x, c.pedalCenter.x, 1e-3f) << c.width << "x" << c.height;
        EXPECT_NEAR(center.y, c.pedalCenter.y, 1e-3f) << c.width << "x" << c.height;
        const auto corners = rect.ScreenCorners();
        EXPECT_NEAR(corners[2].x - corners[0].x, 150.0f * c.scale, 1e-3f);
        // Outside any group nothing scales.
        EXPECT_EQ(loose->GetComponent<UIRect>()->ScreenCenter(), Vector2(60.0f, static_cast<float>(c.height) - 60.0f));
    }
    // The size is set through a static call, so the last case's 400x720 would otherwise outlive
    // this test.
    Screen::SetSize(1280, 720);
}

TEST(CanvasScaler, ADegenerateReferenceOrScreenLeavesTheScaleAtOne) {
    HeadlessRunner runner;
    CanvasScaler& scaler = *GameObject::Create("Group")->AddComponent<CanvasScaler>();
    EXPECT_EQ(scaler.ScaleFor(0.0f, 720.0f), 1.0f);
    scaler.referenceShortSide = 0.0f;
    EXPECT_EQ(scaler.ScaleFor(1280.0f, 720.0f), 1.0f);
}

}  // namespace
