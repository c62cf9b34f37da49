#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

namespace platform {
template <class T>
class TypeBinder;
}
class WaypointRider;

/// Turns a rider round every few seconds by flipping the sign of its speed.
class ReversingRider : public platform::Behaviour {
    CURVED_COMPONENT(ReversingRider, platform::Behaviour)

public:
    static void Bind(platform::TypeBinder<ReversingRider>& b);

    void Update() override;

    platform::Ref<WaypointRider> _rider;
    float _interval = 4.0f;

private:
    float _elapsed = 0.0f;
};
