/*
 * Lets the player draw a road with one finger, put items on it, and test or save it. Pointer
 * events become a grab, a pan or a tap; a new edit records the old draft in history_, alters
 * draft_, and then calls Change. Change copies the draft to the shared EditorSession and calls
 * Refresh, which rebuilds the spline, then the markers and the status line. PlaceItem and Test
 * read that spline, so it has to be in step with draft_. The session outlives the scene, and Start
 * takes the draft back from it.
 */
#include "game/editor/TrackEditor.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/editor/EditorSession.h"
#include "game/editor/RoadLine.h"
#include "game/editor/TrackCheck.h"
#include "game/editor/TrackLaunch.h"
#include "game/editor/TrackRecords.h"
#include "game/editor/TrackShelf.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeBinder.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Text.h"
#include "splines/former/SplineFormer.h"

using namespace platform;

namespace {

const char* ToolName(EditorTool tool) {
    switch (tool) {
        case EditorTool::Road: return "ROAD";
        case EditorTool::Coin: return "COIN";
        case EditorTool::Barrier: return "BARRIER";
        case EditorTool::Ramp: return "RAMP";
    }
    return "";
}

// The ground colour of each theme, as the world templates paint their ground.
Color GroundColour(const std::string& theme) {
    if (theme == "desert") return {0.86f, 0.72f, 0.46f, 1.0f};
    if (theme == "snow") return {0.9f, 0.93f, 0.97f, 1.0f};
    if (theme == "city_night") return {0.16f, 0.17f, 0.22f, 1.0f};
    return {0.42f, 0.66f, 0.3f, 1.0f};
}

// Heading in degrees from +z towards +x: (0, 0, 1) gives 0 and (1, 0, 0) gives 90.
float Yaw(Vector3 direction) { return std::atan2(direction.x, direction.z) * 180.0f / std::numbers::pi_v<float>; }

}  // namespace

void TrackEditor::Bind(TypeBinder<TrackEditor>& b) {
    b.Field("road", &TrackEditor::road)
        .Field("view", &TrackEditor::view)
        .Field("ground", &TrackEditor::ground)
        .Field("nodeMarker", &TrackEditor::nodeMarker)
        .Field("handleMarker", &TrackEditor::handleMarker)
        .Field("coinMarker", &TrackEditor::coinMarker)
        .Field("barrierMarker", &TrackEditor::barrierMarker)
        .Field("rampMarker", &TrackEditor::rampMarker)
        .Field("selectionMarker", &TrackEditor::selectionMarker)
        .Field("failMarker", &TrackEditor::failMarker)
        .Field("savePage", &TrackEditor::savePage)
        .Field("saveName", &TrackEditor::saveName)
        .Field("saveState", &TrackEditor::saveState)
        .Field("status", &TrackEditor::status)
        .Field("toolLabel", &TrackEditor::toolLabel)
        .Field("themeLabel", &TrackEditor::themeLabel)
        .Field("height", &TrackEditor::height, 5.0, 5000.0)
        .Field("minimumHeight", &TrackEditor::minimumHeight, 5.0, 5000.0)
        .Field("maximumHeight", &TrackEditor::maximumHeight, 5.0, 5000.0)
        .Method("Undo", &TrackEditor::Undo)
        .Method("Redo", &TrackEditor::Redo)
        .Method("DeleteNode", &TrackEditor::DeleteNode)
        .Method("ZoomIn", &TrackEditor::ZoomIn)
        .Method("ZoomOut", &TrackEditor::ZoomOut)
        .Method("UseRoad", &TrackEditor::UseRoad)
        .Method("UseCoin", &TrackEditor::UseCoin)
        .Method("UseBarrier", &TrackEditor::UseBarrier)
        .Method("UseRamp", &TrackEditor::UseRamp)
        .Method("NextTheme", &TrackEditor::NextTheme)
        .Method("Clear", &TrackEditor::Clear)
        .Method("Test", &TrackEditor::Test)
        .Method("OpenSave", &TrackEditor::OpenSave)
        .Method("OtherName", &TrackEditor::OtherName)
        .Method("ConfirmSave", &TrackEditor::ConfirmSave)
        .Method("CancelSave", &TrackEditor::CancelSave);
}

