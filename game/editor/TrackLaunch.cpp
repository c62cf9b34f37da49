/*
 * Turns a draft into scene data with TrackFile::Write, appends the one object that watches the
 * run, and hands the result to the scene manager.
 */
#include "game/editor/TrackLaunch.h"

#include <nlohmann/json.hpp>

#include "game/editor/TrackFile.h"
#include "platform/loading/SceneManager.h"

using nlohmann::json;

namespace TrackLaunch {

bool Test(const TrackDraft& draft) {
    json scene = TrackFile::Write(draft, "Test Drive");
    for (json& object : scene["objects"]) {
        // Coins, barriers and ramps carry no id, so value() falls back to an empty one and they
        // are skipped.
        if (object.value("id", "") != "kit") continue;
        object["overrides"].push_back({{"path", "Autopilot"}, {"type", "Autopilot"}, {"fields", {{"engaged", true}}}});
    }
    scene["objects"].push_back({{"name", "Track Proof"}, {"components", json::array({{{"type", "TrackProof"}}})}});
    return platform::Scenes().LoadSceneData(std::move(scene), "tracks/test drive");
}

bool Race(const std::string& name, const TrackDraft& draft) {
    json scene = TrackFile::Write(draft, name);
    scene["objects"].push_back({{"name", "Track Race"}, {"components", json::array({{{"type", "TrackRace"}, {"fields", {{"track", name}}}}})}});
    return platform::Scenes().LoadSceneData(std::move(scene), "tracks/" + name + ".json");
}

}  // namespace TrackLaunch
