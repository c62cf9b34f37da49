/*
 * Turns touches into pointer callbacks on UI objects and draws the UI's graphics through an
 * overlay pass. BeginFrame places the rectangles and hands touches to Route, which hit-tests a
 * press with Raycast and remembers, per finger, the objects that receive the later callbacks.
 * Drawing and hit-testing use the same list order, walked forwards to draw and backwards to hit,
 * so the graphic drawn last gets the first chance at a touch. SceneWillUnload drops this state and
 * starts a settling time, during which new presses wait in `heldBack_`.
 */
#include "platform/ui/UISystem.h"

#include <algorithm>

#include "platform/scene/CallbackGuard.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Overlay.h"
#include "platform/display/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/engine/Engine.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UIRect.h"

namespace platform {
namespace {

// Being enabled is a property of Behaviour, not of the handler interface, so a component must pass
// both casts. A disabled handler does not count, which lets FindHandlerObject climb on to a
// parent.
template <class Handler>
bool HasHandler(const GameObject& object) {
    for (Component* component : object.GetComponents<Component>()) {
        auto* behaviour = dynamic_cast<Behaviour*>(component);
        if (dynamic_cast<Handler*>(component) && behaviour && behaviour->isActiveAndEnabled()) return true;
    }
    return false;
}

/// The nearest object, from `start` up through its parents, with an enabled handler.
template <class Handler>
GameObject* FindHandlerObject(GameObject* start) {
    // `start` itself is tested first, so a child's handler hides the same kind of handler on its
    // parents. A null `start` (nothing was hit) gives null.
    for (Transform* at = start ? start->transform() : nullptr; at; at = at->parent()) {
        if (HasHandler<Handler>(*at->gameObject())) return at->gameObject();
    }
    return nullptr;
}

// Calls each enabled handler of this kind on the object, not just the first. The enabled test
// comes right before each call, so a handler switched off by an earlier one in the same send is
// skipped.
template <class Handler, class Call>
void Send(GameObject* object, std::string_view callbackName, Call&& call) {
    if (!object) return;
    for (Component* component : object->GetComponents<Component>()) {
        auto* behaviour = dynamic_cast<Behaviour*>(component);
        auto* handler = dynamic_cast<Handler*>(component);
        if (handler && behaviour && behaviour->isActiveAndEnabled()) GuardedCall(*behaviour, callbackName, [&] { call(*handler); });
    }
}

void CollectGraphics(Transform& at, std::vector<Graphic*>& out) {
    // An inactive object ends the walk for its whole branch.
    if (!at.gameObject()->activeInHierarchy()) return;
    for (const auto& component : at.gameObject()->components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic && graphic->IsAlive() && graphic->enabled()) out.push_back(graphic);
    }
    for (Transform* child : at.children()) CollectGraphics(*child, out);
}

}  // namespace

UISystem::UISystem() {
    InputSystem::Current();  // input must be read before the UI routes it in the same frame
    overlayPass_ = Overlay::AddPass(kOverlayOrder, [this] { Draw(); });
}

// The pass's callback holds a bare `this`, so it must not outlive the system.
UISystem::~UISystem() { Overlay::RemovePass(overlayPass_); }

UISystem* UISystem::Current() {
    Engine* engine = Engine::TryCurrent();
    return engine ? &engine->GetOrAddSystem<UISystem>() : nullptr;
}

void UISystem::GraphicsInDrawOrder(std::vector<Graphic*>& out) {
    out.clear();
    Engine* engine = Engine::TryCurrent();
    // Without an engine the list stays empty, and Raycast then returns null.
    if (!engine) return;
    for (Transform* root : engine->activeScene().roots()) CollectGraphics(*root, out);
}

GameObject* UISystem::Raycast(Vector2 screenPoint) {
    std::vector<Graphic*> graphics;
    GraphicsInDrawOrder(graphics);
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        const Graphic& graphic = **it;
        const UIRect* area = graphic.rect();
        // A graphic with `raycastTarget` off is passed over, so the touch falls through to what
        // lies beneath it. A UIRect without a Graphic is not in the list and cannot be hit.
        if (graphic.raycastTarget && area && area->Contains(screenPoint)) return graphic.gameObject();
    }
    return nullptr;
}

void UISystem::PlaceAnchored() {
    Engine* engine = Engine::TryCurrent();
    if (!engine) return;
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    // Groups are sized first: their children's offsets are in the groups' scaled units.
    const Scene& scene = engine->activeScene();
    scene.ForEachObjectOfType<CanvasScaler>([&](CanvasScaler* group) { group->Apply(width, height); });
    scene.ForEachObjectOfType<UIRect>([&](UIRect* area) { area->ApplyAnchor(width, height); });
}