void TrackEditor::Start() {
    // Back from a test drive or the save page: the draft the player was working on.
    draft_ = EditorSession::Current().draft;
    // Sets height before Refresh, which sizes the markers by it.
    FitView();
    Use(tool_);
    // Has to follow Use, which clears note_; Refresh leaves the note alone and shows it.
    if (EditorSession::Current().imported && !EditorSession::Current().Proven()) {
        note_ = "Imported " + EditorSession::Current().name + ": TEST it to keep it";
    }
    Refresh();
}

void TrackEditor::Update() {
    if (grab_ != Grab::Node || moved_) return;
    // Unscaled, so a slowed or paused game clock does not stretch the press.
    heldFor_ += Time::unscaledDeltaTime();
    if (heldFor_ < kLongPress) return;
    // A long press on a node takes it away.
    selected_ = grabbed_;
    // Letting go keeps Update from deleting again on the next frame and makes OnPointerUp ignore
    // the release.
    grab_ = Grab::None;
    DeleteNode();
}

// Casts a ray through the pixel and cuts it with the plane y = 0, then clamps the hit to the
// field. Without a camera, or with a ray almost level with the ground, it gives the view's centre
// instead.
Vector3 TrackEditor::GroundAt(Vector2 pixel) const {
    if (!view) return centre_;
    const Ray ray = view->ScreenPointToRay({pixel.x, pixel.y, 0.0f});
    if (std::abs(ray.direction.y) < 1e-4f) return centre_;
    // Solves origin.y + distance * direction.y = 0: from 100 m up, looking straight down (-1), the
    // distance is 100.
    const float distance = -ray.origin.y / ray.direction.y;
    const Vector3 point = ray.GetPoint(std::max(distance, 0.0f));
    const float edge = TrackDraft::kFieldHalfSize;
    return {std::clamp(point.x, -edge, edge), 0.0f, std::clamp(point.z, -edge, edge)};
}

Vector2 TrackEditor::PixelOf(Vector3 ground) const {
    if (!view) return {};
    const Vector3 screen = view->WorldToScreenPoint(ground);
    return {screen.x, screen.y};
}

// Grows with the camera height, so a touch covers about the same part of the screen at any zoom:
// 10 m at a height of 200.
float TrackEditor::Reach() const { return height * 0.05f; }

// Centres the camera over the nodes' bounding box and derives the height from its size. With no
// nodes the centre stays, and the height is only clamped by PlaceCamera.
void TrackEditor::FitView() {
    if (!draft_.nodes.empty() && view) {
        Vector3 low = draft_.nodes.front();
        Vector3 high = low;
        for (const Vector3& node : draft_.nodes) {
            low = {std::min(low.x, node.x), 0.0f, std::min(low.z, node.z)};
            high = {std::max(high.x, node.x), 0.0f, std::max(high.z, node.z)};
        }
        centre_ = (low + high) * 0.5f;
        // The whole track with a margin for the buttons at the sides.
        const float across = std::tan(view->drawnFieldOfView() * 0.5f * std::numbers::pi_v<float> / 180.0f);
        // Half the extent over the tangent of half the view angle is the height at which it just
        // fits. At 60 degrees, 200 m of depth needs 100 / 0.577 = 173, which becomes about 280
        // with the margin.
        const float fitDepth = (high.z - low.z) * 0.5f / across;
        const float fitWidth = (high.x - low.x) * 0.5f / (across * std::max(view->aspect(), 0.1f));
        height = std::max(fitDepth, fitWidth) * 1.5f + 20.0f;
    }
    PlaceCamera();
}

