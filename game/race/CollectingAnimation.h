#pragma once

#include <array>
#include <cstdint>

#include "platform/scene/Routine.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace platform {
template <class T>
class TypeBinder;
}

class CollectingEffectController;
class ItemDisplayer;

/// One coin icon: pops out, spreads for a moment, then flies to the counter, shrinking, and adds
/// 50 to the saved total when it lands. Stepped once per physics step; reused by its pool.
class CollectingAnimation : public platform::Behaviour {
    CURVED_COMPONENT(CollectingAnimation, platform::Behaviour)
    static void Bind(platform::TypeBinder<CollectingAnimation>& b);

    enum class PLAY_SOUND_MODE : int32_t { NONE = 0, AT_BEGINNING = 1, AT_THE_END = 2 };
    enum class EXPANSION_MODE : int32_t { UPWARD = 0, EXPLOSION = 1 };

    /// Coins each landed icon adds to the total.
    static constexpr int kCoinsPerIcon = 50;

    float _moveUpFactor = 8.0f;
    float _moveHorizontalFactor = 3.0f;
    float _scaleDiminutionFactor = 2.0f;
    float _expansionDuration = 1.0f;
    float _animationSpeed = 2.0f;
    platform::Ref<platform::Image> _image;
    bool _animationRunning = false;

    /// Takes the destination and modes, and places the icon under `parent` at `localPosition`
    /// and `localScale`. The icon then leaves `parent` for `parent`'s own parent, keeping where it
    /// is, so moving the pop point for a later pickup does not drag icons already on their way.
    void Initialize(platform::GameObject* destination, platform::GameObject* parent, platform::Vector3 localPosition,
                    platform::Vector3 localScale, PLAY_SOUND_MODE playSoundMode, EXPANSION_MODE expansionMode,
                    CollectingEffectController* collectingEffectController);
    void StartAnimation();
    platform::Routine CollectAnimation();

private:
    void PlaySound() const;

    platform::Ref<CollectingEffectController> _collectinEffectController;
    platform::Ref<platform::GameObject> _itemDisplayerTransform;
    platform::Ref<ItemDisplayer> _itemDisplayer;
    PLAY_SOUND_MODE _playSoundMode = PLAY_SOUND_MODE::NONE;
    EXPANSION_MODE _expansionMode = EXPANSION_MODE::UPWARD;
};

template <>
struct platform::EnumNames<CollectingAnimation::PLAY_SOUND_MODE> {
    static constexpr std::array names{"NONE", "AT_BEGINNING", "AT_THE_END"};
};

template <>
struct platform::EnumNames<CollectingAnimation::EXPANSION_MODE> {
    static constexpr std::array names{"UPWARD", "EXPLOSION"};
};
