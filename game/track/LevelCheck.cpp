/*
 * Vets a newly built level and words the refusal when something is wrong with it. CheckLoadedScene
 * hands the scene to Problem, which samples the road once through LevelRoad::Of and then uses
 * PlaceOnRoad to measure the start, the finish and the coins against its centre line. The first
 * fault found ends the check, and an empty string means that none was found. The order of the
 * steps matters: later ones use the sampled line, the camera and the finish without testing them
 * again, so VehicleListsProblem has to come last.
 */
#include "game/track/LevelCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "game/catalogue/VehicleCatalogue.h"
#include "game/flow/finishScript.h"
#include "game/race/CollectableItem.h"
#include "game/race/VehicleCamera.h"
#include "game/race/VehicleControl.h"
#include "game/track/LevelRoad.h"
#include "platform/loading/SceneManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeBinder.h"
#include "splines/former/SplineFormer.h"

using namespace platform;

// The lowest bound given for minimumRoadNodes is 2, which is also the fewest nodes LevelRoad::Of
// will sample.
void LevelCheck::Bind(TypeBinder<LevelCheck>& b) {
    b.Field("camera", &LevelCheck::camera)
        .Field("finish", &LevelCheck::finish)
        .Field("minimumRoadNodes", &LevelCheck::minimumRoadNodes, 2, 100000)
        .Field("minimumRaceLength", &LevelCheck::minimumRaceLength, 0, 1000000.0)
        .Field("coinReach", &LevelCheck::coinReach, 0, 100);
}

namespace {

/// Where a point lies against the road's centre line: across (on the ground plane), above the
/// centre line's height there, and how far along.
struct RoadPlace {
    // Starts at the largest float, so a line without a single segment reads as far off the road
    // rather than on its centre.
    float across = std::numeric_limits<float>::max();
    float above = 0.0f;
    float along = 0.0f;
};

// Projects the point onto each segment of the sampled line and keeps the nearest. Nearness is
// judged on the ground plane alone, so height never affects which segment wins, and on a tie the
// earlier segment stays. For a segment from (0, 0, 0) to (10, 2, 0) and the point (5, 3, 4), t is
// 0.5, across is 4, above is 3 - 1 = 2 and along is half the segment's length, about 5.1.
RoadPlace PlaceOnRoad(const LevelRoad& road, Vector3 point) {
    RoadPlace best;
    float walked = 0.0f;
    for (size_t i = 1; i < road.line.size(); ++i) {
        const Vector3 a = road.line[i - 1];
        const Vector3 b = road.line[i];
        const float dx = b.x - a.x, dz = b.z - a.z;
        const float span = dx * dx + dz * dz;
        // Clamping keeps the foot of the perpendicular within the segment. A segment with no
        // extent on the ground plane would divide by zero, so its first point is used.
        const float t = span > 0.0f ? std::clamp(((point.x - a.x) * dx + (point.z - a.z) * dz) / span, 0.0f, 1.0f) : 0.0f;
        const float fx = a.x + dx * t, fz = a.z + dz * t;
        const float across = std::hypot(point.x - fx, point.z - fz);
        // Length is measured in three dimensions, slopes included, to match the distances
        // LevelRoad uses for its stretches.
        const float length = (b - a).magnitude();
        if (across < best.across) best = {across, point.y - (a.y + (b.y - a.y) * t), walked + length * t};
        walked += length;
    }
    return best;
}

std::string Metres(float value) {
    if (std::fabs(value) < 0.05f) value = 0.0f;  // no "-0.0"
    char text[32];
    std::snprintf(text, sizeof text, "%.1f m", value);
    return text;
}

/// What stops a spawn list from putting a drivable vehicle on the road: empty, an empty entry, or a
/// vehicle whose controller names no wheels to stand on (it would drop through the road).
std::string SpawnListProblem(const std::vector<Ref<GameObject>>& list, const char* listName, bool required) {
    // Only a required list is refused for being empty; an optional one then passes with nothing
    // further to check.
    if (list.empty()) return required ? std::string("the spawn list ") + listName + " is empty: the level has no car to drive" : "";
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string entry = std::string("the spawn list ") + listName + "'s entry " + std::to_string(i);
        if (!list[i]) return entry + " names no vehicle";
        const VehicleControl* control = list[i]->GetComponent<VehicleControl>();
        if (!control) return entry + " ('" + list[i]->name + "') has no VehicleControl";
        const ConnectWheel& wheels = control->carWheels.wheels;
        // A bike names only its right-hand wheels; a car all four.
        const bool leftWheels = wheels.frontLeft || wheels.backLeft;
        // The right-hand pair is needed in every case; naming either left wheel makes the vehicle
        // a car, which then needs both. Right front and back alone pass as a bike, while adding
        // just frontLeft is refused.
        if (!wheels.frontRight || !wheels.backRight || (leftWheels && !(wheels.frontLeft && wheels.backLeft))) {
            return entry + " ('" + list[i]->name + "') names " +
                   (leftWheels ? "only some of its four wheels" : "no front and back wheels") + " in carWheels.wheels";
        }
    }
    return {};
}