void TrackEditor::PlaceCamera() {
    if (!view) return;
    // Clamped here because zooming and FitView set height freely; std::clamp needs the minimum not
    // to exceed the maximum.
    height = std::clamp(height, minimumHeight, maximumHeight);
    view->transform()->SetPosition({centre_.x, height, centre_.z});
    view->transform()->SetRotation(Quaternion::Euler(90.0f, 0.0f, 0.0f));
}

void TrackEditor::OnPointerDown(const PointerEventData& data) {
    if (pointer_ >= 0) return;  // one finger edits at a time
    pointer_ = data.pointerId;
    pressPixel_ = data.position;
    moved_ = false;
    heldFor_ = 0.0f;
    const Vector3 at = GroundAt(data.position);
    // Nodes win over handles, so a node close to a midpoint can still be grabbed.
    if (const int node = draft_.NodeNear(at, Reach()); node >= 0) {
        grab_ = Grab::Node;
        grabbed_ = node;
    } else if (const int handle = draft_.HandleNear(at, Reach()); handle >= 0 && tool_ == EditorTool::Road) {
        grab_ = Grab::Handle;
        grabbed_ = handle;
    } else {
        // Also the case for a press on a handle while an item tool is in use, so a tap there can
        // still place an item.
        grab_ = Grab::Pan;
    }
}

void TrackEditor::OnDrag(const PointerEventData& data) {
    if (data.pointerId != pointer_) return;
    // Small jitters stay a tap; once past the slop, moved_ holds until the next press even if the
    // finger comes back.
    if (!moved_ && (data.position - pressPixel_).magnitude() < kTapSlop) return;
    const bool starting = !moved_;
    moved_ = true;
    const Vector3 at = GroundAt(data.position);
    switch (grab_) {
        case Grab::Handle:
            if (static_cast<int>(draft_.nodes.size()) >= TrackDraft::kMaxNodes) {
                note_ = "A track has at most " + std::to_string(TrackDraft::kMaxNodes) + " nodes";
                grab_ = Grab::None;
                ShowStatus();
                return;
            }
            // Bending a stretch puts a node where its handle was; the drag carries that node on.
            history_.Record(draft_);
            // For nodes A, B, C and grabbed_ 1, the new node goes in at index 2, between B and C,
            // and grabbed_ becomes 2.
            draft_.nodes.insert(draft_.nodes.begin() + grabbed_ + 1, draft_.HandleOf(grabbed_));
            // Later moves take the Node case with starting false, so the whole bend is a single
            // undo step.
            grab_ = Grab::Node;
            grabbed_ += 1;
            selected_ = grabbed_;
            draft_.nodes[grabbed_] = at;
            Change();
            return;
        case Grab::Node:
            // Recorded on the first move only, so one undo puts the node back where the drag
            // began.
            if (starting) history_.Record(draft_);
            selected_ = grabbed_;
            draft_.nodes[grabbed_] = at;
            Change();
            return;
        case Grab::Pan: {
            // Both ends of the step are projected through the same camera; moving the centre the
            // opposite way keeps the ground under the finger.
            const Vector3 before = GroundAt(data.position - data.delta);
            centre_ -= at - before;
            PlaceCamera();
            return;
        }
        case Grab::None: return;
    }
}

void TrackEditor::OnPointerUp(const PointerEventData& data) {
    if (data.pointerId != pointer_) return;
    pointer_ = -1;
    const Grab grab = grab_;
    grab_ = Grab::None;
    if (moved_) return;
    if (grab == Grab::Node) {
        selected_ = grabbed_;  // a tap on a node picks it for DELETE
        ShowStatus();
        SyncMarkers();
        return;
    }
    // After a long press the grab is None and the release is dropped. A tap on a handle counts as
    // a tap on the ground.
    if (grab == Grab::Pan || grab == Grab::Handle) Tap(data.position);
}

