#include "game/models/VehicleMeshes.h"

#include <algorithm>
#include <cmath>

#include "platform/geometry/LowPolyMesh.h"
#include "game/models/SplineLoft.h"

using namespace platform;

namespace VehicleMeshes {

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kBumperDepth = 0.08f;

float ShellFront(const VehicleShape& s) { return s.length / 2 - kBumperDepth; }
float ShellRear(const VehicleShape& s) { return -(s.length / 2 - kBumperDepth); }
float WindscreenBase(const VehicleShape& s) { return std::min(s.windscreenBase, ShellFront(s) - 0.3f); }
float RearWindowBase(const VehicleShape& s) { return std::max(s.rearWindowBase, ShellRear(s) + 0.14f); }

/// A wheel arch cut up into the bottom edge round the wheel at `z`, walked rear to front; flattened
/// where it would reach the belt line.
void AddArch(const VehicleShape& s, float z, float belt, std::vector<Vector2>& outline) {
    const float across = s.wheelRadius + 0.07f;
    const float up = std::min(across, belt - 0.06f - s.wheelHeight);
    if (s.wheelHeight + up <= s.bottom + 0.02f) return;
    const float start = std::asin(std::clamp((s.bottom - s.wheelHeight) / up, -0.95f, 0.95f));
    constexpr int kSteps = 8;
    for (int i = 0; i <= kSteps; ++i) {
        const float angle = (kPi - start) + (2.0f * start - kPi) * static_cast<float>(i) / kSteps;
        outline.emplace_back(z + across * std::cos(angle), s.wheelHeight + up * std::sin(angle));
    }
}

/// The car's side profile as (z, y) points, counter-clockwise with z to the right.
std::vector<Vector2> CarProfile(const VehicleShape& s) {
    const float front = ShellFront(s), rear = ShellRear(s);
    const float nose = front - std::min(0.2f, 0.25f * (front - WindscreenBase(s)));
    std::vector<Vector2> outline{{front - 0.05f, s.bottom},
                                 {front, s.bottom + 0.08f},
                                 {front, s.noseTop},
                                 {nose, s.noseTop + 0.6f * (s.bonnet - s.noseTop)},
                                 {WindscreenBase(s), s.bonnet},
                                 {RearWindowBase(s), s.deck},
                                 {rear + 0.1f, s.tailTop},
                                 {rear, s.tailTop - 0.06f},
                                 {rear, s.bottom + 0.08f},
                                 {rear + 0.05f, s.bottom}};
    const std::vector<Vector3> wheels = s.WheelCentres();
    AddArch(s, wheels[2].z, s.deck, outline);
    AddArch(s, wheels[0].z, s.bonnet, outline);
    return outline;
}

/// A motorbike's tank, seat and tail as (z, y) points, counter-clockwise.
std::vector<Vector2> BikeProfile(const VehicleShape& s) {
    const float tank = s.noseTop, seat = s.deck, low = s.bottom;
    return {{0.1f, low},           {0.5f, low + 0.28f},     {0.46f, tank},        {0.12f, tank + 0.07f},
            {-0.16f, seat},        {-0.72f, seat + 0.03f},  {-0.9f, seat + 0.12f}, {-0.95f, seat + 0.04f},
            {-0.7f, seat - 0.1f},  {-0.3f, low + 0.22f}};
}

/// The glass house as (z, y) points, counter-clockwise, sunk a little into the body below it.
std::vector<Vector2> CabinProfile(const VehicleShape& s) {
    return {{WindscreenBase(s), s.bonnet - 0.04f},
            {s.roofFront, s.roof},
            {s.roofRear, s.roof},
            {RearWindowBase(s), s.deck - 0.04f}};
}

/// The outline swept across `width` (centred on x = 0) along a spline, with both sides capped.
void AddLoftedProfile(LowPolyMesh& mesh, const std::vector<Vector2>& profileZY, float width, Color color) {
    std::vector<Vector2> piece;
    // Lofted along +x, the piece's x axis lands on the body's -z.
    for (const Vector2& p : profileZY) piece.emplace_back(-p.x, p.y);
    const MeshPtr band = LoftAlongSpline({{-width / 2, 0, 0}, {width / 2, 0, 0}}, false, OutlineBand(piece), 1);
    mesh.AddMesh(*band, color);
    mesh.AddSideCap(profileZY, -width / 2, false, color);
    mesh.AddSideCap(profileZY, width / 2, true, color);
}

void AddLights(LowPolyMesh& mesh, const VehicleShape& s) {
    for (const Vector3& light : s.HeadLights()) mesh.AddBox(light - Vector3(0, 0, 0.02f), {s.bike ? 0.14f : 0.34f, 0.12f, 0.06f}, kHeadLight);
    for (const Vector3& light : s.TailLights()) mesh.AddBox(light + Vector3(0, 0, 0.02f), {s.bike ? 0.12f : 0.3f, 0.1f, 0.06f}, kTailLight);
    for (const Vector3& light : s.ReverseLights()) mesh.AddBox(light + Vector3(0, 0, 0.02f), {0.12f, 0.08f, 0.05f}, kRim);
}

void AddCarExtras(LowPolyMesh& mesh, const VehicleShape& s, Color main, Color accent) {
    const float front = ShellFront(s), rear = ShellRear(s);
    const float bumperY = s.bottom + 0.1f;
    mesh.AddBox({0, bumperY, front + kBumperDepth / 2}, {s.width * 0.96f, 0.16f, kBumperDepth}, kTrim);
    mesh.AddBox({0, bumperY, rear - kBumperDepth / 2}, {s.width * 0.96f, 0.16f, kBumperDepth}, kTrim);
    mesh.AddBox({0, (s.bottom + s.noseTop) / 2 + 0.06f, front + 0.01f}, {s.width * 0.36f, 0.1f, 0.04f}, kTrim);  // grille
    // Number plates: on the front bumper, and on the tail above the rear one.
    mesh.AddBox({0, bumperY, front + kBumperDepth - 0.005f}, kPlateSize, kPlate);
    mesh.AddBox({0, bumperY + 0.17f, rear - 0.01f}, kPlateSize, kPlate);

    // The accent runs along both flanks under the belt line, clear of the arches.
    const float nose = front - std::min(0.2f, 0.25f * (front - WindscreenBase(s)));
    const float stripeY = std::min({s.noseTop + 0.6f * (s.bonnet - s.noseTop), s.deck, s.tailTop}) - 0.05f;
    for (float side : {-1.0f, 1.0f}) {
        mesh.AddBox({side * (s.width / 2 + 0.005f), stripeY, (nose + rear + 0.15f) / 2}, {0.012f, 0.05f, nose - rear - 0.15f}, accent);
    }

    const float cabinWidth = s.width * s.cabinWidth;
    mesh.AddBox({0, s.roof + 0.02f, (s.roofFront + s.roofRear) / 2}, {cabinWidth + 0.04f, 0.06f, s.roofFront - s.roofRear + 0.06f},
                main);
    if (s.bonnetStripe) {
        const float start = WindscreenBase(s);
        mesh.AddBox({0, s.roof + 0.055f, (s.roofFront + s.roofRear) / 2}, {0.36f, 0.02f, s.roofFront - s.roofRear}, accent);
        mesh.AddBox({0, s.bonnet + 0.005f, (start + front) / 2 - 0.1f}, {0.36f, 0.02f, front - start - 0.3f}, accent);
    }
    if (s.spoiler) {
        const float z = rear + 0.22f;
        mesh.AddBox({0, s.deck + 0.24f, z}, {s.width * 0.9f, 0.04f, 0.3f}, accent);
        for (float side : {-1.0f, 1.0f}) mesh.AddBox({side * s.width * 0.32f, s.deck + 0.11f, z}, {0.05f, 0.24f, 0.12f}, accent);
    }
    if (s.roofRack) {
        for (float z : {s.roofFront - 0.3f, s.roofRear + 0.3f}) mesh.AddBox({0, s.roof + 0.1f, z}, {cabinWidth, 0.05f, 0.06f}, kTrim);
        mesh.AddBox({0, s.roof + 0.16f, (s.roofFront + s.roofRear) / 2}, {cabinWidth * 0.7f, 0.12f, 0.9f}, accent);
    }
    if (s.bed) {
        const float start = RearWindowBase(s) - 0.04f;
        const float length = start - rear;
        const float middle = (start + rear) / 2;
        for (float side : {-1.0f, 1.0f}) mesh.AddBox({side * (s.width / 2 - 0.05f), s.deck + 0.12f, middle}, {0.1f, 0.24f, length}, main);
        mesh.AddBox({0, s.deck + 0.12f, rear + 0.05f}, {s.width, 0.24f, 0.1f}, main);  // tailgate
        mesh.AddBox({0, s.deck + 0.01f, middle}, {s.width - 0.2f, 0.02f, length - 0.1f}, kTrim);  // bed floor
        mesh.AddBox({0, s.deck + 0.2f, rear + 0.01f}, {s.width * 0.4f, 0.06f, 0.1f}, accent);  // tailgate badge strip
    }
}

void AddBikeExtras(LowPolyMesh& mesh, const VehicleShape& s, Color accent) {
    const std::vector<Vector3> wheels = s.WheelCentres();
    const Vector3 front = wheels[0], rear = wheels[1];
    const float barHeight = s.noseTop + 0.28f;
    const Vector3 forkTop(0, barHeight - 0.05f, front.z - 0.22f);
    const Vector3 forkMiddle = (forkTop + front) * 0.5f;
    const float forkLength = (forkTop - front).magnitude();
    for (float side : {-1.0f, 1.0f}) {
        mesh.AddBox({side * 0.1f, forkMiddle.y, forkMiddle.z}, {0.05f, forkLength, 0.06f}, kRim);
    }
    mesh.AddBox({0, barHeight, front.z - 0.24f}, {0.72f, 0.05f, 0.06f}, kTrim);  // handlebar
    mesh.AddBox({0, (rear.y + s.bottom + 0.25f) / 2, (rear.z + 0.0f) / 2}, {0.24f, 0.08f, -rear.z}, kTrim);  // swing arm
    mesh.AddBox({0, s.bottom + 0.15f, 0.1f}, {0.3f, 0.3f, 0.45f}, kRim);  // engine
    mesh.AddBox({0, s.deck + 0.03f, -0.45f}, {0.3f, 0.06f, 0.6f}, kTrim);  // seat
    mesh.AddBox({0, s.noseTop + 0.04f, 0.25f}, {0.36f, 0.06f, 0.3f}, accent);  // tank stripe
    mesh.AddBox({0, s.bottom + 0.06f, -0.35f}, {0.1f, 0.1f, 0.7f}, kRim);  // exhaust
}

}  // namespace

