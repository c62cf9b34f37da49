/*
 * Reads the finish state from the first object named "Finish Line"; a missing object or box counts
 * as not crossed.
 */
#include "game/editor/TrackFinish.h"

#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

bool FinishCrossed(const platform::Scene& scene) {
    for (const auto& object : scene.objects()) {
        if (object->name != "Finish Line") continue;
        const auto* box = object->GetComponent<platform::BoxCollider>();
        return box && !box->enabled();
    }
    return false;
}
