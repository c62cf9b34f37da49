#include "game/autopilot/OnScreenControls.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/race/SteeringWheel.h"
#include "platform/input/InputScript.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIRect.h"

using namespace platform;

namespace {

constexpr float kDegreesToRadians = 0.017453293f;
/// How far a thumb slides round the rim in one frame.
constexpr float kThumbStepDegrees = 15.0f;

Vector2 Middle(const GameObject& control) {
    const UIRect* rect = control.GetComponent<UIRect>();
    return rect ? rect->ScreenCenter() : Vector2{};
}

}  // namespace

OnScreenControls::Finger& OnScreenControls::FingerFor(const GameObject& control) {
    Finger& finger = fingers_[&control];
    if (finger.id == 0) finger.id = firstFinger_ + static_cast<int>(fingers_.size()) - 1;
    return finger;
}

bool OnScreenControls::holding(const GameObject& control) const {
    const auto found = fingers_.find(&control);
    return found != fingers_.end() && found->second.down;
}

void OnScreenControls::Hold(const GameObject& control, bool held) {
    Finger& finger = FingerFor(control);
    if (held == finger.down) return;
    if (held) {
        InputScript::BeginTouch(finger.id, Middle(control));
    } else {
        InputScript::EndTouch(finger.id);
    }
    finger.down = held;
}

void OnScreenControls::Tap(const GameObject& button) {
    const Finger& finger = FingerFor(button);
    // The input system keeps a lift that follows a touch in the same frame for the next one.
    InputScript::BeginTouch(finger.id, Middle(button));
    InputScript::EndTouch(finger.id);
}

void OnScreenControls::Steer(const SteeringWheel& wheel, float amount) {
    const GameObject& object = *wheel.gameObject();
    const UIRect* rect = object.GetComponent<UIRect>();
    if (!rect) return;
    const Vector2 centre = rect->ScreenCenter();
    // Its width on the screen, where the interface is scaled to the window (its size in the
    // layout is not), whichever way the wheel is turned.
    const std::array<Vector2, 4> corners = rect->ScreenCorners();
    const float radius = 0.35f * (corners[1] - corners[0]).magnitude();
    // The wheel publishes returnValue / maxAngle of steering per degree of turn, clockwise positive.
    const float wanted = std::clamp(amount, -1.0f, 1.0f) * wheel.maxAngle / wheel.returnValue;
    auto onRim = [&](float degrees) {
        const float radians = degrees * kDegreesToRadians;
        return Vector2{centre.x + radius * std::sin(radians), centre.y + radius * std::cos(radians)};
    };
    Finger& finger = FingerFor(object);
    if (!finger.down) {
        wheelDegrees_ = 0.0f;
        InputScript::BeginTouch(finger.id, onRim(0.0f));
        finger.down = true;
        return;
    }
    wheelDegrees_ += std::clamp(wanted - wheelDegrees_, -kThumbStepDegrees, kThumbStepDegrees);
    InputScript::MoveTouch(finger.id, onRim(wheelDegrees_));
}

void OnScreenControls::ReleaseAll() {
    for (auto& [control, finger] : fingers_) {
        if (finger.down) InputScript::EndTouch(finger.id);
        finger.down = false;
    }
}
