#pragma once

#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

namespace platform {
template <class T>
class TypeBinder;
class GameObject;
class Text;
}  // namespace platform

namespace Curvato::Demos::Scripts {

class WaypointMap;

/// The kart race around the map's path: the karts start behind the start line, so crossing it
/// begins lap 1 and a kart has finished when it crosses it for the last time. When the player
/// finishes, a bot takes over its kart and the results panel shows the order.
class KartRace : public platform::Behaviour {
    CURVED_COMPONENT(KartRace, platform::Behaviour)

public:
    static void Bind(platform::TypeBinder<KartRace>& b);

    /// Reloads the race scene.
    void Restart();
    void Start() override;
    void Update() override;

    /// Indices of the map's places in the order they finished.
    const std::vector<size_t>& FinishingOrder() const { return _finished; }
    bool playerFinished() const { return _playerFinished; }
    /// Finishers in order, then the karts still racing as the map ranks them.
    std::string ResultsText() const;

    platform::Ref<WaypointMap> _map;
    int _laps = 3;
    platform::Ref<platform::GameObject> _finishPanel;
    platform::Ref<platform::Text> _resultsText;

private:
    std::vector<size_t> _finished;
    bool _playerFinished = false;
};

}  // namespace Curvato::Demos::Scripts
