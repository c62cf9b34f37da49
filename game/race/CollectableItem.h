#pragma once

#include "platform/scene/Behaviour.h"

namespace platform {
template <class T>
class TypeBinder;
}

/// A coin in the world: whatever enters its flat trigger hands its quantity to the scene's coin
/// effect at the coin's place on the screen, and the coin goes away.
class CollectableItem : public platform::Behaviour {
    CURVED_COMPONENT(CollectableItem, platform::Behaviour)
    static void Bind(platform::TypeBinder<CollectableItem>& b);

    /// Icons this pickup pops.
    int _quantity = 1;

    void OnTriggerEnter2D(platform::Collider2D& other) override;
};
