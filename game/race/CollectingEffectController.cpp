#include "game/race/CollectingEffectController.h"

#include "platform/scene/Transform.h"
#include "platform/scene/TypeBinder.h"

using namespace platform;

Ref<CollectingEffectController> CollectingEffectController::_instance;

void CollectingEffectController::Bind(TypeBinder<CollectingEffectController>& b) {
    b.Field("_playSoundMode", &CollectingEffectController::_playSoundMode)
        .Field("_expansionMode", &CollectingEffectController::_expansionMode)
        .Field("_emissionRate", &CollectingEffectController::_emissionRate, 0, 60)
        .Field("_itemDisplayer", &CollectingEffectController::_itemDisplayer)
        .Field("_popPosition", &CollectingEffectController::_popPosition)
        .Field("_itemPrefab", &CollectingEffectController::_itemPrefab)
        .Field("_delayedQuantity", &CollectingEffectController::_delayedQuantity, 0, 1000)
        .Method("CollectItem", &CollectingEffectController::CollectItemByName)
        .Method("PlayCollectingSound", &CollectingEffectController::PlayCollectingSound)
        .Method("Call_collectItem", &CollectingEffectController::Call_collectItem)
        .Method("PopItems", &CollectingEffectController::PopItems);
}

void CollectingEffectController::Awake() {
    _instance = this;
    _audioSource = GetComponent<AudioSource>();
}

void CollectingEffectController::CollectItem(int quantity) { StartCoroutine(PopItems(quantity)); }

void CollectingEffectController::CollectItemAtPosition(int quantity, Vector3 position) {
    if (_popPosition) _popPosition->transform()->SetPosition(position);
    CollectItem(quantity);
}

void CollectingEffectController::PlayCollectingSound() {
    if (_audioSource) _audioSource->Play();
}

void CollectingEffectController::Call_collectItem() { Invoke("CollectItem", 1.0f); }

Routine CollectingEffectController::PopItems(int quantity) {
    const WaitForSeconds pause{_emissionRate};
    for (int i = 0; i < quantity; ++i) {
        CollectingAnimation* item = nullptr;
        if (static_cast<size_t>(i) < _itemList.size() && _itemList[i] && !_itemList[i]->_animationRunning) {
            item = _itemList[i].get();
        } else {
            GameObject* copy = _itemPrefab ? GameObject::Instantiate(_itemPrefab.get()) : nullptr;
            item = copy ? copy->GetComponent<CollectingAnimation>() : nullptr;
            // An icon template without the animation is a set-up error: the burst is lost.
            if (!item) co_return;
            _itemList.push_back(item);
        }
        item->Initialize(_itemDisplayer.get(), _popPosition.get(), Vector3::zero(), Vector3::one(), _playSoundMode,
                         _expansionMode, this);
        item->StartAnimation();
        co_await pause;
    }
}
