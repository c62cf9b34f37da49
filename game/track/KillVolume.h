#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

namespace platform {
template <class T>
class TypeBinder;
class GameObject;
}  // namespace platform

/// The floor under a level: a vehicle that drops further than `depthBelowRoad` below the lowest
/// point of the road has fallen off it, and the run ends as on a hazard. The car is held where it
/// was caught, so the camera does not follow it down for ever.
class KillVolume : public platform::Behaviour {
    CURVED_COMPONENT(KillVolume, platform::Behaviour)
    static void Bind(platform::TypeBinder<KillVolume>& b);

    platform::Ref<platform::GameObject> gameover_panel;
    platform::Ref<platform::GameObject> Finish_cube;
    float depthBelowRoad = 5.0f;

    void Start() override;
    void FixedUpdate() override;

    /// Height below which a vehicle is caught; set at Start.
    float floorHeight() const { return floor_; }
    bool caught() const { return caught_; }

private:
    float floor_ = 0.0f;
    bool caught_ = false;
};
