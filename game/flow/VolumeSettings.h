#pragma once

#include "platform/scene/Behaviour.h"

/// Puts the player's stored sound and music volumes on the audio listener when its scene loads.
/// The home scene carries it, so the volumes hold from launch on (they survive scene loads); the
/// settings screen applies each change at once.
class VolumeSettings : public platform::Behaviour {
    CURVED_COMPONENT(VolumeSettings, platform::Behaviour)

public:
    static void ApplyStored();

    void Awake() override { ApplyStored(); }
};
