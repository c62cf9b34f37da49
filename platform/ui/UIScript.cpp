#include "platform/ui/UIScript.h"

#include "platform/input/InputScript.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIRect.h"

namespace platform::UIScript {
namespace {

// Far above the ids of real or scripted fingers, so a click never lifts someone's held finger.
constexpr int kClickFinger = 1000;

}  // namespace

bool Click(const std::string& objectName) {
    GameObject* object = GameObject::Find(objectName);
    const UIRect* area = object ? object->GetComponent<UIRect>() : nullptr;
    if (!area) return false;
    InputScript::BeginTouch(kClickFinger, area->ScreenCenter());
    InputScript::EndTouch(kClickFinger);  // the input system holds the lift for the next frame
    return true;
}

}  // namespace platform::UIScript
