/*
 * Builds the kart's parts from coloured blocks, prisms, a dome and a disc. Body and Shadow are
 * laid out in the kart's frame with the ground at y = 0, while Wheel is a unit shape that the
 * caller scales and places with the entries of WheelPlaces.
 */
#include "splines/demos/KartMeshes.h"

#include "platform/geometry/LowPolyMesh.h"

namespace Curvato::Demos::Scripts::KartMeshes {

using platform::Color;
using platform::Vector3;
using platform::LowPolyMesh;
using Block = LowPolyMesh::Block;

namespace {

constexpr Color kChassis{0.13f, 0.13f, 0.15f, 1.0f};
constexpr Color kMetal{0.62f, 0.63f, 0.66f, 1.0f};
constexpr Color kVisor{0.08f, 0.1f, 0.16f, 1.0f};
constexpr Color kTyre{0.09f, 0.09f, 0.1f, 1.0f};
constexpr Color kRim{0.85f, 0.86f, 0.88f, 1.0f};
constexpr Color kHub{0.35f, 0.36f, 0.4f, 1.0f};

Color Darker(Color c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }

/// A box is a block with equal ends.
void AddBox(LowPolyMesh& mesh, Vector3 centre, Vector3 size, Color color) {
    // Half the height goes each way from the centre: the chassis tray, centred at y 0.16 and 0.08
    // high, runs from 0.12 to 0.20.
    mesh.AddBlock({centre - Vector3(0, size.y / 2, 0), size, centre + Vector3(0, size.y / 2, 0), size}, color);
}

/// A block from a bottom rectangle to a top one (sizes in x and z).
Block Taper(Vector3 bottom, float bottomWidth, float bottomLength, Vector3 top, float topWidth, float topLength) {
    return {bottom, {bottomWidth, 0, bottomLength}, top, {topWidth, 0, topLength}};
}

}  // namespace

// Each centre's height equals its radius (0.2 in front, 0.24 behind), which makes the tyres just
// touch the ground; change the two together. The table is built on the first call and then shared.
const std::array<WheelPlace, 4>& WheelPlaces() {
    static const std::array<WheelPlace, 4> places{{{{-0.56f, 0.2f, 0.68f}, 0.2f, 0.2f},
                                                   {{0.56f, 0.2f, 0.68f}, 0.2f, 0.2f},
                                                   {{-0.6f, 0.24f, -0.6f}, 0.24f, 0.28f},
                                                   {{0.6f, 0.24f, -0.6f}, 0.24f, 0.28f}}};
    return places;
}

platform::MeshPtr Body(Color main, Color accent) {
    LowPolyMesh mesh;
    const Color suit = Darker(main, 0.45f);
    // Chassis tray, tapered nose and bumpers.
    AddBox(mesh, {0, 0.16f, 0.02f}, {0.82f, 0.08f, 1.62f}, kChassis);
    // The bottom runs from z 0.39 to 1.01 and the top from 0.42 to 0.78, so the slope is almost
    // all at the front. The bumper below starts at 1.01, where the nose ends.
    mesh.AddBlock(Taper({0, 0.12f, 0.7f}, 0.82f, 0.62f, {0, 0.32f, 0.6f}, 0.58f, 0.36f), main);
    AddBox(mesh, {0, 0.17f, 1.07f}, {1.02f, 0.1f, 0.12f}, accent);
    AddBox(mesh, {0, 0.2f, -0.92f}, {1.12f, 0.1f, 0.12f}, kChassis);
    // Side pods between the wheels.
    for (float side : {-1.0f, 1.0f}) {
        mesh.AddBlock(Taper({side * 0.5f, 0.12f, 0.02f}, 0.24f, 0.78f, {side * 0.47f, 0.33f, -0.02f}, 0.16f, 0.6f), main);
        // The strip's underside is at y 0.33, exactly the top of the pod.
        AddBox(mesh, {side * 0.5f, 0.35f, -0.02f}, {0.17f, 0.04f, 0.5f}, accent);
    }
    // Engine and exhaust behind the seat.
    AddBox(mesh, {0, 0.33f, -0.64f}, {0.46f, 0.28f, 0.34f}, kMetal);
    mesh.AddPrismX({0.3f, 0.36f, -0.78f}, 0.05f, 0.2f, 6, kChassis);
    // Seat and its back.
    AddBox(mesh, {0, 0.27f, -0.26f}, {0.42f, 0.1f, 0.4f}, kChassis);
    mesh.AddBlock(Taper({0, 0.3f, -0.43f}, 0.42f, 0.1f, {0, 0.62f, -0.5f}, 0.38f, 0.08f), kChassis);
    // Steering column and wheel.
    mesh.AddBlock(Taper({0, 0.3f, 0.46f}, 0.05f, 0.05f, {0, 0.52f, 0.2f}, 0.05f, 0.05f), kChassis);
    AddBox(mesh, {0, 0.54f, 0.18f}, {0.34f, 0.05f, 0.06f}, kChassis);
    // The driver: legs under the nose, torso, arms to the wheel, helmet with a visor.
    for (float side : {-1.0f, 1.0f}) {
        AddBox(mesh, {side * 0.1f, 0.28f, 0.28f}, {0.12f, 0.1f, 0.52f}, suit);
        mesh.AddBlock(Taper({side * 0.15f, 0.5f, 0.16f}, 0.08f, 0.08f, {side * 0.17f, 0.66f, -0.22f}, 0.09f, 0.09f), suit);
    }
    mesh.AddBlock(Taper({0, 0.32f, -0.26f}, 0.36f, 0.26f, {0, 0.7f, -0.3f}, 0.3f, 0.2f), suit);
    // The heights stack without gaps: the torso ends at 0.70, this collar fills 0.70 to 0.78 and
    // the helmet's dome starts at 0.78.
    AddBox(mesh, {0, 0.74f, -0.3f}, {0.26f, 0.08f, 0.26f}, accent);
    mesh.AddDome({0, 0.78f, -0.3f}, 0.17f, 3, 8, accent);
    AddBox(mesh, {0, 0.81f, -0.16f}, {0.24f, 0.07f, 0.05f}, kVisor);
    return mesh.Finish("Kart body");
}

platform::MeshPtr Wheel() {
    LowPolyMesh mesh;
    // Each smaller prism is also wider, so rim and hub stand out from the face around them instead
    // of being buried in the tyre. At a wheel width of 0.2 the rim shows by 0.008 on each side.
    mesh.AddPrismX({}, 1.0f, 1.0f, 12, kTyre);
    mesh.AddPrismX({}, 0.6f, 1.08f, 12, kRim);
    mesh.AddPrismX({}, 0.22f, 1.16f, 6, kHub);
    return mesh.Finish("Kart wheel");
}

platform::MeshPtr Shadow() {
    LowPolyMesh mesh;
    // Raised 0.02 so that it does not flicker against flat ground at the same height.
    mesh.AddSoftDisc({0, 0.02f, 0}, 0.8f, 1.15f, 16, {0, 0, 0, 0.45f});
    return mesh.Finish("Kart shadow");
}

}  // namespace Curvato::Demos::Scripts::KartMeshes