void TrackEditor::Tap(Vector2 pixel) {
    const Vector3 at = GroundAt(pixel);
    switch (tool_) {
        case EditorTool::Road:
            if (static_cast<int>(draft_.nodes.size()) >= TrackDraft::kMaxNodes) {
                note_ = "A track has at most " + std::to_string(TrackDraft::kMaxNodes) + " nodes";
                ShowStatus();
                return;
            }
            history_.Record(draft_);
            draft_.nodes.push_back(at);
            selected_ = static_cast<int>(draft_.nodes.size()) - 1;
            Change();
            return;
        case EditorTool::Coin: PlaceItem(TrackItemKind::Coin, at); return;
        case EditorTool::Barrier: PlaceItem(TrackItemKind::Barrier, at); return;
        case EditorTool::Ramp: PlaceItem(TrackItemKind::Ramp, at); return;
    }
}

void TrackEditor::PlaceItem(TrackItemKind kind, Vector3 at) {
    if (!road) return;
    const RoadLine line = RoadLine::Of(*road);
    const RoadLine::Spot spot = line.Nearest(at);
    // At a height of 200 the tap may be up to 10 + 4.5 = 14.5 m off the centre line. The point
    // count is checked too because Nearest gives distance 0 for an empty line.
    if (line.points.size() < 2 || spot.distance > Reach() + RoadLine::kHalfWidth) {
        note_ = "Put items on the road";
        ShowStatus();
        return;
    }
    if (static_cast<int>(draft_.items.size()) >= TrackDraft::kMaxItems) {
        note_ = "The road holds at most " + std::to_string(TrackDraft::kMaxItems) + " items";
        ShowStatus();
        return;
    }
    // Kept on the road: coins and barriers where tapped across it, ramps on the centre line.
    const float across = kind == TrackItemKind::Ramp ? 0.0f : std::clamp(spot.across, -RoadLine::kHalfWidth + 1.0f, RoadLine::kHalfWidth - 1.0f);
    // Points to the right of travel, matching the sign of spot.across; a coin tapped 6 m to the
    // right is held at 3.5 m.
    const Vector3 side = Vector3::Cross(Vector3::up(), spot.direction);
    Vector3 position = spot.point + side * across;
    position.y = kind == TrackItemKind::Coin ? 1.0f : (kind == TrackItemKind::Barrier ? 0.6f : 0.2f);
    const float yaw = Yaw(spot.direction);
    // Recorded only after the refusals above, so a rejected tap leaves no empty undo step.
    history_.Record(draft_);
    // A coin is round: it keeps no heading (its file has none).
    const float heading = kind == TrackItemKind::Coin ? 0.0f : (kind == TrackItemKind::Barrier ? yaw + 90.0f : yaw);
    draft_.items.push_back({kind, position, heading});
    Change();
}

void TrackEditor::Undo() {
    if (!history_.Undo(draft_)) return;
    // Node numbers may differ in the restored draft, so the old selection cannot be kept.
    selected_ = -1;
    Change();
}

void TrackEditor::Redo() {
    if (!history_.Redo(draft_)) return;
    selected_ = -1;
    Change();
}

void TrackEditor::DeleteNode() {
    if (draft_.nodes.empty()) return;
    // Falls back to the last node, so repeated presses take the road away from its end.
    const int index = selected_ >= 0 && selected_ < static_cast<int>(draft_.nodes.size())
                          ? selected_
                          : static_cast<int>(draft_.nodes.size()) - 1;
    history_.Record(draft_);
    draft_.nodes.erase(draft_.nodes.begin() + index);
    selected_ = -1;
    Change();
}

void TrackEditor::Clear() {
    if (draft_.nodes.empty() && draft_.items.empty()) return;
    history_.Record(draft_);
    draft_.nodes.clear();
    draft_.items.clear();
    selected_ = -1;
    Change();
}

