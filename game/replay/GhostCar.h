#pragma once

#include <optional>
#include <vector>

#include "game/flow/RaceClock.h"
#include "game/replay/RunRecord.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"

namespace platform {
template <class T>
class TypeBinder;
}

/// The ghost of the level's best run: a see-through copy of the car that set it, driving that run
/// beside the player on the race clock's time. It shows when the settings allow, the level has a
/// stored ghost whose time is the level's best, and the run is not a replay; a ghost that cannot
/// be read is left out with one line.
class GhostCar : public platform::Behaviour {
    CURVED_COMPONENT(GhostCar, platform::Behaviour)

public:
    static void Bind(platform::TypeBinder<GhostCar>& b);

    /// The cars' and bikes' display models (no physics), in vehicle index order: what the ghost
    /// looks like. Scene data asks the catalogue for them: {"catalogue": "car"}.
    std::vector<platform::Ref<platform::GameObject>> Car_models;
    std::vector<platform::Ref<platform::GameObject>> Bike_models;
    /// How much of the ghost shows through: its colours' opacity.
    float opacity = 0.4f;

    void Start() override;
    void LateUpdate() override;

    /// The ghost's copy of the car, once it drives.
    platform::GameObject* ghost() const { return ghost_.get(); }

private:
    std::optional<RunRecord> run_;
    platform::Ref<platform::GameObject> ghost_;
    platform::Ref<RaceClock> clock_;
};
