/*
 * Steps a headless engine with a render system and records what runs while the ImGui frame is
 * open. Overlay passes and the GuiNote component write to the one list behind Calls, so its order
 * shows the order of the frame: passes by rising order number, then OnGUI. The last test draws
 * text from inside a pass, since the ImGui state it reads belongs to the open frame.
 */
#include <gtest/gtest.h>
#include <imgui.h>

#include <string>
#include <vector>

#include "platform/app/HeadlessRunner.h"
#include "platform/render/Overlay.h"
#include "platform/render/RenderSystem.h"
#include "platform/display/Screen.h"
#include "tests/support/TestTypes.h"

using namespace platform;

namespace {

// Static, so the component and the passes reach the same list; it outlives a test, which is why
// SetUp clears it.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

class GuiNote : public Behaviour {
    CURVED_COMPONENT(GuiNote, Behaviour)
    void OnGUI() override { Calls().push_back(Overlay::inFrame() ? "OnGUI in frame" : "OnGUI outside"); }
};

class OverlayFrame : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestTypes<GuiNote>();
        Calls().clear();
        runner.engine().AddSystem<RenderSystem>();
    }
    // Passes are registered with Overlay and not with the runner, so one left behind could run in
    // a later test, and the one that writes to local variables would then write to variables long
    // gone.
    void TearDown() override {
        for (int id : passes) Overlay::RemovePass(id);
    }
    void AddPass(int order, const std::string& label) {
        passes.push_back(Overlay::AddPass(order, [label] { Calls().push_back(label); }));
    }
    HeadlessRunner runner;
    std::vector<int> passes;
};

TEST_F(OverlayFrame, PassesRunInOrderInsideTheImGuiFrameBeforeOnGui) {
    GameObject::Create("Gui")->AddComponent<GuiNote>();
    AddPass(10, "late pass");
    AddPass(-5, "early pass");
    // Same order number as "late pass", so the one added first runs first.
    AddPass(10, "second late pass");
    EXPECT_FALSE(Overlay::inFrame());
    runner.Step();
    const std::vector<std::string> expected = {"early pass", "late pass", "second late pass", "OnGUI in frame"};
    EXPECT_EQ(Calls(), expected);
    EXPECT_FALSE(Overlay::inFrame()) << "ImGui::Render closed the frame";
}

TEST_F(OverlayFrame, RemovedPassesStopRunning) {
    AddPass(0, "kept");
    // Kept out of `passes`, as the test removes it itself.
    const int removed = Overlay::AddPass(1, [] { Calls().push_back("removed"); });
    runner.Step();
    Overlay::RemovePass(removed);
    runner.Step();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"kept", "removed", "kept"}));
}

TEST_F(OverlayFrame, HeadlessFrameHasTheScreenSizeTheUiFontAndWorkingDrawLists) {
    Screen::SetSize(800, 480);
    int glyphVertices = -1;
    float fontSize = 0;
    ImVec2 display;
    passes.push_back(Overlay::AddPass(0, [&] {
        display = ImGui::GetIO().DisplaySize;
        fontSize = Overlay::fontPixelSize();
        ImDrawList* list = Overlay::drawList();
        // Only the growth is counted, because the list may already hold other vertices.
        const int before = list->VtxBuffer.Size;
        list->AddText(Overlay::font(), fontSize, {10, 10}, IM_COL32_WHITE, "Lap 3");
        glyphVertices = list->VtxBuffer.Size - before;
    }));
    runner.Step();
    // Changed after the frame: the recorded display size stays 800 × 480, while ToImGuiY below
    // flips with the new height, 720 - 100 = 620.
    Screen::SetSize(1280, 720);
    EXPECT_EQ(display.x, 800.0f);
    EXPECT_EQ(display.y, 480.0f);
    EXPECT_EQ(fontSize, 22.0f);
    // The space in "Lap 3" draws nothing, which leaves L, a, p and 3.
    EXPECT_EQ(glyphVertices, 4 * 4) << "four visible glyphs, one quad each";
    EXPECT_EQ(Overlay::ToImGuiY(100.0f), 620.0f);
}

}  // namespace