Bounds BodyCore(const VehicleShape& s) {
    Bounds core;
    if (s.bike) {
        // A bike's wheels are its ends; its floor is the frame's underside, high enough that a
        // lean into a turn never grounds the box.
        const float reach = s.wheelbase / 2 + s.wheelRadius;
        core.SetMinMax({-s.width / 2, s.bottom, -reach}, {s.width / 2, s.deck, reach});
        return core;
    }
    const float belt = std::min(s.bonnet, s.deck);
    core.SetMinMax({-s.width / 2, s.bottom, -s.length / 2}, {s.width / 2, belt, s.length / 2});
    return core;
}

MeshPtr Body(const VehicleShape& s, Color main, Color accent) {
    LowPolyMesh mesh;
    if (s.bike) {
        AddLoftedProfile(mesh, BikeProfile(s), s.width, main);
        AddBikeExtras(mesh, s, accent);
    } else {
        AddLoftedProfile(mesh, CarProfile(s), s.width, main);
        AddLoftedProfile(mesh, CabinProfile(s), s.width * s.cabinWidth, kGlass);
        AddCarExtras(mesh, s, main, accent);
    }
    AddLights(mesh, s);
    return mesh.Finish("Vehicle body");
}

MeshPtr Rider(const VehicleShape& s, Color suit, Color helmet) {
    LowPolyMesh mesh;
    const Vector3 front = s.WheelCentres()[0];
    const float seat = s.deck + 0.06f, bar = s.noseTop + 0.28f, barZ = front.z - 0.24f;
    const float hipZ = -0.42f, shoulderZ = -0.12f, shoulderY = seat + 0.52f;
    // Crouched over the tank: the torso in two blocks, stepping forward as it rises.
    mesh.AddBox({0, seat + 0.14f, hipZ + 0.06f}, {0.34f, 0.28f, 0.3f}, suit);
    mesh.AddBox({0, seat + 0.38f, (hipZ + shoulderZ) / 2 + 0.1f}, {0.36f, 0.26f, 0.34f}, suit);
    mesh.AddBox({0, shoulderY + 0.14f, shoulderZ + 0.06f}, {0.26f, 0.26f, 0.28f}, helmet);
    mesh.AddBox({0, shoulderY + 0.12f, shoulderZ + 0.21f}, {0.2f, 0.1f, 0.02f}, kGlass);  // visor
    for (float side : {-1.0f, 1.0f}) {
        // Arms reaching down to the grips, legs along the tank with the feet on the pegs.
        mesh.AddBox({side * 0.22f, (shoulderY + bar) / 2, (shoulderZ + barZ) / 2}, {0.1f, shoulderY - bar + 0.08f, barZ - shoulderZ}, suit);
        mesh.AddBox({side * 0.17f, seat + 0.02f, hipZ + 0.28f}, {0.13f, 0.14f, 0.5f}, suit);
        mesh.AddBox({side * 0.19f, (seat + s.bottom) / 2 + 0.02f, hipZ + 0.5f}, {0.11f, seat - s.bottom, 0.12f}, suit);
        mesh.AddBox({side * 0.19f, s.bottom + 0.03f, hipZ + 0.56f}, {0.11f, 0.07f, 0.22f}, kTrim);  // boot
    }
    return mesh.Finish("Vehicle rider");
}

