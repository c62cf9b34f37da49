#pragma once

#include <vector>

#include "game/race/CollectingAnimation.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"

namespace platform {
template <class T>
class TypeBinder;
}

/// One per scene: pops coin icons one by one where a coin was picked up and sends them to the
/// counter. Icons come from a pool that only grows; an idle icon is reused only at the index the
/// burst has reached, so overlapping bursts take fresh icons.
class CollectingEffectController : public platform::Behaviour {
    CURVED_COMPONENT(CollectingEffectController, platform::Behaviour)
    static void Bind(platform::TypeBinder<CollectingEffectController>& b);

    /// The controller created most recently; kept across scenes (reads null once destroyed).
    static platform::Ref<CollectingEffectController> _instance;

    CollectingAnimation::PLAY_SOUND_MODE _playSoundMode = CollectingAnimation::PLAY_SOUND_MODE::NONE;
    CollectingAnimation::EXPANSION_MODE _expansionMode = CollectingAnimation::EXPANSION_MODE::UPWARD;
    /// Seconds between two icons of one burst.
    float _emissionRate = 0.0f;
    /// The counter (with its ItemDisplayer): where icons fly.
    platform::Ref<platform::GameObject> _itemDisplayer;
    /// Where icons appear.
    platform::Ref<platform::GameObject> _popPosition;
    /// One icon, with a CollectingAnimation.
    platform::Ref<platform::GameObject> _itemPrefab;
    /// Icons the delayed call of Call_collectItem pops: that call carries no quantity of its own.
    int _delayedQuantity = 5;

    void Awake() override;

    void CollectItem(int quantity);
    /// Moves the pop point to a screen point (the icons live on the screen), then pops.
    void CollectItemAtPosition(int quantity, platform::Vector3 position);
    void PlayCollectingSound();
    /// Asks for "CollectItem" by name one second from now.
    void Call_collectItem();
    platform::Routine PopItems(int quantity);

    const std::vector<platform::Ref<CollectingAnimation>>& itemList() const { return _itemList; }

private:
    /// "CollectItem" called by name: a delayed call has no argument and reads as 0.
    void CollectItemByName(int quantity) { CollectItem(quantity > 0 ? quantity : _delayedQuantity); }

    std::vector<platform::Ref<CollectingAnimation>> _itemList;
    platform::Ref<platform::AudioSource> _audioSource;
};