void TrackEditor::ZoomIn() {
    height /= 1.4f;
    PlaceCamera();
    // After PlaceCamera, because the marker size follows the clamped height.
    SyncMarkers();
}

void TrackEditor::ZoomOut() {
    height *= 1.4f;
    PlaceCamera();
    SyncMarkers();
}

void TrackEditor::NextTheme() {
    const auto& themes = TrackThemes();
    auto found = std::find(themes.begin(), themes.end(), draft_.theme);
    history_.Record(draft_);
    // Steps from meadow to desert and so on, wrapping from city_night to meadow; an unknown theme
    // also goes to the first. The theme is part of the draft, so an earlier proof no longer
    // matches after the step.
    draft_.theme = (found == themes.end() || found + 1 == themes.end()) ? themes.front() : *(found + 1);
    Change();
}

void TrackEditor::Test() {
    if (!road) return;
    const TrackCheck::Finding finding = TrackCheck::Examine(RoadLine::Of(*road));
    EditorSession& session = EditorSession::Current();
    if (!finding.reason.empty()) {
        // Refused before any drive: shown at once, where the fault is.
        session.proof = {true, false, finding.reason, finding.spot, 0.0f, draft_};
        ShowStatus();
        SyncMarkers();
        return;
    }
    // Start reads this copy when the player comes back from the drive.
    session.draft = draft_;
    if (!TrackLaunch::Test(draft_)) {
        note_ = "The track could not be loaded to test it";
        ShowStatus();
    }
}

void TrackEditor::OpenSave() {
    if (draft_.nodes.size() < 2) {
        note_ = "Draw a road before saving it";
        ShowStatus();
        return;
    }
    EditorSession& session = EditorSession::Current();
    // A name the session already has, from opening, importing or an earlier save, is kept.
    if (session.name.empty()) session.name = TrackShelf::FreeName();
    if (saveName) saveName->text = session.name;
    if (saveState) {
        saveState->text = session.Proven() ? "Finished by the autopilot: ready to race"
                                           : "Not proven yet: TEST it before racing it";
    }
    if (savePage) savePage->SetActive(true);
}

void TrackEditor::OtherName() {
    EditorSession::Current().name = TrackShelf::FreeName();
    if (saveName) saveName->text = EditorSession::Current().name;
}

void TrackEditor::ConfirmSave() {
    EditorSession& session = EditorSession::Current();
    // A drawn track may be saved unproven; an imported one may not.
    if (session.imported && !session.Proven()) {
        note_ = "An imported track is kept once the autopilot finishes it: TEST it";
        if (savePage) savePage->SetActive(false);
        ShowStatus();
        return;
    }
    std::string error;
    if (TrackShelf::Save(session.name, draft_, error)) {
        // Marked only after the save has worked. Proven() compares the proof with session.draft,
        // which Change keeps equal to draft_.
        if (session.Proven()) TrackRecords::MarkProven(session.name, draft_);
        note_ = "Saved as " + session.name;
    } else {
        note_ = "Not saved: " + error;
    }
    if (savePage) savePage->SetActive(false);
    ShowStatus();
}

void TrackEditor::CancelSave() {
    if (savePage) savePage->SetActive(false);
}

// Replaces the draft and starts a fresh history, so undo cannot lead back into the previous track.
// FitView runs before Change, as the markers placed there are sized by height.
void TrackEditor::Open(const TrackDraft& draft) {
    draft_ = draft;
    history_.Clear();
    selected_ = -1;
    FitView();
    Change();
}

void TrackEditor::Use(EditorTool tool) {
    tool_ = tool;
    if (toolLabel) toolLabel->text = std::string("TAP ADDS: ") + ToolName(tool);
    note_.clear();
    ShowStatus();
}

// Has to follow a change to draft_: it drops the old note, stores the draft in the session, where
// Proven() and the next Start read it, and redraws.
void TrackEditor::Change() {
    note_.clear();
    EditorSession::Current().draft = draft_;
    Refresh();
}

