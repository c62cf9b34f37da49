#pragma once

#include <map>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/scene/Object.h"
#include "platform/engine/EngineSystem.h"
#include "platform/ui/FocusNavigator.h"

namespace platform {

class GameObject;
class Graphic;
struct Touch;

/// Runs the retained UI: places anchored rectangles, routes every touch to the UI objects
/// under it, and draws the graphics in the overlay. Works the same without a window.
class UISystem : public EngineSystem {
public:
    /// Overlay order of the retained UI: before OnGUI and other later passes.
    static constexpr int kOverlayOrder = 0;
    /// Seconds (real time) a new scene takes no new presses: the second click of a double click
    /// that opened it, or a tap meant for the screen before, must not land on what it shows. A
    /// finger that goes down meanwhile and stays down is pressed once the time is up.
    static constexpr float kSettleSeconds = 0.3f;

    UISystem();
    ~UISystem() override;
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    /// The running engine's UI system (created on first use); null without an engine.
    static UISystem* Current();

    /// Graphics of the active scene in drawing order: roots in order, each object before its
    /// children, children in sibling order. The last one is on top. `out` is cleared first.
    static void GraphicsInDrawOrder(std::vector<Graphic*>& out);
    /// The top-most active raycast target containing the point, or null.
    static GameObject* Raycast(Vector2 screenPoint);

    /// False for the first moments of a scene, while presses are not taken.
    bool takesPresses() const { return settle_ <= 0.0f; }

    void BeginFrame(float deltaTime) override;
    void EndFrame() override;
    void SceneWillUnload(Scene& scene) override;

    /// The keyboard and game controller focus of the menus.
    const FocusNavigator& focus() const { return focus_; }

private:
    /// One finger from its pointer-down until it lifts.
    struct Pointer {
        Vector2 pressPosition;
        Ref<GameObject> pressed;      // top-most object hit at the press
        Ref<GameObject> downHandler;  // received the pointer-down; gets the pointer-up
        Ref<GameObject> clickHandler;
        Ref<GameObject> dragHandler;
        bool dragging = false;
    };

    /// Moves every active anchored rectangle to its place on the current screen.
    void PlaceAnchored();
    void Route(const Touch& touch);
    void Draw();

    std::map<int, Pointer> pointers_;
    float settle_ = 0.0f;          // seconds left before the scene takes presses
    /// A finger that went down while settling and is still down, and where it went down.
    struct HeldBack {
        int fingerId;
        Vector2 pressPosition;
    };
    std::vector<HeldBack> heldBack_;
    FocusNavigator focus_;
    int overlayPass_ = -1;
    std::vector<Graphic*> drawn_;  // kept between frames, so drawing allocates nothing
};

}  // namespace platform
