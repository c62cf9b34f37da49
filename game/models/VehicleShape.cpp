#include "game/models/VehicleShape.h"

#include <array>

using namespace platform;

namespace {

VehicleShape Hatchback() {
    VehicleShape s;
    s.style = "hatchback";
    s.length = 3.9f;
    s.width = 1.76f;
    s.bottom = -0.2f;
    s.noseTop = 0.16f;
    s.bonnet = 0.34f;
    s.deck = 0.4f;
    s.tailTop = 0.4f;
    s.windscreenBase = 0.8f;
    s.roofFront = 0.05f;
    s.roofRear = -1.55f;
    s.rearWindowBase = -1.86f;
    s.roof = 0.98f;
    s.wheelRadius = 0.36f;
    s.wheelWidth = 0.26f;
    s.wheelbase = 2.45f;
    s.track = 1.48f;
    return s;
}

VehicleShape Muscle() {
    VehicleShape s;
    s.style = "muscle";
    s.length = 4.7f;
    s.width = 1.92f;
    s.bottom = -0.2f;
    s.noseTop = 0.24f;
    s.bonnet = 0.36f;
    s.deck = 0.38f;
    s.tailTop = 0.36f;
    s.windscreenBase = 0.3f;
    s.roofFront = -0.3f;
    s.roofRear = -1.1f;
    s.rearWindowBase = -1.6f;
    s.roof = 0.86f;
    s.cabinWidth = 0.8f;
    s.wheelRadius = 0.38f;
    s.wheelWidth = 0.34f;
    s.wheelbase = 2.85f;
    s.track = 1.52f;
    s.bonnetStripe = true;
    return s;
}

VehicleShape Pickup() {
    VehicleShape s;
    s.style = "pickup";
    s.length = 5.0f;
    s.width = 1.96f;
    s.bottom = -0.16f;
    s.noseTop = 0.34f;
    s.bonnet = 0.46f;
    s.deck = 0.44f;
    s.tailTop = 0.44f;
    s.windscreenBase = 0.85f;
    s.roofFront = 0.42f;
    s.roofRear = -0.55f;
    s.rearWindowBase = -0.62f;
    s.roof = 1.12f;
    s.cabinWidth = 0.88f;
    s.wheelRadius = 0.4f;
    s.wheelWidth = 0.32f;
    s.wheelbase = 3.0f;
    s.track = 1.52f;
    s.bed = true;
    return s;
}

VehicleShape Coupe() {
    VehicleShape s;
    s.style = "coupe";
    s.length = 4.4f;
    s.width = 1.86f;
    s.bottom = -0.24f;
    s.noseTop = 0.12f;
    s.bonnet = 0.32f;
    s.deck = 0.36f;
    s.tailTop = 0.34f;
    s.windscreenBase = 0.55f;
    s.roofFront = -0.2f;
    s.roofRear = -0.8f;
    s.rearWindowBase = -1.85f;
    s.roof = 0.74f;
    s.cabinWidth = 0.78f;
    s.wheelRadius = 0.37f;
    s.wheelWidth = 0.3f;
    s.wheelbase = 2.6f;
    s.track = 1.56f;
    s.spoiler = true;
    return s;
}

VehicleShape Rally() {
    VehicleShape s = Hatchback();
    s.style = "rally";
    s.length = 4.1f;
    s.width = 1.82f;
    s.bottom = -0.16f;
    s.windscreenBase = 0.72f;
    s.roofFront = 0.0f;
    s.roofRear = -1.35f;
    s.rearWindowBase = -1.78f;
    s.roof = 0.98f;
    s.wheelRadius = 0.38f;
    s.wheelWidth = 0.28f;
    s.wheelbase = 2.5f;
    s.track = 1.54f;
    s.spoiler = true;
    s.bonnetStripe = true;
    return s;
}

VehicleShape Offroad() {
    VehicleShape s;
    s.style = "offroad";
    s.length = 4.3f;
    s.width = 1.96f;
    s.bottom = -0.16f;
    s.noseTop = 0.36f;
    s.bonnet = 0.48f;
    s.deck = 0.5f;
    s.tailTop = 0.5f;
    s.windscreenBase = 0.75f;
    s.roofFront = 0.4f;
    s.roofRear = -1.95f;
    s.rearWindowBase = -2.05f;
    s.roof = 1.26f;
    s.cabinWidth = 0.9f;
    s.wheelRadius = 0.4f;
    s.wheelWidth = 0.36f;
    s.wheelbase = 2.6f;
    s.track = 1.54f;
    s.roofRack = true;
    return s;
}

VehicleShape Bike(const char* style, float tank, float seat, float radius) {
    VehicleShape s;
    s.style = style;
    s.bike = true;
    s.width = 0.34f;
    s.bottom = 0.05f;
    s.noseTop = tank;
    s.bonnet = tank;
    s.deck = seat;
    s.tailTop = seat;
    s.roof = tank;
    s.wheelRadius = radius;
    s.wheelWidth = 0.16f;
    s.wheelbase = 1.45f;
    s.track = 0.0f;
    s.wheelHeight = -0.1f;
    s.length = s.wheelbase + 2 * radius;
    return s;
}

const std::array<VehicleShape, 8>& Shapes() {
    static const std::array<VehicleShape, 8> shapes{Hatchback(), Muscle(),
                                                    Pickup(),    Coupe(),
                                                    Rally(),     Offroad(),
                                                    Bike("streetbike", 0.62f, 0.52f, 0.34f),
                                                    Bike("dirtbike", 0.7f, 0.66f, 0.4f)};
    return shapes;
}

}  // namespace

std::vector<Vector3> VehicleShape::WheelCentres() const {
    const float front = wheelbase / 2, rear = -wheelbase / 2;
    if (bike) return {{0, wheelHeight, front}, {0, wheelHeight, rear}};
    const float side = track / 2;
    return {{side, wheelHeight, front}, {-side, wheelHeight, front}, {side, wheelHeight, rear}, {-side, wheelHeight, rear}};
}

std::vector<Vector3> VehicleShape::HeadLights() const {
    const float y = noseTop - 0.09f;
    if (bike) return {{0, noseTop + 0.14f, wheelbase / 2 - 0.14f}};
    const float side = width / 2 - 0.26f;
    return {{-side, y, length / 2}, {side, y, length / 2}};
}

std::vector<Vector3> VehicleShape::TailLights() const {
    const float y = tailTop - 0.1f;
    if (bike) return {{0, deck + 0.04f, -0.96f}};
    const float side = width / 2 - 0.2f;
    return {{-side, y, -length / 2}, {side, y, -length / 2}};
}

std::vector<Vector3> VehicleShape::ReverseLights() const {
    const float y = tailTop - 0.1f;
    if (bike) return {};
    const float side = width / 2 - 0.44f;
    return {{-side, y, -length / 2}, {side, y, -length / 2}};
}

const VehicleShape* FindVehicleShape(const std::string& style) {
    for (const VehicleShape& shape : Shapes()) {
        if (shape.style == style) return &shape;
    }
    return nullptr;
}

std::vector<std::string> VehicleStyles() {
    std::vector<std::string> names;
    for (const VehicleShape& shape : Shapes()) names.push_back(shape.style);
    return names;
}
