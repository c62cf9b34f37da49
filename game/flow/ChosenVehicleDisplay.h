#pragma once

#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"

namespace platform {
template <class T>
class TypeBinder;
}

/// Shows the vehicle the player rides, as it stands in its showroom: when the scene starts, a
/// copy of the chosen car's (or bike's) display under this object, at its place.
class ChosenVehicleDisplay : public platform::Behaviour {
    CURVED_COMPONENT(ChosenVehicleDisplay, platform::Behaviour)
    static void Bind(platform::TypeBinder<ChosenVehicleDisplay>& b);

    /// The displays in vehicle index order; scene data fills them from the catalogue.
    std::vector<platform::Ref<platform::GameObject>> cars;
    std::vector<platform::Ref<platform::GameObject>> bikes;

    void Start() override;

    /// The copy on show; null before Start or when there is nothing to show.
    platform::GameObject* shown() const { return shown_.get(); }

private:
    platform::Ref<platform::GameObject> shown_;
};