std::string At(Vector3 p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", p.x, p.y, p.z);
    return text;
}

}  // namespace

std::string LevelCheck::CheckLoadedScene(const Scene& scene, const std::string& file) {
    const std::string problem = Problem(scene);
    return problem.empty() ? problem : file + ": " + problem;
}

// Returns the first fault in words, or an empty string. Everything after the road test relies on a
// line with points in it.
std::string LevelCheck::Problem(const Scene& scene) {
    const LevelRoad road = LevelRoad::Of(scene);
    if (!road.spline) return "the level has no road (an object \"Road\" with a SplineFormer)";
    int nodes = 0;
    for (const auto& node : road.spline->Nodes) nodes += node ? 1 : 0;
    // LevelRoad::Of returns a spline with an empty line when a node entry is empty, so the line is
    // tested as well as the count.
    if (nodes < minimumRoadNodes || road.line.empty()) {
        return "the road spline has " + std::to_string(nodes) + (nodes == 1 ? " node" : " nodes") + "; a road needs at least " +
               std::to_string(minimumRoadNodes);
    }

    // A missing camera is not reported here but by the start point test below, which returns
    // before the camera is used again.
    if (camera) {
        if (std::string problem = SpawnListProblem(camera->Car_prefab, "Car_prefab", true); !problem.empty()) return problem;
        if (std::string problem = SpawnListProblem(camera->Bike_prefab, "Bike_prefab", false); !problem.empty()) return problem;
    }

    GameObject* start = camera ? camera->StartPoint.get() : nullptr;
    if (!start) return "the level has no start point (the driving rig's camera names no StartPoint)";
    const RoadPlace startPlace = PlaceOnRoad(road, start->transform()->position());
    if (startPlace.across > road.HalfWidthAt(startPlace.along)) {
        return "the start point at " + At(start->transform()->position()) + " lies " + Metres(startPlace.across) +
               " from the road's centre, off the road";
    }

    if (!finish || !finish->activeSelf()) return "the level has no finish line";
    const Vector3 finishAt = finish->transform()->position();
    const RoadPlace finishPlace = PlaceOnRoad(road, finishAt);
    if (finishPlace.across > road.HalfWidthAt(finishPlace.along)) {
        return "the finish line at " + At(finishAt) + " lies " + Metres(finishPlace.across) + " from the road's centre, off the road";
    }
    // The difference is signed, so a finish behind the start is refused as well. With the default
    // of 50 m and a start at 20 m, a finish at 60 m is too near and one at 70 m passes.
    if (finishPlace.along - startPlace.along < minimumRaceLength) {
        return "the finish line at " + At(finishAt) + " is " + Metres(finishPlace.along - startPlace.along) +
               " along the road from the start (at least " + Metres(minimumRaceLength) + "): is it placed?";
    }

    for (CollectableItem* coin : scene.FindObjectsOfType<CollectableItem>(true)) {
        const Vector3 at = coin->transform()->position();
        const RoadPlace place = PlaceOnRoad(road, at);
        const std::string named = "coin '" + coin->gameObject()->name + "' at " + At(at);
        const float halfWidth = road.HalfWidthAt(place.along);
        // The message gives the distance past the road's edge, not from its centre: 6 m across on
        // a road of half width 4.5 m reads as 1.5 m.
        if (place.across > halfWidth) return named + " lies " + Metres(place.across - halfWidth) + " beside the road";
        // Height is taken against the centre line at the nearest place, not against the road's
        // mesh. Exactly 0 and exactly coinReach both pass.
        if (place.above < 0.0f) return named + " lies " + Metres(-place.above) + " under the road";
        if (place.above > coinReach) return named + " hangs " + Metres(place.above) + " above the road, out of reach";
    }
    return VehicleListsProblem();
}

// Needs camera and finish to be set, which Problem has established before calling it.
std::string LevelCheck::VehicleListsProblem() const {
    // The garage's list is filled from the catalogue too: its count is the number of cars.
    size_t cars = 0;
    // A catalogue that fails to read becomes a refusal with its reason, instead of an exception
    // leaving the check.
    try {
        cars = static_cast<size_t>(VehicleCatalogue::Read(Scenes().templates().ContentFile(VehicleCatalogue::kFile)).Count(VehicleKind::Car));
    } catch (const std::exception& e) {
        return std::string("the vehicle catalogue cannot be read for its car list: ") + e.what();
    }
    const finishScript* claims = finish->GetComponent<finishScript>();
    if (!claims) return "the finish line has no finishScript";
    const size_t spawns = camera->Car_prefab.size();
    const size_t offers = claims->car_Claim.size();
    // Both lists are held to the catalogue's count, not just to each other: with 12 cars, two
    // lists of 11 are still refused.
    if (spawns == cars && offers == cars) return {};
    return "the vehicle lists differ in length: the catalogue holds " + std::to_string(cars) + " cars, the spawn list Car_prefab " +
           std::to_string(spawns) + ", the claim list car_Claim " + std::to_string(offers) + " (one entry per car, in vehicle order)";
}