MeshPtr Wheel(const VehicleShape& s) {
    const float outer = s.wheelRadius;
    const float inner = outer * 0.64f;
    const float half = (outer - inner) / 2, w = s.wheelWidth / 2, chamfer = std::min(0.04f, half * 0.5f);
    // The tyre's section: x across the tread (outward), y along the axle.
    const std::vector<Vector2> section{{-half, -w}, {half - chamfer, -w}, {half, -w + chamfer},
                                       {half, w - chamfer}, {half - chamfer, w}, {-half, w}};
    std::vector<Vector3> ring;
    constexpr int kNodes = 20;
    constexpr int kSegments = 20;
    const float middle = (outer + inner) / 2;
    for (int i = 0; i < kNodes; ++i) {
        const float angle = 2.0f * kPi * static_cast<float>(i) / kNodes;
        ring.emplace_back(middle * std::cos(angle), 0.0f, middle * std::sin(angle));
    }
    // Lofted lying flat (the former keeps world up), then stood up: the axle turns from y to x.
    const MeshPtr lying = LoftAlongSpline(ring, true, OutlineBand(section), kSegments);
    // The spline runs a little inside the circle between its nodes: the ring is scaled so its
    // tread reaches the rolling radius the wheel collider uses.
    float reach = 0.0f;
    for (const Vector3& v : lying->vertices()) reach = std::max(reach, std::sqrt(v.x * v.x + v.z * v.z));
    const float fit = reach > 0.0f ? outer / reach : 1.0f;
    std::vector<Vector3> vertices, normals;
    for (const Vector3& v : lying->vertices()) vertices.emplace_back(v.y, -v.x * fit, v.z * fit);
    for (const Vector3& n : lying->normals()) normals.emplace_back(n.y, -n.x, n.z);
    Mesh tyre;
    tyre.SetVertices(std::move(vertices));
    tyre.SetNormals(std::move(normals));
    tyre.SetTriangles(lying->triangles());

    LowPolyMesh mesh;
    mesh.AddMesh(tyre, kTyre);
    mesh.AddPrismX(Vector3::zero(), inner + 0.005f, s.wheelWidth * 0.7f, 7, kRim);
    mesh.AddPrismX(Vector3::zero(), inner * 0.34f, s.wheelWidth * 0.86f, 6, kTrim);
    // Three bolts off the axle let the eye see the wheel turn.
    for (int i = 0; i < 3; ++i) {
        const float angle = 2.0f * kPi * static_cast<float>(i) / 3.0f;
        mesh.AddBox({0, inner * 0.62f * std::cos(angle), inner * 0.62f * std::sin(angle)},
                    {s.wheelWidth * 0.78f, inner * 0.16f, inner * 0.16f}, kTrim);
    }
    return mesh.Finish("Vehicle wheel");
}

