#pragma once

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIRect.h"

// Builds UI objects for tests: an image of `size` centred at a screen point.
inline platform::GameObject* MakeImage(const std::string& name, platform::Vector2 center, platform::Vector2 size,
                                       platform::GameObject* parent = nullptr) {
    using namespace platform;
    GameObject* object = GameObject::Create(name);
    if (parent) object->transform()->SetParent(parent->transform(), false);
    object->transform()->SetPosition({center.x, center.y, 0.0f});
    object->AddComponent<UIRect>()->size = size;
    object->AddComponent<Image>();
    return object;
}
