/*
 * Draws the path as a closed line, puts a coloured dot on it for each kart, and keeps laps and
 * ranking up to date. Start builds the line and creates the dots that Update later moves. Each
 * Update ranks the karts first, then projects every kart onto the path, adds its lap change and
 * moves its dot. The player's kart also triggers the label, which combines its fresh lap count
 * with the ranking made at the start of the frame.
 */
#include "splines/demos/WaypointMap.h"

#include <algorithm>

#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitive.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeBinder.h"
#include "splines/former/SplineFormer.h"

using namespace platform;

namespace Curvato::Demos::Scripts {


namespace {
constexpr float kLeaderDotScale = 4.0f;
constexpr float kDotScale = 3.0f;
}  // namespace

void WaypointMap::Bind(TypeBinder<WaypointMap>& b) {
    b.Field("_lineMaterial", &WaypointMap::_lineMaterial)
        .Field("_dotsMaterial", &WaypointMap::_dotsMaterial)
        .Field("_splineFormer", &WaypointMap::_splineFormer)
        .Field("_places", &WaypointMap::_places)
        .Field("_text", &WaypointMap::_text)
        .Field("_player", &WaypointMap::_player);
}

void WaypointMap::Start() {
    _lineRenderer = GetComponent<LineRenderer>();
    if (_lineRenderer) {
        _lineRenderer->useWorldSpace = false;
        // A private copy, so the line can be changed without touching the shared material.
        _lineRenderer->SetMaterial(_lineMaterial ? std::make_shared<Material>(*_lineMaterial) : std::make_shared<Material>());
        std::vector<Vector3> points;
        if (_splineFormer && _splineFormer->WaypointsModule) {
            for (const Waypoint* waypoint : _splineFormer->WaypointsModule->Waypoints()) {
                points.push_back(ProjectPoint(waypoint->Position));
            }
        }
        // One vertex more than points: the last repeats the first and closes the loop.
        if (!points.empty()) points.push_back(points.front());
        _lineRenderer->SetPositions(std::move(points));
    }

    for (KartPlace& place : _places) {
        GameObject* dot = CreatePrimitive(PrimitiveType::Sphere);
        dot->name = (place.KartTransform ? place.KartTransform->gameObject()->name : std::string()) + "LR";
        // With false the dot keeps its local values, so it is laid out in the map's own space.
        dot->transform()->SetParent(transform(), false);
        MaterialPtr material = _dotsMaterial ? std::make_shared<Material>(*_dotsMaterial) : std::make_shared<Material>();
        // Each dot has its own material; with a shared one, all dots would end up in the last
        // kart's colour.
        material->color = place.Color;
        dot->GetComponent<MeshRenderer>()->SetMaterial(material);
        place.SetMaterial(std::move(material));
        place.SetDot(dot);
    }
}

// Sorts indices and leaves _places in order, since KartRace stores indices into that list. Laps
// count before distance: lap 2 at distance 5 ranks above lap 1 at distance 90.
void WaypointMap::RankPlaces() {
    _standings.resize(_places.size());
    for (size_t i = 0; i < _places.size(); ++i) _standings[i] = i;
    std::stable_sort(_standings.begin(), _standings.end(), [this](size_t a, size_t b) {
        const KartPlace& left = _places[a];
        const KartPlace& right = _places[b];
        if (left.Laps != right.Laps) return left.Laps < right.Laps;
        return left.Data.PathDistance < right.Data.PathDistance;
    });
    // The sort runs from last to first, so this puts the leader in front. It also turns ties
    // round: equal karts 0 and 1 end up as 1, 0.
    std::reverse(_standings.begin(), _standings.end());
}

// Reads _standings as RankPlaces left it. Places count from 1, and a kart without a transform
// keeps its number but has no name.
std::string WaypointMap::LabelText(int playerLaps) const {
    std::string text = "Lap: " + std::to_string(playerLaps) + "\n";
    for (size_t place = 0; place < _standings.size(); ++place) {
        if (place > 0) text += "\n";
        const KartPlace& entry = _places[_standings[place]];
        text += std::to_string(place + 1) + ":" +
                (entry.KartTransform ? entry.KartTransform->gameObject()->name : std::string());
    }
    return text;
}

void WaypointMap::Update() {
    // The check for an empty list also protects front() on the standings below.
    if (_places.empty() || !_splineFormer || !_splineFormer->WaypointsModule) return;
    const WaypointsModule& path = *_splineFormer->WaypointsModule;

    // Ranked on last frame's answers: the leader's dot grows from the frame after an overtake.
    RankPlaces();
    // Points into _places and is compared by address in the loop, so the list must not be resized
    // before the loop ends.
    const KartPlace* leader = &_places[_standings.front()];

    for (KartPlace& place : _places) {
        if (!place.KartTransform) continue;
        // The previous answer goes in with the new position, so each kart must keep its own record
        // from frame to frame.
        place.Data = path.GetPathIntersectionData(place.KartTransform->position(), place.Data);
        // Laps is a running sum, so each answer may be added only once; KartRace reads it to
        // decide who has finished.
        place.Laps += place.Data.LoopIncrement;
        if (GameObject* dot = place.Dot()) {
            const float scale = &place == leader ? kLeaderDotScale : kDotScale;
            dot->transform()->SetLocalScale({scale, scale, scale});
            // The ground's x and z become the map's x and y, which drops the height and lays the
            // dot flat on the map.
            dot->transform()->SetLocalPosition({place.Data.ClosestPoint.x, place.Data.ClosestPoint.z, 0.0f});
        }
        if (_text && _player && place.KartTransform->gameObject() == _player.get()) {
            _text->text = LabelText(place.Laps);
        }
    }
}

}  // namespace Curvato::Demos::Scripts
