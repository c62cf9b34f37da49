/*
 * Plays the track editor as a user would, from the opening scene through its menu to fingers on
 * the ground and taps on buttons. Ground points are turned into pixels by the editor itself, the
 * touches are fed in frame by frame, and the result is read in two places: the draft, which holds
 * nodes and items, and the spline former, whose nodes and mesh must follow the draft. The draft
 * lives in a session shared by the whole process, so it is emptied around each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/editor/EditorSession.h"
#include "game/editor/TrackEditor.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/render/MeshFilter.h"
#include "platform/input/InputScript.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIScript.h"
#include "splines/former/SplineFormer.h"
#include "tests/support/SettledScreen.h"

using namespace platform;

namespace {

/// The shipped editor screen, driven by fingers on its ground and taps on its buttons.
class TrackEditorFlow : public ::testing::Test {
protected:
    // The order matters: the store and the empty session must be in place before a scene loads. A
    // press counts only once the screen accepts input, so the setup waits for that before the
    // first click and again after the editor appears.
    void SetUp() override {
        PlayerPrefs::Use(PreferenceStore::OpenInMemory());
        EditorSession::Current() = {};
        ASSERT_TRUE(runner_.scenes().LoadBuildList());
        ASSERT_TRUE(runner_.scenes().LoadSceneImmediately(0));
        ASSERT_TRUE(RunUntilTheScreenTakesPresses(runner_));
        ASSERT_TRUE(UIScript::Click("Extras"));
        runner_.Step(3);
        ASSERT_TRUE(UIScript::Click("Track Editor"));
        ASSERT_TRUE(runner_.RunUntil([&] { return editor() != nullptr; }, 5.0f)) << "the editor opens from EXTRAS";
        ASSERT_TRUE(RunUntilTheScreenTakesPresses(runner_));
    }
    void TearDown() override {
        EditorSession::Current() = {};
        PlayerPrefs::Use(nullptr);
    }

    // Looked up anew on each call, because the object disappears with its scene; null means that
    // the editor is not open, which tests wait on.
    TrackEditor* editor() { return runner_.scene().FindObjectOfType<TrackEditor>(); }
    SplineFormer* road() { return runner_.scene().FindObjectOfType<SplineFormer>(); }
    size_t RoadVertices() {
        MeshFilter* filter = road()->gameObject()->GetComponent<MeshFilter>();
        return filter && filter->sharedMesh ? filter->sharedMesh->vertices().size() : 0;
    }
    /// The lofted road's furthest reach along z, read from its mesh.
    float RoadReachZ() {
        // Takes z as stored in the mesh, without the object's transform. With no mesh the result
        // stays at -1e9, so a check for a minimum reach fails instead of passing by accident.
        MeshFilter* filter = road()->gameObject()->GetComponent<MeshFilter>();
        float reach = -1e9f;
        if (filter && filter->sharedMesh) {
            for (const Vector3& v : filter->sharedMesh->vertices()) reach = std::max(reach, v.z);
        }
        return reach;
    }
    Vector2 Pixel(Vector3 ground) { return editor()->PixelOf(ground); }
    // The finger goes down and up in separate frames, so the editor sees both. A failed ASSERT in
    // this helper or in Press leaves only the helper; the test goes on and fails at its own
    // checks.
    void Tap(Vector2 pixel, int finger = 1) {
        ASSERT_TRUE(RunUntilTheScreenTakesPresses(runner_));
        InputScript::BeginTouch(finger, pixel);
        runner_.Step();
        InputScript::EndTouch(finger);
        runner_.Step(2);
    }
    void Press(const std::string& button) {
        ASSERT_TRUE(RunUntilTheScreenTakesPresses(runner_));
        ASSERT_TRUE(UIScript::Click(button)) << button;
        runner_.Step(3);
    }
    // A missing object gives a readable text for the failure message, but an object that exists
    // must carry a Text.
    std::string Shown(const std::string& name) {
        GameObject* object = runner_.scene().Find(name);
        return object ? object->GetComponent<Text>()->text : "(missing)";
    }

    HeadlessRunner runner_;
};

TEST_F(TrackEditorFlow, TapsOnTheGroundLayARoadThatIsLoftedAlongTheNodes) {
    EXPECT_EQ(RoadVertices(), 0u) << "an empty draft lofts nothing";
    const std::vector<Vector3> spots{{-40, 0, -30}, {-10, 0, -20}, {20, 0, -25}, {40, 0, 0}, {20, 0, 25}, {-10, 0, 30}};
    for (const Vector3& spot : spots) Tap(Pixel(spot));
    ASSERT_EQ(editor()->draft().nodes.size(), spots.size());
    for (size_t i = 0; i < spots.size(); ++i) {
        EXPECT_NEAR(editor()->draft().nodes[i].x, spots[i].x, 0.5f) << i;
        EXPECT_NEAR(editor()->draft().nodes[i].z, spots[i].z, 0.5f) << i;
    }
    EXPECT_EQ(road()->Nodes.size(), spots.size());
    EXPECT_GT(RoadVertices(), 0u);
    // The straight lines between the six spots add up to about 156 units, so a road that left out
    // a stretch of some 30 units would fall below 150.
    EXPECT_GT(road()->SplineLength(), 150.0f);
    EXPECT_EQ(Shown("Status").rfind("6 nodes", 0), 0u) << Shown("Status");
}

// The middle node moves from z = 0 to z = 30 in six equal pixel steps. The straight road is 80
// long; at the end its two halves measure at least 50 each, so the length must have grown by about
// 20, well over the 10 asked for. The checks while the finger is down show that lofting does not
// wait for the release.
TEST_F(TrackEditorFlow, DraggingANodeReloftsTheRoadWhileTheFingerMoves) {
    for (const Vector3& spot : std::vector<Vector3>{{-40, 0, 0}, {0, 0, 0}, {40, 0, 0}}) Tap(Pixel(spot));
    ASSERT_EQ(editor()->draft().nodes.size(), 3u);
    const float before = road()->SplineLength();
    const Vector2 from = Pixel({0, 0, 0});
    const Vector2 to = Pixel({0, 0, 30});
    InputScript::BeginTouch(1, from);
    runner_.Step();
    std::vector<float> lengths;
    std::vector<float> reaches;
    for (int step = 1; step <= 6; ++step) {
        InputScript::MoveTouch(1, from + (to - from) * (static_cast<float>(step) / 6.0f));
        runner_.Step();
        lengths.push_back(road()->SplineLength());
        reaches.push_back(RoadReachZ());
    }
    // Still held: the spline and its lofted mesh have followed the finger at every step.
    for (size_t i = 1; i < lengths.size(); ++i) {
        EXPECT_GT(lengths[i], lengths[i - 1]) << i;
        EXPECT_GT(reaches[i], reaches[i - 1]) << i;
    }
    EXPECT_GT(reaches.back(), 25.0f) << "the mesh reaches the dragged node";
    EXPECT_GT(lengths.back(), before + 10.0f);
    InputScript::EndTouch(1);
    runner_.Step(2);
    ASSERT_EQ(editor()->draft().nodes.size(), 3u) << "a drag moves the node, it adds none";
    EXPECT_NEAR(editor()->draft().nodes[1].z, 30.0f, 0.5f);
    EXPECT_NEAR(road()->Nodes[1]->transform()->position().z, 30.0f, 0.5f);

    Press("Undo");
    EXPECT_NEAR(editor()->draft().nodes[1].z, 0.0f, 0.01f) << "one undo takes back the whole drag";
    EXPECT_NEAR(road()->SplineLength(), before, 0.01f);
    Press("Redo");
    EXPECT_NEAR(editor()->draft().nodes[1].z, 30.0f, 0.5f);
}

// The handle lies midway between the two nodes, at x = 0. Dragging it must insert the new node at
// index 1, between its neighbours, and not append it, so the old end moves from index 1 to index
// 2.
TEST_F(TrackEditorFlow, DraggingAStretchsHandleBendsItWithANewNode) {
    for (const Vector3& spot : std::vector<Vector3>{{-40, 0, 0}, {40, 0, 0}}) Tap(Pixel(spot));
    const Vector2 handle = Pixel({0, 0, 0});
    const Vector2 to = Pixel({0, 0, -25});
    InputScript::BeginTouch(1, handle);
    runner_.Step();
    for (int step = 1; step <= 4; ++step) {
        InputScript::MoveTouch(1, handle + (to - handle) * (static_cast<float>(step) / 4.0f));
        runner_.Step();
    }
    InputScript::EndTouch(1);
    runner_.Step(2);
    ASSERT_EQ(editor()->draft().nodes.size(), 3u);
    EXPECT_NEAR(editor()->draft().nodes[1].x, 0.0f, 0.5f);
    EXPECT_NEAR(editor()->draft().nodes[1].z, -25.0f, 0.5f);
    EXPECT_NEAR(editor()->draft().nodes[2].x, 40.0f, 0.5f) << "the end node stays the end";
}

TEST_F(TrackEditorFlow, ANodeGoesByLongPressOrByDeleteAndComesBackByUndo) {
    for (const Vector3& spot : std::vector<Vector3>{{-40, 0, 0}, {0, 0, 10}, {40, 0, 0}, {60, 0, 20}}) Tap(Pixel(spot));
    ASSERT_EQ(editor()->draft().nodes.size(), 4u);
    InputScript::BeginTouch(1, Pixel({0, 0, 10}));
    // The finger stays still for longer than the limit, so the press cannot end just short of it.
    // Afterwards the nodes lie at x = -40, 40 and 60, which puts 40 at index 1.
    runner_.RunFor(TrackEditor::kLongPress + 0.2f);
    InputScript::EndTouch(1);
    runner_.Step(2);
    ASSERT_EQ(editor()->draft().nodes.size(), 3u) << "the long press took the node away";
    EXPECT_NEAR(editor()->draft().nodes[1].x, 40.0f, 0.5f);
    EXPECT_EQ(road()->Nodes.size(), 3u);

    Tap(Pixel({-40, 0, 0}));  // picks the first node
    EXPECT_EQ(editor()->selected(), 0);
    Press("Delete");
    ASSERT_EQ(editor()->draft().nodes.size(), 2u);
    EXPECT_NEAR(editor()->draft().nodes[0].x, 40.0f, 0.5f);
    // The long press and the Delete button are separate steps in the history, so two undos are
    // needed to get from two nodes back to four.
    Press("Undo");
    Press("Undo");
    EXPECT_EQ(editor()->draft().nodes.size(), 4u);
    EXPECT_EQ(road()->Nodes.size(), 4u);
}

TEST_F(TrackEditorFlow, ThePalettePutsItemsOnTheRoadAndRefusesThemOffIt) {
    for (const Vector3& spot : std::vector<Vector3>{{-60, 0, 0}, {0, 0, 0}, {60, 0, 0}}) Tap(Pixel(spot));
    struct Case {
        const char* tool;
        TrackItemKind kind;
        Vector3 tap;
    };
    const std::vector<Case> cases{{"Coin Tool", TrackItemKind::Coin, {-30, 0, 1.5f}},
                                  {"Barrier Tool", TrackItemKind::Barrier, {10, 0, -1}},
                                  {"Ramp Tool", TrackItemKind::Ramp, {30, 0, 2}}};
    for (const Case& each : cases) {
        Press(each.tool);
        // Counted again for each tool, because items from earlier tools stay in the draft. The tap
        // at z = -40 is far from the road along z = 0 and must leave the count unchanged.
        const size_t before = editor()->draft().items.size();
        Tap(Pixel(each.tap));
        ASSERT_EQ(editor()->draft().items.size(), before + 1) << each.tool;
        const TrackItem& item = editor()->draft().items.back();
        EXPECT_EQ(item.kind, each.kind) << each.tool;
        EXPECT_NEAR(item.position.x, each.tap.x, 1.0f) << each.tool;
        EXPECT_LT(std::abs(item.position.z), 4.5f) << each.tool << ": on the road";
        Tap(Pixel({each.tap.x, 0, -40}));
        EXPECT_EQ(editor()->draft().items.size(), before + 1) << each.tool << ": nothing off the road";
        EXPECT_EQ(Shown("Status"), "Put items on the road");
    }
    EXPECT_EQ(editor()->draft().nodes.size(), 3u) << "palette taps add no nodes";
}

TEST_F(TrackEditorFlow, TheDraftOutlivesALeaveAndAComeBack) {
    for (const Vector3& spot : std::vector<Vector3>{{-40, 0, 0}, {0, 0, 10}, {40, 0, 0}}) Tap(Pixel(spot));
    Press("Theme");
    // A copy is needed, as the editor it comes from is destroyed on leaving. The theme is changed
    // first, so the later comparison covers more than the nodes.
    const TrackDraft drawn = editor()->draft();
    EXPECT_EQ(drawn.theme, "desert");
    Press("Back");
    ASSERT_TRUE(runner_.RunUntil([&] { return editor() == nullptr; }, 3.0f));
    ASSERT_TRUE(RunUntilTheScreenTakesPresses(runner_));
    ASSERT_TRUE(UIScript::Click("Extras"));
    runner_.Step(3);
    ASSERT_TRUE(UIScript::Click("Track Editor"));
    ASSERT_TRUE(runner_.RunUntil([&] { return editor() != nullptr; }, 5.0f));
    ASSERT_TRUE(RunUntilTheScreenTakesPresses(runner_));
    EXPECT_EQ(editor()->draft(), drawn);
    EXPECT_EQ(road()->Nodes.size(), 3u);
    EXPECT_GT(RoadVertices(), 0u);
}

}  // namespace
