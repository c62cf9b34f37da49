#pragma once

#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

namespace platform {
template <class T>
class TypeBinder;
class GameObject;
}  // namespace platform

/// For scenes with several ready-placed cars: hands the camera and the controls to one of them
/// and switches the others off.
class CarSwitch : public platform::Behaviour {
    CURVED_COMPONENT(CarSwitch, platform::Behaviour)

public:
    static void Bind(platform::TypeBinder<CarSwitch>& b);

    /// The cars' root objects, each with a vehicle controller.
    std::vector<platform::Ref<platform::GameObject>> Cars;
    /// The object carrying the vehicle camera (or a parent of it, such as a placed driving rig).
    platform::Ref<platform::GameObject> MyCamera;

    /// Car `current` becomes the one followed and driven; every other car stops taking demands.
    /// An index outside `Cars` leaves the camera as it is and switches every car off.
    void CurrentCarActive(int current);
};