// Shows draft_ without altering it. SyncNodes goes first because ShowStatus reads the road's
// length from the spline.
void TrackEditor::Refresh() {
    SyncNodes();
    SyncMarkers();
    if (ground) {
        for (const MaterialPtr& material : ground->sharedMaterials) {
            if (material) material->color = GroundColour(draft_.theme);
        }
    }
    if (themeLabel) {
        std::string name = draft_.theme == "city_night" ? "CITY" : draft_.theme;
        std::transform(name.begin(), name.end(), name.begin(), [](char c) { return static_cast<char>(std::toupper(c)); });
        themeLabel->text = "WORLD: " + name;
    }
    ShowStatus();
}

// Makes the spline match the draft: first the number of nodes, then their positions, then the
// computed values and the mesh. With fewer than two nodes the road is cleared instead.
void TrackEditor::SyncNodes() {
    SplineFormer* former = road.get();
    if (!former) return;
    // The spline keeps one node object per draft node, reused from change to change.
    while (former->Nodes.size() < draft_.nodes.size()) former->AddNodeImmediately(nullptr);
    while (former->Nodes.size() > draft_.nodes.size()) {
        SplineNode* last = former->Nodes.back().get();
        former->RemoveNodeImmediately(last);
        if (!last) continue;
        // Already out of the chain: its destruction must not take it out again and wake the
        // spline's own repair, which puts back a default pair of nodes.
        last->SplineFormer = nullptr;
        GameObject::Destroy(last->gameObject());
    }
    for (size_t i = 0; i < draft_.nodes.size(); ++i) {
        if (SplineNode* node = former->Nodes[i].get()) node->transform()->SetPosition(draft_.nodes[i]);
    }
    former->RefreshNodesValues();
    // The editor's spline is disabled in its scene file: it is rebuilt here, in step with the
    // draft, never by its own repair, which would put back a default pair of nodes.
    if (draft_.nodes.size() < 2) {
        former->Clear();
        return;
    }
    for (const auto& node : former->Nodes) {
        if (node) node->RefreshNode();
    }
    former->RecalculateValues();
    // One segment for every 2 m, at least 8: 300 m gives 150. It depends on the length, so it
    // follows RecalculateValues.
    former->SegmentsNumber = std::max(8, static_cast<int>(former->SplineLength() * 0.5f));
    try {
        former->Fix();  // result meshes and segment shares, with two nodes or more it adds none
        former->FullMeshRebuild();
    } catch (const std::exception& error) {
        LogError(std::string("Track editor: the road could not be lofted: ") + error.what());
    }
}

// Grows the pool to count by copying the original, and never shrinks it: spare copies are hidden
// for later use. After 5 and then 3 are asked for, copies 3 and 4 are inactive. With no original
// the pool may stay shorter than count, so callers check its size.
void TrackEditor::Pool(std::vector<Ref<GameObject>>& pool, const Ref<GameObject>& original, size_t count) {
    while (pool.size() < count && original) {
        GameObject* copy = GameObject::Instantiate(original.get());
        copy->SetActive(true);
        pool.emplace_back(copy);
    }
    for (size_t i = 0; i < pool.size(); ++i) {
        if (pool[i]) pool[i]->SetActive(i < count);
    }
}

