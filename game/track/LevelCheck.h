#pragma once

#include <string>

#include "platform/loading/SceneLoadCheck.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

namespace platform {
template <class T>
class TypeBinder;
class GameObject;
}  // namespace platform

class VehicleCamera;

/// Part of the level kit: vets a level as it loads, before it replaces the scene the player is
/// in. A road spline with too few nodes, no start point, a finish line that was never placed on
/// the road, a coin that cannot be taken from the road, or a spawn list without a drivable vehicle
/// in every entry refuses the level with one line naming its file and the fault. So does a level
/// whose spawn or claim list does not hold one entry per car of the catalogue: a short claim list
/// would count every car it holds owned and clear cars the player paid for.
class LevelCheck : public platform::Behaviour, public platform::ISceneLoadCheck {
    CURVED_COMPONENT(LevelCheck, platform::Behaviour)
    static void Bind(platform::TypeBinder<LevelCheck>& b);

    /// The rig's camera, which places the car at its StartPoint.
    platform::Ref<VehicleCamera> camera;
    platform::Ref<platform::GameObject> finish;
    int minimumRoadNodes = 2;
    /// A finish nearer the start than this, along the road, was left where the kit put it.
    float minimumRaceLength = 50.0f;
    /// A coin hangs at most this high above the road surface to be taken by a car.
    float coinReach = 3.0f;

    std::string CheckLoadedScene(const platform::Scene& scene, const std::string& file) override;

private:
    std::string Problem(const platform::Scene& scene);
    std::string VehicleListsProblem() const;
};
