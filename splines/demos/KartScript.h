#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/Object.h"

namespace platform {
template <class T>
class TypeBinder;
}
class SplineFormer;
class Waypoint;

namespace Curvato::Demos::Scripts {

/// One kart of the demo race: a physics body pushed along its own forward axis and turned about
/// its own up axis, driven by the player's axes or by a bot that aims past the waypoint it last
/// reached. It drives along the waypoint path of the scene object named "Road".
class KartScript : public platform::Behaviour {
    CURVED_COMPONENT(KartScript, platform::Behaviour)

public:
    enum class ControlType : int { Player = 0, Bot = 1 };

    static void Bind(platform::TypeBinder<KartScript>& b);

    /// The road's waypoint nearest to the kart (straight-line distance; ties keep the earlier
    /// one), or null on a road without waypoints.
    Waypoint* GetClosest() const;

    void Start() override;
    void FixedUpdate() override;

    ControlType controlType = ControlType::Player;
    /// No push at or above this speed (units per second); a bot sets it every physics step.
    float _maxSpeed = 8.0f;
    platform::Ref<::SplineFormer> _splineFormer;
    Waypoint* _closestNode = nullptr;
    /// Throttle: -1 … 1 for the player, 0 … 1 for a bot.
    float _accelerateAxis = 0.0f;
    /// Steering: -1 left … 1 right.
    float _turnAxis = 0.0f;
    /// Bot: the waypoint it drives toward, and the one it reached last.
    Waypoint* _nextNode = nullptr;
    Waypoint* _currentNode = nullptr;
    /// This kart's own random value in [0, 1], drawn at start: a small handicap.
    float _random = 0.0f;

private:
    /// A road with at least one waypoint, or null.
    const std::vector<Waypoint*>* RoadWaypoints() const;
    void BotStep(float dt, const std::vector<Waypoint*>& waypoints);
};

}  // namespace Curvato::Demos::Scripts

template <>
struct platform::EnumNames<Curvato::Demos::Scripts::KartScript::ControlType> {
    static constexpr std::array names{"Player", "Bot"};
};
