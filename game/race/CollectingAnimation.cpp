#include "game/race/CollectingAnimation.h"

#include <algorithm>
#include <cmath>

#include "game/race/CollectingEffectController.h"
#include "game/race/ItemDisplayer.h"
#include "platform/engine/Time.h"
#include "platform/math/Random.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeBinder.h"

using namespace platform;

void CollectingAnimation::Bind(TypeBinder<CollectingAnimation>& b) {
    b.Field("_moveUpFactor", &CollectingAnimation::_moveUpFactor, 0, 1000)
        .Field("_moveHorizontalFactor", &CollectingAnimation::_moveHorizontalFactor, 0, 1000)
        .Field("_scaleDiminutionFactor", &CollectingAnimation::_scaleDiminutionFactor, 0, 100)
        .Field("_expansionDuration", &CollectingAnimation::_expansionDuration, 0, 60)
        .Field("_animationSpeed", &CollectingAnimation::_animationSpeed, 0, 100)
        .Field("_image", &CollectingAnimation::_image)
        .Method("StartAnimation", &CollectingAnimation::StartAnimation)
        .Method("CollectAnimation", &CollectingAnimation::CollectAnimation);
}

void CollectingAnimation::Initialize(GameObject* destination, GameObject* parent, Vector3 localPosition,
                                     Vector3 localScale, PLAY_SOUND_MODE playSoundMode, EXPANSION_MODE expansionMode,
                                     CollectingEffectController* collectingEffectController) {
    _itemDisplayerTransform = destination;
    _itemDisplayer = destination ? destination->GetComponent<ItemDisplayer>() : nullptr;
    Transform* self = transform();
    if (parent) {
        self->SetParent(parent->transform(), true);
        self->SetLocalPosition(localPosition);
        self->SetLocalScale(localScale);
        self->SetParent(parent->transform()->parent(), true);
    }
    _collectinEffectController = collectingEffectController;
    _playSoundMode = playSoundMode;
    _expansionMode = expansionMode;
}

void CollectingAnimation::StartAnimation() {
    _animationRunning = true;
    if (_image) _image->SetEnabled(true);
    StartCoroutine("CollectAnimation");
}

void CollectingAnimation::PlaySound() const {
    if (_collectinEffectController) _collectinEffectController->PlayCollectingSound();
}

Routine CollectingAnimation::CollectAnimation() {
    Transform* self = transform();
    Random& random = Random::Shared();
    float t = 0.0f;
    float speed = 1.0f;
    if (_playSoundMode == PLAY_SOUND_MODE::AT_BEGINNING) PlaySound();
    Vector3 direction;
    direction.x = (random.value() - 0.5f) * _moveHorizontalFactor;
    direction.y = _expansionMode == EXPANSION_MODE::EXPLOSION ? (random.value() - 0.5f) * _moveUpFactor : _moveUpFactor;
    direction.z = 0.0f;

    // Spread: a fixed move per physics step, fading out quickly.
    while (t < _expansionDuration) {
        t += Time::fixedDeltaTime() * _animationSpeed;
        const Vector3 step = _expansionMode == EXPANSION_MODE::UPWARD
                                 ? Vector3{direction.x, direction.y * speed, direction.z}
                                 : Vector3{direction.x * speed, direction.y * speed, direction.z};
        self->SetPosition(self->position() + step);
        speed = std::exp(-4.0f * t / _expansionDuration);
        co_await NextFixedStep{};
    }

    // Fly to the counter, which may itself move meanwhile.
    t = 0.0f;
    const Vector3 pos = self->position();
    const Vector3 scale = self->localScale() / _scaleDiminutionFactor;
    while (t < 1.0f) {
        t += Time::fixedDeltaTime() * _animationSpeed;
        const float f = std::clamp(t, 0.0f, 1.0f);
        const Vector3 target = _itemDisplayerTransform ? _itemDisplayerTransform->transform()->position() : pos;
        self->SetPosition(pos + (target - pos) * f);
        const Vector3 current = self->localScale();
        self->SetLocalScale(current + (scale - current) * f);
        co_await NextFixedStep{};
    }

    if (_playSoundMode == PLAY_SOUND_MODE::AT_THE_END) PlaySound();
    if (_itemDisplayer) _itemDisplayer->AddItem(kCoinsPerIcon);
    _animationRunning = false;
    if (_image) _image->SetEnabled(false);
    co_await NextFrame{};
}
