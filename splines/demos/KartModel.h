#pragma once

#include <array>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

namespace platform {
template <class T>
class TypeBinder;
class Transform;
}  // namespace platform

namespace Curvato::Demos::Scripts {

/// Dresses its object as a kart: a generated low-poly body with its driver, four wheels that
/// roll with the distance travelled, and a soft shadow. A kart that something else only places
/// (a rider) can turn its model to face where it is going.
class KartModel : public platform::Behaviour {
    CURVED_COMPONENT(KartModel, platform::Behaviour)

public:
    static void Bind(platform::TypeBinder<KartModel>& b);

    void Awake() override;
    void LateUpdate() override;

    platform::Color bodyColor{0.85f, 0.12f, 0.1f, 1.0f};
    platform::Color accentColor{0.98f, 0.98f, 0.98f, 1.0f};
    /// Turn the model towards its direction of travel (for objects that are moved, not steered).
    bool faceTravel = false;

    platform::Transform* Model() const { return _model.get(); }
    platform::Transform* Wheel(size_t index) const { return _wheels.at(index).get(); }

private:
    platform::Ref<platform::Transform> _model;
    std::array<platform::Ref<platform::Transform>, 4> _wheels;
    /// Each wheel's roll so far, degrees.
    std::array<float, 4> _roll{};
    platform::Vector3 _lastPosition;
};

}  // namespace Curvato::Demos::Scripts
