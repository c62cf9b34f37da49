#pragma once

#include <string>
#include <vector>

#include "game/models/VehicleShape.h"
#include "platform/math/Color.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"

namespace platform {
template <class T>
class TypeBinder;
}

/// Dresses a vehicle template in its generated model as it wakes: the body mesh into `body` (kept
/// per object, so crash damage can dent it), a wheel mesh on each of `wheels` placed where the
/// shape puts them, the light objects moved onto the lenses with a glow that follows them, the
/// collider fitted round the body and a soft shadow underneath. List it first on the object, so
/// the collider and the vehicle controller wake to the fitted sizes.
class VehicleModel : public platform::Behaviour {
    CURVED_COMPONENT(VehicleModel, platform::Behaviour)
    static void Bind(platform::TypeBinder<VehicleModel>& b);

    /// The shape scene data names by its style (hatchback, muscle, ...: the content folder's
    /// shapes file), with its measurements; a style the file lacks refuses the scene.
    VehicleShape shape;
    platform::Color paint{0.8f, 0.12f, 0.1f, 1.0f};
    platform::Color accent{0.95f, 0.95f, 0.95f, 1.0f};
    platform::Ref<platform::MeshFilter> body;
    /// In the controller's order: front right, front left, back right, back left (a bike: front,
    /// back).
    std::vector<platform::Ref<platform::GameObject>> wheels;
    std::vector<platform::Ref<platform::Light>> brakeLights;
    std::vector<platform::Ref<platform::Light>> reverseLights;
    platform::Ref<platform::BoxCollider> collider;
    bool shadow = true;
    /// A bike ridden in a level carries its rider, in a suit of `riderSuit` and a helmet of the
    /// accent colour; a bike on show stands alone.
    bool rider = false;
    platform::Color riderSuit{0.16f, 0.18f, 0.24f, 1.0f};
    /// For a model on show: lifts the object so its tyres stand on its parent's floor (y = 0 where
    /// it was placed) rather than its wheel centres hanging at the origin's height.
    bool restOnGround = false;

    void Awake() override;

    /// The shape scene data named; null while none was named (an error is logged at wake).
    const VehicleShape* Shape() const { return shape.style.empty() ? nullptr : &shape; }
    const std::string& style() const { return shape.style; }

    /// How much the tail lamps' lenses glow while the brake lights are off.
    static constexpr float kTailLampGlow = 0.4f;

private:
    void PlaceLights(const std::vector<platform::Ref<platform::Light>>& lights, const std::vector<platform::Vector3>& spots,
                     float lensWidth, float restingGlow);
    void AddShadow(const VehicleShape& shape);
};
