/*
 * Applies one world's look on waking: it aims and colours the first directional light found, then
 * tints the renderer of the object named "Ground".
 */
#include "game/world/WorldTheme.h"

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeBinder.h"

using namespace platform;

void WorldTheme::Bind(TypeBinder<WorldTheme>& b) {
    b.Field("SunEuler", &WorldTheme::SunEuler)
        .Field("SunColor", &WorldTheme::SunColor)
        .Field("SunIntensity", &WorldTheme::SunIntensity, 0, 10)
        .Field("GroundColor", &WorldTheme::GroundColor);
}

void WorldTheme::Awake() {
    for (Light* light : Engine::Current().activeScene().FindObjectsOfType<Light>()) {
        if (light->type != Light::Type::Directional) continue;
        light->transform()->SetEulerAngles(SunEuler);
        light->color = SunColor;
        light->intensity = SunIntensity;
        // Stopping here leaves further directional lights as the scene set them.
        break;
    }
    GameObject* ground = GameObject::Find("Ground");
    MeshRenderer* renderer = ground ? ground->GetComponent<MeshRenderer>() : nullptr;
    // A missing object and one without a renderer end up here alike; the light has already been
    // changed by then.
    if (!renderer) {
        LogWarning("World '" + gameObject()->name + "': the scene has no Ground to paint");
        return;
    }
    renderer->material()->color = GroundColor;
}
