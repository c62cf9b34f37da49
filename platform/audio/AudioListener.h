#pragma once

#include "platform/scene/Behaviour.h"

namespace platform {

/// The ears of the scene, normally on the main camera. Positioned sounds are heard from the
/// most recently enabled listener.
class AudioListener final : public Behaviour {
    CURVED_COMPONENT(AudioListener, Behaviour)

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
