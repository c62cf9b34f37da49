#pragma once

#include <vector>

#include "platform/math/Vector2.h"
#include "platform/scene/Object.h"

struct ImDrawList;

namespace platform {

class Button;
class GameObject;

/// Menus without a touch screen: the arrow keys and a game controller's d-pad move a focus from
/// button to button (toward the nearest one in that direction), Tab and Shift+Tab step through
/// them in reading order, and Enter or the pad's A presses the focused one. A bright frame shows
/// the focus. Only buttons a finger could press now take it: active, interactable, `focusable`
/// and not covered by anything at their centre (a page or question over a screen keeps the focus
/// on itself). Once the player steers by keys, a screen that opens gets the focus on its first
/// button; a touch hides it until the next key. Run by the UI system after it routes touches.
class FocusNavigator {
public:
    void BeginFrame();
    void Draw(ImDrawList& list) const;
    void Forget();

    /// The focused button's object, or null.
    GameObject* focused() const { return focused_.get(); }

private:
    std::vector<Button*> Candidates() const;
    void Move(const std::vector<Button*>& candidates, Vector2 direction);
    void Step(const std::vector<Button*>& candidates, int by);

    Ref<GameObject> focused_;
    bool byKeys_ = false;
};

}  // namespace platform
