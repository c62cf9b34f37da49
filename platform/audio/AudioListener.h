#pragma once

#include "platform/scene/Behaviour.h"

namespace platform {

/// The ears of the scene, normally on the main camera. Positioned sounds are heard from the
/// most recently enabled listener.
class AudioListener final : public Behaviour {
    CURVED_COMPONENT(AudioListener, Behaviour)

public:
    /// The player's loudness for sound effects and for music, 0 to 1, over every source of the
    /// process: they hold across scene loads, like the player's settings they come from.
    static inline float soundVolume = 1.0f;
    static inline float musicVolume = 1.0f;


    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
