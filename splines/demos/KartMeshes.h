#pragma once

#include <array>

#include "platform/geometry/Mesh.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace Curvato::Demos::Scripts {

/// The demo kart's generated low-poly parts, in the kart's own frame: x right, y up from the
/// ground it stands on, z forward; about 1.9 long and 1.3 wide over the wheels.
namespace KartMeshes {

struct WheelPlace {
    platform::Vector3 centre;
    float radius;
    float width;
};

/// Front left, front right, rear left, rear right: small front wheels, wider rear ones.
const std::array<WheelPlace, 4>& WheelPlaces();

/// Chassis, nose, side pods, bumpers, engine, seat, steering and the driver with a helmet, painted
/// `main` with `accent` trim; one vertex-coloured mesh.
platform::MeshPtr Body(platform::Color main, platform::Color accent);
/// A tyre with rim and hub, radius 1 and width 1 about the x axis, to be scaled per wheel.
platform::MeshPtr Wheel();
/// A soft dark oval under the kart, opaque in the middle and clear at the rim.
platform::MeshPtr Shadow();

}  // namespace KartMeshes

}  // namespace Curvato::Demos::Scripts