void UISystem::BeginFrame(float deltaTime) {
    if (!Engine::TryCurrent()) return;
    PlaceAnchored();
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch& touch = Input::GetTouch(i);
        const auto held = std::find_if(heldBack_.begin(), heldBack_.end(), [&](const HeldBack& h) { return h.fingerId == touch.fingerId; });
        if (held == heldBack_.end()) {
            Route(touch);
            continue;
        }
        const bool lifted = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        if (!lifted && settle_ > 0.0f) continue;
        // Copied before the erase, which makes `held` invalid.
        const Vector2 pressedAt = held->pressPosition;
        heldBack_.erase(held);
        if (lifted) continue;  // a tap within the settling time is no press at all
        // Pressed where it went down, then moved to where it is: a drag begun early still counts.
        Route({touch.fingerId, pressedAt, Vector2(), TouchPhase::Began});
        if (touch.position != pressedAt) Route({touch.fingerId, touch.position, touch.position - pressedAt, TouchPhase::Moved});
    }
    // Lowered only after the touches are handled, so the frame that uses up the time still holds
    // presses back. With 0.15 s frames, a finger that goes down in the first frame after a scene
    // change is held there and in the second, and is pressed in the third if still down.
    settle_ = std::max(0.0f, settle_ - deltaTime);
    focus_.BeginFrame();
}

// Again at the end of the frame: a panel opened during the frame is in place before anything
// (a drawing, a test looking for its buttons) sees it.
void UISystem::EndFrame() { PlaceAnchored(); }

void UISystem::Route(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        if (settle_ > 0.0f) {
            heldBack_.push_back({touch.fingerId, touch.position});
            return;
        }
        // The receivers are chosen once, at the press, and keep the finger even when it slides off
        // them. The three searches climb separately, so a button can take the click while a parent
        // takes the drag. A press on nothing still gets an entry, with null receivers that Send
        // ignores.
        GameObject* hit = Raycast(touch.position);
        pointers_[touch.fingerId] = {touch.position, hit, FindHandlerObject<IPointerDownHandler>(hit),
                                     FindHandlerObject<IPointerClickHandler>(hit), FindHandlerObject<IDragHandler>(hit)};
    }
    // A new press comes through here too, and finds the entry just made. Fingers that were down
    // when a scene change cleared the map find none, and stay ignored until they press again.
    const auto found = pointers_.find(touch.fingerId);
    if (found == pointers_.end()) return;  // went down before the UI started
    Pointer& pointer = found->second;
    const PointerEventData data{touch.fingerId, touch.position, touch.deltaPosition, pointer.pressPosition, pointer.pressed.get()};

    switch (touch.phase) {
        case TouchPhase::Began:
            Send<IPointerDownHandler>(pointer.downHandler.get(), "OnPointerDown", [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
            break;
        case TouchPhase::Moved:
            if (!pointer.dragHandler.get()) break;
            // The first move is enough, as there is no minimum distance. Only a finger marked here
            // gets OnEndDrag.
            pointer.dragging = true;
            Send<IDragHandler>(pointer.dragHandler.get(), "OnDrag", [&](IDragHandler& h) { h.OnDrag(data); });
            break;
        case TouchPhase::Stationary: break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled: {
            // Copied out first: a handler may start a scene change that clears the pointers.
            const Pointer ended = pointer;
            pointers_.erase(found);
            Send<IPointerUpHandler>(ended.downHandler.get(), "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            // The lift must resolve to the same click handler as the press, not to the same
            // graphic: pressing a button's icon and lifting over its label is a click. The raycast
            // runs after OnPointerUp, so it sees changes made there. A canceled touch gets the up
            // and the end of a drag, but no click.
            if (touch.phase == TouchPhase::Ended && ended.clickHandler.get() &&
                FindHandlerObject<IPointerClickHandler>(Raycast(touch.position)) == ended.clickHandler.get()) {
                Send<IPointerClickHandler>(ended.clickHandler.get(), "OnPointerClick", [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
            }
            if (ended.dragging) Send<IEndDragHandler>(ended.dragHandler.get(), "OnEndDrag", [&](IEndDragHandler& h) { h.OnEndDrag(data); });
            break;
        }
    }
}

void UISystem::SceneWillUnload(Scene&) {
    // The old scene's objects get no pointer-up or end of drag for fingers still down.
    pointers_.clear();
    heldBack_.clear();
    settle_ = kSettleSeconds;
    focus_.Forget();
}

void UISystem::Draw() {
    if (!Overlay::inFrame()) return;
    PlaceAnchored();
    ImDrawList* list = Overlay::drawList();
    if (!list) return;
    GraphicsInDrawOrder(drawn_);
    for (const Graphic* graphic : drawn_) graphic->Draw(*list);
    // Drawn last, so the focus lies above the graphics.
    focus_.Draw(*list);
}

}  // namespace platform
