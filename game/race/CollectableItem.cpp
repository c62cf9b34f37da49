#include "game/race/CollectableItem.h"

#include "game/race/CollectingEffectController.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeBinder.h"

using namespace platform;

void CollectableItem::Bind(TypeBinder<CollectableItem>& b) { b.Field("_quantity", &CollectableItem::_quantity, 0, 1000000); }

void CollectableItem::OnTriggerEnter2D(Collider2D&) {
    // Without a camera or a coin effect in the scene (a set-up error) the coins are lost, but the
    // pickup still goes.
    Camera* camera = Camera::main();
    if (camera && CollectingEffectController::_instance) {
        const Vector3 screenPoint = camera->WorldToScreenPoint(transform()->position());
        CollectingEffectController::_instance->CollectItemAtPosition(_quantity, screenPoint);
    }
    GameObject::Destroy(gameObject());
}