void TrackEditor::SyncMarkers() {
    // Markers keep the same size on the screen whatever the zoom.
    const float size = height * 0.03f;
    const Vector3 scale{size, size, size};
    Pool(nodeMarkers_, nodeMarker, draft_.nodes.size());
    for (size_t i = 0; i < draft_.nodes.size() && i < nodeMarkers_.size(); ++i) {
        if (!nodeMarkers_[i]) continue;
        nodeMarkers_[i]->transform()->SetPosition(draft_.nodes[i] + Vector3{0.0f, 0.5f, 0.0f});
        nodeMarkers_[i]->transform()->SetLocalScale(scale);
    }
    // The guard matters: an unsigned 0 - 1 would wrap to a huge count.
    const size_t handles = draft_.nodes.size() >= 2 ? draft_.nodes.size() - 1 : 0;
    Pool(handleMarkers_, handleMarker, handles);
    for (size_t i = 0; i < handles && i < handleMarkers_.size(); ++i) {
        if (!handleMarkers_[i]) continue;
        handleMarkers_[i]->transform()->SetPosition(draft_.HandleOf(static_cast<int>(i)) + Vector3{0.0f, 0.4f, 0.0f});
        handleMarkers_[i]->transform()->SetLocalScale(scale * 0.7f);
    }
    size_t counts[3] = {0, 0, 0};
    // Indexes by the enum's value, so TrackItemKind has to stay within 0 to 2 unless these arrays
    // grow too.
    for (const TrackItem& item : draft_.items) ++counts[static_cast<int>(item.kind)];
    Pool(coinMarkers_, coinMarker, counts[0]);
    Pool(barrierMarkers_, barrierMarker, counts[1]);
    Pool(rampMarkers_, rampMarker, counts[2]);
    size_t used[3] = {0, 0, 0};
    for (const TrackItem& item : draft_.items) {
        const int kind = static_cast<int>(item.kind);
        auto& pool = kind == 0 ? coinMarkers_ : (kind == 1 ? barrierMarkers_ : rampMarkers_);
        // Takes the next marker of this kind: Coin, Ramp, Coin use coin 0, ramp 0 and coin 1.
        const size_t index = used[kind]++;
        if (index >= pool.size() || !pool[index]) continue;
        pool[index]->transform()->SetPosition(item.position);
        pool[index]->transform()->SetRotation(Quaternion::Euler(0.0f, item.heading, 0.0f));
    }
    ShowProof();
    if (selectionMarker) {
        const bool show = selected_ >= 0 && selected_ < static_cast<int>(draft_.nodes.size());
        selectionMarker->SetActive(show);
        if (show) {
            selectionMarker->transform()->SetPosition(draft_.nodes[selected_] + Vector3{0.0f, 0.3f, 0.0f});
            selectionMarker->transform()->SetLocalScale(scale * 1.6f);
        }
    }
}

void TrackEditor::ShowProof() {
    const EditorSession& session = EditorSession::Current();
    // A changed draft hides the marker; undoing back to the tested draft brings it back, since
    // drafts are compared by content.
    const bool failed = session.proof.done && !session.proof.passed && session.proof.of == draft_;
    if (!failMarker) return;
    failMarker->SetActive(failed);
    if (failed) {
        failMarker->transform()->SetPosition(session.proof.spot + Vector3{0.0f, 1.0f, 0.0f});
        const float size = height * 0.06f;
        failMarker->transform()->SetLocalScale({size, size, size});
    }
}

// Shows the first that applies: a pending note, the last test of this very draft, the hint for an
// empty road, then the counts.
void TrackEditor::ShowStatus() {
    if (!status) return;
    if (!note_.empty()) {
        status->text = note_;
        return;
    }
    const EditorSession& session = EditorSession::Current();
    if (session.proof.done && session.proof.of == draft_) {
        status->text = session.proof.passed ? "TEST passed: finished in " + TrackRecords::FormatTime(static_cast<int32_t>(session.proof.seconds * 1000.0f))
                                            : "TEST failed: " + session.proof.reason;
        return;
    }
    if (draft_.nodes.empty()) {
        status->text = "Tap the ground to start a road";
        return;
    }
    status->text = std::to_string(draft_.nodes.size()) + " nodes, " + std::to_string(static_cast<int>(road && draft_.nodes.size() >= 2 ? road->SplineLength() : 0.0f)) +
                   " m, " + std::to_string(draft_.items.size()) + " items";
}
