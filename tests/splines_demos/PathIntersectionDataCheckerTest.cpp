/*
 * Headless frames drive a marker that projects itself onto a path, and the checks read back what
 * it computed, drew and where it moved. The fixture starts the engine, then a helper builds an
 * open path and a marker wired to it before the first frame. A test sets the camera or mouse if it
 * needs them, steps the runner and inspects the marker's record, line, debug rays, guides or
 * overlay box. Order matters within a frame: the marker projects first and follows the mouse
 * afterwards, so its record lags a move by one frame. A second fixture runs the engine in edit
 * mode.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <imgui.h>

#include "DemoPaths.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/display/Screen.h"
#include "platform/input/InputScript.h"
#include "platform/render/Camera.h"
#include "platform/render/Debug.h"
#include "platform/render/Gizmos.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Overlay.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/TypeBinder.h"
#include "platform/ui/GUI.h"
#include "splines/demos/PathIntersectionDataChecker.h"
#include "tests/support/TestTypes.h"

using platform::Color;
using platform::Vector3;
using namespace Curvato::Demos::Scripts;

namespace {

// Two legs of 10 along x, so a marker's x is its path distance and its z its offset: (12, 0, 3)
// has its foot at (12, 0, 0), 2 past waypoint 1.
const std::vector<Vector3> kStraight{{0, 0, 0}, {10, 0, 0}, {20, 0, 0}};

// Notes, in the GUI pass after the marker's, the box the marker drew and the text it measured.
class BoxProbe : public platform::Behaviour {
    CURVED_COMPONENT(BoxProbe, platform::Behaviour)

public:
    // Must be set before the first GUI pass, since OnGUI dereferences it unchecked.
    PathIntersectionDataChecker* marker = nullptr;
    // Index of the marker's first vertex in the shared draw list, refreshed by CountProbe earlier
    // in the same pass.
    int verticesBefore = 0;
    ImVec2 boxMin{}, boxMax{};
    platform::Vector2 textSize;
    void OnGUI() override {
        // The marker drew its box (one quad) first, then the label, at the end of the list.
        ImDrawList* list = platform::Overlay::drawList();
        textSize = platform::GUI::skin().label.CalcSize(marker->Data().ToString());
        // A quad's vertices go round its corners, so the first and the one two further on are
        // opposite corners: its minimum and maximum.
        boxMin = list->VtxBuffer[verticesBefore].pos;
        boxMax = list->VtxBuffer[verticesBefore + 2].pos;
    }
};

// Notes how many overlay vertices exist before the marker's GUI pass.
class CountProbe : public platform::Behaviour {
    CURVED_COMPONENT(CountProbe, platform::Behaviour)

public:
    BoxProbe* box = nullptr;
    void OnGUI() override { box->verticesBefore = platform::Overlay::drawList()->VtxBuffer.Size; }
};

class CheckerTest : public ::testing::Test {
protected:
    explicit CheckerTest(bool playing = true) : runner_(platform::EngineOptions{playing}) {}

    // Path and material are assigned here, before the test's first Step, so the marker's first
    // frame already has both.
    PathIntersectionDataChecker* MakeMarker(Vector3 position) {
        road_ = MakePath(kStraight, false, "Road");
        auto* marker = platform::GameObject::Create("Marker")->AddComponent<PathIntersectionDataChecker>();
        marker->_splineFormer = road_;
        marker->_lineMaterial = std::make_shared<platform::Material>("red line");
        marker->transform()->SetPosition(position);
        return marker;
    }

    // A camera 30 above the middle of the path, looking straight down.
    platform::Camera* MakeCamera(Vector3 euler = {90, 0, 0}) {
        platform::GameObject* object = platform::GameObject::Create("Main Camera");
        object->tag = "MainCamera";
        object->transform()->SetPosition({10, 30, 0});
        object->transform()->SetEulerAngles(euler);
        return object->AddComponent<platform::Camera>();
    }

    platform::HeadlessRunner runner_;
    // Kept as a plain pointer; the fixture never deletes it.
    SplineFormer* road_ = nullptr;
};

TEST_F(CheckerTest, ProjectsTheMarkerAndPrintsTheRecord) {
    PathIntersectionDataChecker* marker = MakeMarker({12, 0, 3});
    runner_.Step();
    EXPECT_EQ(marker->ClosestPoint(), Vector3(12, 0, 0));
    // Path distance is 10 for the first leg plus 2 on the second. Projection is measured from
    // waypoint 1, VectorToPath runs from the marker to its foot, and PathDirection is the whole
    // leg, not a unit vector.
    EXPECT_EQ(marker->Data().ToString(),
              "Waypoints:{1;2}\nClosestWaypoint:1\nPathDistance:12.00\nDistanceToPath:3.00\n"
              "Projection:(2.00, 0.00, 0.00)\nVectorToPath:(0.00, 0.00, -3.00)\nPathDirection:(10.00, 0.00, 0.00)");
}

TEST_F(CheckerTest, DrawsARedLineFromTheMarkerToThePath) {
    PathIntersectionDataChecker* marker = MakeMarker({12, 0, 3});
    runner_.Step();
    platform::LineRenderer* line = marker->GetComponent<platform::LineRenderer>();
    ASSERT_TRUE(line);
    EXPECT_EQ(marker->LineRenderer(), line);
    // The points are relative to the marker: the first is the marker itself, the second foot minus
    // marker, (12, 0, 0) - (12, 0, 3) = (0, 0, -3).
    EXPECT_FALSE(line->useWorldSpace);
    EXPECT_EQ(line->startColor, Color(1, 0, 0, 1));
    EXPECT_EQ(line->endColor, Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(line->startWidth, 0.1f);
    EXPECT_FLOAT_EQ(line->endWidth, 0.1f);
    ASSERT_TRUE(line->sharedMaterial());
    // The line must draw with a copy, so changes to it do not reach the material assigned to the
    // marker; the copy keeps the name.
    EXPECT_NE(line->sharedMaterial(), marker->_lineMaterial);
    EXPECT_EQ(line->sharedMaterial()->name, "red line");
    ASSERT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->GetPosition(0), Vector3::zero());
    EXPECT_EQ(line->GetPosition(1), Vector3(0, 0, -3));
    EXPECT_EQ(line->WorldPositions().back(), Vector3(12, 0, 0)) << "the line ends on the path";
}

TEST_F(CheckerTest, AMarkerOnAWaypointShowsAZeroLine) {
    PathIntersectionDataChecker* marker = MakeMarker({10, 0, 0});
    runner_.Step();
    EXPECT_EQ(marker->Data().Projection, Vector3::zero());
    EXPECT_EQ(marker->LineRenderer()->GetPosition(1), Vector3::zero());
}

TEST_F(CheckerTest, DrawsTheDebugRaysEveryFrame) {
    PathIntersectionDataChecker* marker = MakeMarker({12, 0, 3});
    runner_.Step();
    // The new place is halfway between waypoints 1 and 2. The red ray goes from marker to foot,
    // and the cyan one from waypoint 1 along the path to the same foot.
    marker->transform()->SetPosition({15, 0, -2});
    runner_.Step();
    const std::vector<platform::GizmoShape>& lines = platform::Debug::Lines();
    ASSERT_EQ(lines.size(), 2u) << "this frame's rays only";
    EXPECT_EQ(lines[0].a, Vector3(15, 0, -2));
    EXPECT_EQ(lines[0].b, Vector3(15, 0, 0));
    EXPECT_EQ(lines[0].color, Color(1, 0, 0, 1));
    EXPECT_EQ(lines[1].a, Vector3(10, 0, 0));
    EXPECT_EQ(lines[1].b, Vector3(15, 0, 0));
    EXPECT_EQ(lines[1].color, Color(0, 1, 1, 1));
}

TEST_F(CheckerTest, GuidesMarkTheFootAndTheSegmentEnds) {
    PathIntersectionDataChecker* marker = MakeMarker({25, 0, 0});  // past the open end: no InFront
    runner_.Step();
    // Empties the recorder, so the list taken below holds only what the direct call to
    // OnDrawGizmos adds.
    platform::Gizmos::TakeRecorded();
    platform::Gizmos::SetColor({0, 1, 0, 1});
    marker->OnDrawGizmos();
    const std::vector<platform::GizmoShape> shapes = platform::Gizmos::TakeRecorded();
    // The foot and Behind give one shape each; the absent InFront must be skipped, not drawn.
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0].a, Vector3(20, 0, 0));
    EXPECT_EQ(shapes[0].color, Color(0, 1, 0, 1)) << "the foot in the current guide colour";
    EXPECT_FLOAT_EQ(shapes[0].radius, 0.1f);
    EXPECT_EQ(shapes[1].a, Vector3(20, 0, 0)) << "Behind is the last waypoint";
    EXPECT_EQ(shapes[1].color, Color(0, 1, 1, 1));
}

TEST_F(CheckerTest, FollowsTheMouseOverTheGround) {
    MakeCamera();
    PathIntersectionDataChecker* marker = MakeMarker({0, 0, 5});
    platform::InputScript::MoveMouse({640, 360});  // the screen's middle: straight below the camera
    runner_.Step();
    const Vector3 at = marker->transform()->position();
    // The ray drops from (10, 30, 0) and meets y = 0 at (10, 0, 0), so z goes from 5 to 0 as well.
    EXPECT_NEAR(at.x, 10.0f, 1e-3f);
    EXPECT_NEAR(at.y, 0.0f, 1e-4f);
    EXPECT_NEAR(at.z, 0.0f, 1e-3f);
    EXPECT_EQ(marker->Data().ClosestPoint, Vector3(0, 0, 0)) << "the projection was of the place before the move";
    runner_.Step();
    EXPECT_NEAR(marker->Data().ClosestPoint.x, 10.0f, 1e-3f);
}

TEST_F(CheckerTest, StaysStillWhenTheMouseRayMissesTheGround) {
    MakeCamera({-30, 0, 0});  // looking up at the sky
    PathIntersectionDataChecker* marker = MakeMarker({3, 0, 4});
    platform::InputScript::MoveMouse({640, 360});
    runner_.Step(3);
    EXPECT_EQ(marker->transform()->position(), Vector3(3, 0, 4));
}

TEST_F(CheckerTest, PrintsTheRecordInABoxAtTheMarkersScreenPoint) {
    runner_.engine().GetOrAddSystem<platform::RenderSystem>();
    RegisterTestTypes<BoxProbe, CountProbe>();
    // The order of creation matters: Count, then the marker, then Box. The probes rely on their
    // GUI calls running before and after the marker's in that order.
    auto* count = platform::GameObject::Create("Count")->AddComponent<CountProbe>();
    platform::Camera* camera = MakeCamera();
    PathIntersectionDataChecker* marker = MakeMarker({12, 0, 3});
    auto* box = platform::GameObject::Create("Box")->AddComponent<BoxProbe>();
    count->box = box;
    box->marker = marker;
    // The mouse points at the marker's own screen point, so following it leaves the marker in
    // place apart from rounding.
    platform::InputScript::MoveMouse(platform::Vector2(camera->WorldToScreenPoint({12, 0, 3}).x,
                                                       camera->WorldToScreenPoint({12, 0, 3}).y));
    runner_.Step(2);
    const Vector3 screen = camera->WorldToScreenPoint(marker->transform()->position());
    EXPECT_GT(box->textSize.x, 100.0f);
    EXPECT_GT(box->textSize.y, 6 * 10.0f) << "seven lines";
    EXPECT_NEAR(box->boxMin.x, screen.x, 0.5f);
    // Screen points count y up from the bottom while overlay vertices count it down from the top,
    // hence height minus y.
    EXPECT_NEAR(box->boxMin.y, static_cast<float>(platform::Screen::height()) - screen.y, 0.5f);
    EXPECT_NEAR(box->boxMax.x - box->boxMin.x, box->textSize.x, 0.5f);
    EXPECT_NEAR(box->boxMax.y - box->boxMin.y, box->textSize.y, 0.5f);
}

class CheckerEditModeTest : public CheckerTest {
protected:
    CheckerEditModeTest() : CheckerTest(false) {}
};

TEST_F(CheckerEditModeTest, ProjectsWhileEditingButIgnoresTheMouse) {
    // Camera and mouse are set as in the playing test that moves the marker, so edit mode alone
    // accounts for it staying put.
    MakeCamera();
    PathIntersectionDataChecker* marker = MakeMarker({12, 0, 3});
    platform::InputScript::MoveMouse({640, 360});
    runner_.Step(2);
    EXPECT_EQ(marker->transform()->position(), Vector3(12, 0, 3));
    EXPECT_EQ(marker->ClosestPoint(), Vector3(12, 0, 0));
}

}  // namespace
