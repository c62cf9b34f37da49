#pragma once

#include "platform/scene/Behaviour.h"

namespace platform {
class AudioClip;
}

/// Keeps a tune going from screen to screen: on an object with a playing music source, it starts
/// where the last scene's copy left off when both play the same clip (generated clips of one name
/// are one clip), so walking through the menus does not restart the menu music each time.
class ContinuingMusic : public platform::Behaviour {
    CURVED_COMPONENT(ContinuingMusic, platform::Behaviour)

public:
    void Start() override;
    void Update() override;

private:
    static inline const platform::AudioClip* lastClip_ = nullptr;
    static inline float lastTime_ = 0.0f;
};
