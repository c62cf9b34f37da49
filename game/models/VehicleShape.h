#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/math/Vector3.h"

/// The measurements a vehicle body is generated from, in the vehicle's own frame: x right, y up,
/// z forward, the origin where the rigidbody sits. Lengths in metres; heights are y values.
struct VehicleShape {
    std::string style;
    bool bike = false;

    float length = 4.0f;  // bumper to bumper
    float width = 1.8f;
    float bottom = -0.2f;  // underside of the body
    float noseTop = 0.2f;  // top of the front face
    float bonnet = 0.32f;  // bonnet height at the windscreen
    float deck = 0.36f;    // boot or bed height at the rear window
    float tailTop = 0.36f;  // top of the rear face

    // Cabin (the glass house) along z, and its roof height.
    float windscreenBase = 0.7f;
    float roofFront = 0.0f;
    float roofRear = -1.3f;
    float rearWindowBase = -1.7f;
    float roof = 0.92f;
    float cabinWidth = 0.84f;  // fraction of the body width

    float wheelRadius = 0.38f;
    float wheelWidth = 0.28f;
    float wheelbase = 2.5f;
    float track = 1.5f;  // between the wheels' centres
    float wheelHeight = -0.1f;  // wheel centres

    /// A load bed behind the cabin (pickups): rails and a tailgate round a dark floor.
    bool bed = false;
    bool spoiler = false;
    bool roofRack = false;
    bool bonnetStripe = false;

    /// Front right, front left, rear right, rear left, as the vehicle controller lists its wheels
    /// (a bike: front, rear).
    std::vector<platform::Vector3> WheelCentres() const;
    /// Where the head and tail lights sit on the body, left then right (a bike has one of each).
    std::vector<platform::Vector3> HeadLights() const;
    std::vector<platform::Vector3> TailLights() const;
    /// Where the reversing lights sit, left then right, inboard of the tail lights.
    std::vector<platform::Vector3> ReverseLights() const;
};

/// The shapes a template may name, read from a shapes file (`content/vehicle_shapes.json`:
/// {"shapes": [{"style": "hatchback", "length": 3.9, ...}, ...]}), in the file's order. Every
/// measurement of the struct must be given, except a bike's length, which is its wheelbase plus a
/// wheel at each end. Throws platform::ContentFileError naming the file, the shape and the key.
/// Read once per file and kept (read again when the file changes).
const std::vector<VehicleShape>& ReadVehicleShapes(const std::filesystem::path& file);
/// The shapes file of a content folder.
inline constexpr const char* kVehicleShapesFile = "vehicle_shapes.json";

/// The shipped shapes (the game's own content folder): the named one, or null.
const VehicleShape* FindVehicleShape(const std::string& style);
/// Every shipped style name, in the file's order.
std::vector<std::string> VehicleStyles();
