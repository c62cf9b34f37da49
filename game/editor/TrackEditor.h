#pragma once

#include <string>
#include <vector>

#include "game/editor/DraftHistory.h"
#include "game/editor/TrackDraft.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"
#include "platform/ui/PointerHandlers.h"

namespace platform {
template <class T>
class TypeBinder;
class Camera;
class GameObject;
class MeshRenderer;
class Text;
}  // namespace platform
class SplineFormer;

/// What a tap on the ground does in the editor.
enum class EditorTool : int { Road = 0, Coin = 1, Barrier = 2, Ramp = 3 };

/// The track editor's screen: a top-down view of the ground where the player draws a road. A tap
/// adds a node at the end (or, with a palette tool, puts a coin, barrier or ramp on the road
/// nearest the tap), dragging a node moves it, dragging the handle in the middle of a stretch
/// bends it (the handle becomes a node), a long press on a node or DELETE removes it, dragging
/// elsewhere pans; undo and redo step through whole drafts. The road's spline is lofted again on
/// every change, while a drag goes on. Lives on the full-screen object behind the buttons, which
/// receives the touches that miss them.
class TrackEditor : public platform::Behaviour,
                    public platform::IPointerDownHandler,
                    public platform::IDragHandler,
                    public platform::IPointerUpHandler {
    CURVED_COMPONENT(TrackEditor, platform::Behaviour)
    static void Bind(platform::TypeBinder<TrackEditor>& b);

    /// Seconds a still finger on a node deletes it; pixels a finger may wander and still tap.
    static constexpr float kLongPress = 0.7f;
    static constexpr float kTapSlop = 14.0f;

    platform::Ref<SplineFormer> road;
    platform::Ref<platform::Camera> view;
    platform::Ref<platform::MeshRenderer> ground;
    /// Inactive originals copied to show nodes, handles, items and the selection.
    platform::Ref<platform::GameObject> nodeMarker;
    platform::Ref<platform::GameObject> handleMarker;
    platform::Ref<platform::GameObject> coinMarker;
    platform::Ref<platform::GameObject> barrierMarker;
    platform::Ref<platform::GameObject> rampMarker;
    platform::Ref<platform::GameObject> selectionMarker;
    /// Shows where the last TEST failed.
    platform::Ref<platform::GameObject> failMarker;
    /// The save question: the name it saves under and whether the track is proven.
    platform::Ref<platform::GameObject> savePage;
    platform::Ref<platform::Text> saveName;
    platform::Ref<platform::Text> saveState;
    platform::Ref<platform::Text> status;
    platform::Ref<platform::Text> toolLabel;
    platform::Ref<platform::Text> themeLabel;
    /// Camera height above the ground, metres, and its bounds.
    float height = 160.0f;
    float minimumHeight = 40.0f;
    float maximumHeight = 700.0f;

    void Start() override;
    void Update() override;
    void OnPointerDown(const platform::PointerEventData& data) override;
    void OnDrag(const platform::PointerEventData& data) override;
    void OnPointerUp(const platform::PointerEventData& data) override;

    // Buttons.
    void Undo();
    void Redo();
    void DeleteNode();
    void ZoomIn();
    void ZoomOut();
    void UseRoad() { Use(EditorTool::Road); }
    void UseCoin() { Use(EditorTool::Coin); }
    void UseBarrier() { Use(EditorTool::Barrier); }
    void UseRamp() { Use(EditorTool::Ramp); }
    void NextTheme();
    void Clear();
    /// Checks the road, then lets the autopilot drive it; the outcome shows when the editor opens again.
    void Test();
    void OpenSave();
    void OtherName();
    void ConfirmSave();
    void CancelSave();

    const TrackDraft& draft() const { return draft_; }
    /// Replaces the draft (a track opened from the shelf), forgetting the history.
    void Open(const TrackDraft& draft);
    EditorTool tool() const { return tool_; }
    int selected() const { return selected_; }
    /// Where a screen pixel looks onto the ground.
    platform::Vector3 GroundAt(platform::Vector2 pixel) const;
    /// Where a ground point shows on the screen, in pixels.
    platform::Vector2 PixelOf(platform::Vector3 ground) const;
    /// Lofts the road along the draft's nodes now and moves the markers onto it.
    void Refresh();

private:
    enum class Grab { None, Node, Handle, Pan };

    void Use(EditorTool tool);
    void Change();
    void Tap(platform::Vector2 pixel);
    void PlaceItem(TrackItemKind kind, platform::Vector3 at);
    void SyncNodes();
    void SyncMarkers();
    void ShowStatus();
    void ShowProof();
    void PlaceCamera();
    /// Centres the view on the draft's nodes and zooms so that all of them show.
    void FitView();
    float Reach() const;
    void Pool(std::vector<platform::Ref<platform::GameObject>>& pool, const platform::Ref<platform::GameObject>& original,
              size_t count);

    TrackDraft draft_;
    DraftHistory history_;
    EditorTool tool_ = EditorTool::Road;
    Grab grab_ = Grab::None;
    int grabbed_ = -1;
    int selected_ = -1;
    int pointer_ = -1;
    bool moved_ = false;
    float heldFor_ = 0.0f;
    platform::Vector2 pressPixel_;
    platform::Vector3 centre_;
    std::string note_;
    std::vector<platform::Ref<platform::GameObject>> nodeMarkers_;
    std::vector<platform::Ref<platform::GameObject>> handleMarkers_;
    std::vector<platform::Ref<platform::GameObject>> coinMarkers_;
    std::vector<platform::Ref<platform::GameObject>> barrierMarkers_;
    std::vector<platform::Ref<platform::GameObject>> rampMarkers_;
};
