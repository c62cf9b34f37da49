/*
 * Ends the run when a vehicle falls below a floor height. Start works the floor out once from the
 * road's lowest point, and FixedUpdate compares tagged vehicles with it until one is caught.
 */
#include "game/track/KillVolume.h"

#include <algorithm>

#include "game/flow/Game_over_script.h"
#include "game/track/LevelRoad.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeBinder.h"

using namespace platform;

void KillVolume::Bind(TypeBinder<KillVolume>& b) {
    b.Field("gameover_panel", &KillVolume::gameover_panel)
        .Field("Finish_cube", &KillVolume::Finish_cube)
        .Field("depthBelowRoad", &KillVolume::depthBelowRoad, 0, 10000);
}

void KillVolume::Start() {
    const LevelRoad road = LevelRoad::Of(*gameObject()->scene());
    // Stands in when the level has no road line.
    float lowest = transform()->position().y;
    if (!road.line.empty()) {
        lowest = road.line.front().y;
        for (const Vector3& point : road.line) lowest = std::min(lowest, point.y);
    }
    // A lowest point of 12 and a depth of 20 put the floor at -8.
    floor_ = lowest - depthBelowRoad;
}

void KillVolume::FixedUpdate() {
    if (caught_) return;
    for (GameObject* vehicle : GameObject::FindGameObjectsWithTag("Vehicle")) {
        auto* body = vehicle->GetComponent<Rigidbody>();
        if (!body || vehicle->transform()->position().y >= floor_) continue;
        caught_ = true;
        // A kinematic body no longer answers to gravity or forces, so the fall stops here.
        body->isKinematic = true;
        Game_over_script::EndTheRun(gameover_panel, Finish_cube, "You fell off the road.");
        return;
    }
}
