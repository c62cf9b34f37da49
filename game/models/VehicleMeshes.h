#pragma once

#include "game/models/VehicleShape.h"
#include "platform/geometry/Mesh.h"
#include "platform/math/Bounds.h"
#include "platform/math/Color.h"

/// The generated low-poly parts of a vehicle, in its own frame (see VehicleShape).
namespace VehicleMeshes {

/// The colours of the parts that are not paint.
inline constexpr platform::Color kGlass{0.1f, 0.14f, 0.2f, 1.0f};
inline constexpr platform::Color kTyre{0.07f, 0.07f, 0.08f, 1.0f};
inline constexpr platform::Color kRim{0.78f, 0.8f, 0.84f, 1.0f};
inline constexpr platform::Color kHeadLight{1.0f, 0.96f, 0.78f, 1.0f};
inline constexpr platform::Color kTailLight{0.55f, 0.03f, 0.03f, 1.0f};
inline constexpr platform::Color kTrim{0.12f, 0.12f, 0.13f, 1.0f};
inline constexpr platform::Color kPlate{0.9f, 0.9f, 0.84f, 1.0f};
inline constexpr platform::Vector3 kPlateSize{0.52f, 0.12f, 0.02f};

/// The body shell: the side profile lofted across the width along a spline and capped, the glass
/// cabin, roof, bumpers, lights and the style's extras; paint `main` with `accent` trim. One
/// vertex-coloured mesh, closed part by part, its faces looking outward.
platform::MeshPtr Body(const VehicleShape& shape, platform::Color main, platform::Color accent);
/// The collider-sized core of a car's body, below the belt: bumper to bumper, side to side, from
/// the underside up; for a bike, the box from wheel to wheel and from the frame's underside to the
/// seat.
platform::Bounds BodyCore(const VehicleShape& shape);
/// A rider crouched on a bike of `shape`, hands on the grips and feet on the pegs: a `suit` and
/// a `helmet` with a visor. One vertex-coloured mesh in the bike's frame.
platform::MeshPtr Rider(const VehicleShape& shape, platform::Color suit, platform::Color helmet);
/// A tyre lofted round a closed spline, with a rim and hub, turning about x; sized for `shape`.
platform::MeshPtr Wheel(const VehicleShape& shape);
/// A lens facing backward, `width` by `height`, for a light's glow.
platform::MeshPtr GlowQuad(float width, float height);
/// A soft dark oval lying on y = 0, opaque in the middle and clear at the rim.
platform::MeshPtr Shadow(float length, float width);

}  // namespace VehicleMeshes
