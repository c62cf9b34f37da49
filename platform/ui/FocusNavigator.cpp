/*
 * Keeps a keyboard and pad focus on one button of the active scene. BeginFrame reads the keys,
 * gathers the buttons that can take focus in reading order, makes sure the focus is one of them,
 * and only then lets Step, Move or a press act on it. byKeys_ remembers between frames that keys
 * are in use, so the focus is kept up even in frames without a key press. Draw runs separately and
 * only reads the result.
 */
#include "platform/ui/FocusNavigator.h"

#include <algorithm>
#include <cmath>

#include <imgui.h>

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/CallbackGuard.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/OverlayDrawing.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISystem.h"

namespace platform {
namespace {

bool Pressed(KeyCode a, KeyCode b) { return Input::GetKeyDown(a) || Input::GetKeyDown(b); }

// The button a tap at its centre would reach: the top-most thing there is it or a child of it.
bool Uncovered(const Button& button, const UIRect& rect) {
    GameObject* hit = UISystem::Raycast(rect.ScreenCenter());
    for (Transform* at = hit ? hit->transform() : nullptr; at; at = at->parent()) {
        if (at->gameObject() == button.gameObject()) return true;
    }
    return false;
}

// The UIRect is dereferenced unchecked, so pass only objects that have one; Candidates lets no
// others through.
Vector2 CentreOf(const GameObject& object) { return object.GetComponent<UIRect>()->ScreenCenter(); }

// Reading order: rows from the top (within a few pixels counts as one row), then left to right.
bool ReadsBefore(const Button* a, const Button* b) {
    const Vector2 pa = CentreOf(*a->gameObject()), pb = CentreOf(*b->gameObject());
    // Screen y grows upward here, so the larger y reads first. Centres at y 300 and 295 count as
    // one row, and x decides.
    if (std::fabs(pa.y - pb.y) > 8.0f) return pa.y > pb.y;
    return pa.x < pb.x;
}

}  // namespace

std::vector<Button*> FocusNavigator::Candidates() const {
    std::vector<Button*> candidates;
    Engine* engine = Engine::TryCurrent();
    if (!engine) return candidates;
    engine->activeScene().ForEachObjectOfType<Button>([&](Button* button) {
        const UIRect* rect = button->gameObject()->GetComponent<UIRect>();
        if (button->isActiveAndEnabled() && button->interactable && button->focusable && rect && Uncovered(*button, *rect)) {
            candidates.push_back(button);
        }
    });
    std::stable_sort(candidates.begin(), candidates.end(), ReadsBefore);
    return candidates;
}

void FocusNavigator::BeginFrame() {
    // This comes before the key checks, so a key pressed in the same frame as a touch still turns
    // key use back on below.
    if (Input::touchCount() > 0) byKeys_ = false;  // the player went back to the screen
    const bool up = Pressed(KeyCode::UpArrow, KeyCode::PadUp), down = Pressed(KeyCode::DownArrow, KeyCode::PadDown);
    const bool left = Pressed(KeyCode::LeftArrow, KeyCode::PadLeft), right = Pressed(KeyCode::RightArrow, KeyCode::PadRight);
    const bool tab = Input::GetKeyDown(KeyCode::Tab);
    const bool press = Pressed(KeyCode::Return, KeyCode::PadA);
    const bool navigating = up || down || left || right || tab || press;
    // Any pad button (Start, B) or Esc tells the player is off the screen: the next menu shows the focus.
    const bool keyUse = navigating || Input::GetKeyDown(KeyCode::Escape) ||
                        std::any_of(std::begin(kPadButtons), std::end(kPadButtons), [](KeyCode key) { return Input::GetKeyDown(key); });
    // Leaving here also avoids gathering candidates, which costs a raycast for each eligible
    // button, while nobody uses keys.
    if (!keyUse && !byKeys_) {
        focused_ = {};
        return;
    }
    const std::vector<Button*> candidates = Candidates();
    auto isCandidate = [&](GameObject* object) {
        return object && std::any_of(candidates.begin(), candidates.end(), [&](Button* b) { return b->gameObject() == object; });
    };
    // The focused button may have been destroyed, disabled or covered since the last frame, so it
    // is checked again each time. The key that brings the focus back does nothing else: Enter
    // cannot press a button the player has not yet seen framed. With no candidates the focus stays
    // empty, but byKeys_ is set, so the next menu gets one.
    if (!isCandidate(focused_.get())) {
        // The first key only shows where the focus is; a screen that opened takes it on its first button.
        focused_ = candidates.empty() ? Ref<GameObject>{} : Ref<GameObject>(candidates.front()->gameObject());
        byKeys_ = true;
        return;
    }
    byKeys_ = true;
    // From here the focus is a candidate, which Step and Move rely on. Keys that go down in the
    // same frame act in turn, each from where the last one left the focus, and the press comes at
    // the end.
    if (tab) Step(candidates, Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift) ? -1 : 1);
    if (up) Move(candidates, {0.0f, 1.0f});
    if (down) Move(candidates, {0.0f, -1.0f});
    if (left) Move(candidates, {-1.0f, 0.0f});
    if (right) Move(candidates, {1.0f, 0.0f});
    if (press) {
        if (Button* button = focused_->GetComponent<Button>()) GuardedCall(*button, "OnPointerClick", [&] { button->Press(); });
    }
}

void FocusNavigator::Move(const std::vector<Button*>& candidates, Vector2 direction) {
    // Taken once before the loop, because focused_ changes inside it while offsets must still be
    // measured from the starting button.
    const Vector2 from = CentreOf(*focused_);
    float best = INFINITY;
    for (Button* button : candidates) {
        const Vector2 offset = CentreOf(*button->gameObject()) - from;
        const float along = offset.x * direction.x + offset.y * direction.y;
        // Also skips the focused button itself, whose offset is zero. If nothing lies that way,
        // the focus stays put.
        if (along <= 1.0f) continue;  // not that way
        const float across = std::fabs(offset.x * direction.y - offset.y * direction.x);
        // Moving right, a button offset by (100, 40) scores 100 + 2 × 40 = 180 and loses to one at
        // (150, 0), which scores 150.
        const float score = along + 2.0f * across;  // straight ahead before off to the side
        if (score < best) {
            best = score;
            focused_ = Ref<GameObject>(button->gameObject());
        }
    }
}

void FocusNavigator::Step(const std::vector<Button*>& candidates, int by) {
    const auto at = std::find_if(candidates.begin(), candidates.end(), [&](Button* b) { return b->gameObject() == focused_.get(); });
    const int count = static_cast<int>(candidates.size());
    // Adding count keeps the left side of % from going negative: from index 0 of 3, a step of -1
    // gives (0 - 1 + 3) % 3 = 2, the last button.
    const int index = (static_cast<int>(at - candidates.begin()) + by + count) % count;
    focused_ = Ref<GameObject>(candidates[static_cast<size_t>(index)]->gameObject());
}

void FocusNavigator::Draw(ImDrawList& list) const {
    const GameObject* object = focused_.get();
    // The object may have been hidden or destroyed since BeginFrame chose it, so it is checked
    // again before drawing.
    const UIRect* rect = object && object->activeInHierarchy() ? object->GetComponent<UIRect>() : nullptr;
    if (!rect) return;
    OverlayDrawing::FocusFrame(list, rect->ScreenCorners());
}

void FocusNavigator::Forget() {
    // byKeys_ is left as it is, so a player who was using keys gets a focus on the first candidate
    // at the next BeginFrame.
    focused_ = {};
}

}  // namespace platform