MeshPtr GlowQuad(float width, float height) {
    LowPolyMesh mesh;
    const float x = width / 2, y = height / 2;
    mesh.AddFace({{-x, -y, 0}, {x, -y, 0}, {x, y, 0}, {-x, y, 0}}, {0, 0, -1}, Color::white());
    return mesh.Finish("Light glow");
}

MeshPtr Shadow(float length, float width) {
    constexpr int kSides = 20;
    std::vector<Vector3> vertices{{0, 0, 0}};
    std::vector<Color> colors{{0, 0, 0, 0.55f}};
    std::vector<int> triangles;
    for (int i = 0; i < kSides; ++i) {
        const float angle = 2.0f * kPi * static_cast<float>(i) / kSides;
        vertices.emplace_back(width / 2 * std::cos(angle), 0.0f, length / 2 * std::sin(angle));
        colors.emplace_back(0, 0, 0, 0);
        const int a = 1 + i, b = 1 + (i + 1) % kSides;
        // Up-facing: clockwise seen from above.
        triangles.insert(triangles.end(), {0, b, a});
    }
    auto mesh = std::make_shared<Mesh>("Vehicle shadow");
    mesh->dontSave = true;
    mesh->SetNormals(std::vector<Vector3>(vertices.size(), Vector3::up()));
    mesh->SetVertices(std::move(vertices));
    mesh->SetColors(std::move(colors));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace VehicleMeshes
