/*
 * Checks what immediate-mode GUI calls and retained UI images add to the overlay's draw list by
 * counting vertices. A probe component draws a label and a box in OnGUI and stores the size of the
 * list before and after each. The tests step the runner so that OnGUI runs, then read the probe's
 * numbers. A render system has to be added to the engine first.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <imgui.h>

#include "tests/support/UITestScene.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/render/Overlay.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/GUI.h"
#include "platform/ui/Text.h"
#include "tests/support/TestTypes.h"

using namespace platform;

namespace {

/// Draws one label and one box in OnGUI and notes how many vertices each added.
class GuiProbe : public Behaviour {
    CURVED_COMPONENT(GuiProbe, Behaviour)
    int labelVertices = -1;
    // Distance between the highest and lowest label vertex, so it follows the size of the drawn
    // glyphs and not the 40-high rectangle passed in.
    float labelHeight = 0.0f;
    int boxVertices = -1;
    // Size of the list when OnGUI starts, which makes it the count of everything drawn earlier in
    // the frame. It starts at -1, a value no real count can have, so a probe that never ran cannot
    // pass as one that drew nothing.
    int uiVerticesBefore = -1;
    void OnGUI() override {
        ImDrawList* list = Overlay::drawList();
        uiVerticesBefore = list->VtxBuffer.Size;
        GUI::Label({10, 10, 300, 40}, "Lap 2/3");
        labelVertices = list->VtxBuffer.Size - uiVerticesBefore;
        // Both start far outside the screen on the wrong side, so the first vertex replaces them.
        float top = 1e9f, bottom = -1e9f;
        for (int i = uiVerticesBefore; i < list->VtxBuffer.Size; ++i) {
            top = std::min(top, list->VtxBuffer[i].pos.y);
            bottom = std::max(bottom, list->VtxBuffer[i].pos.y);
        }
        labelHeight = bottom - top;
        const int beforeBox = list->VtxBuffer.Size;
        GUI::Box({10, 60, 200, 80}, "");
        boxVertices = list->VtxBuffer.Size - beforeBox;
    }
};

TEST(OverlayDrawing, LabelGrowsWithItsStylesFontSizeAndBoxIsOneQuad) {
    RegisterTestTypes<GuiProbe>();
    HeadlessRunner runner;
    runner.engine().GetOrAddSystem<RenderSystem>();
    auto* probe = GameObject::Create("Probe")->AddComponent<GuiProbe>();
    runner.Step();
    EXPECT_EQ(probe->labelVertices, 6 * 4);  // six visible glyphs; the space adds no quad
    EXPECT_EQ(probe->boxVertices, 4);
    const float smallHeight = probe->labelHeight;
    GUI::skin().label.fontSize = 42;
    runner.Step();
    // The skin is shared beyond this test, so the size goes back to 14 before the check. The
    // expected ratio is 42 / 14 = 3.
    GUI::skin().label.fontSize = 14;
    EXPECT_NEAR(probe->labelHeight / smallHeight, 3.0f, 0.05f);
}

TEST(OverlayDrawing, RetainedUiDrawsActiveGraphicsBeforeOnGui) {
    RegisterTestTypes<GuiProbe>();
    HeadlessRunner runner;
    runner.engine().GetOrAddSystem<RenderSystem>();
    auto* probe = GameObject::Create("Probe")->AddComponent<GuiProbe>();
    runner.Step();
    // The baseline is measured and not assumed to be zero. With the image disabled, the count must
    // return to exactly this number.
    const int empty = probe->uiVerticesBefore;
    GameObject* panel = MakeImage("Panel", {200, 200}, {100, 100});
    runner.Step();
    EXPECT_GT(probe->uiVerticesBefore, empty);
    panel->GetComponent<Image>()->SetEnabled(false);
    runner.Step();
    EXPECT_EQ(probe->uiVerticesBefore, empty);
}

}  // namespace
