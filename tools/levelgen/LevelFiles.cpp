/*
 * Gathers what the generator writes as pairs of path and JSON text. The build list decides the
 * last level; GeneratedFiles then plans each level, turns the plan into a scene and adds the
 * hazard templates and road meshes.
 */
#include "tools/levelgen/LevelFiles.h"

#include <cstdio>
#include <system_error>

#include "game/keys/SceneNumbering.h"
#include "platform/loading/BuildList.h"
#include "tools/levelgen/LevelScene.h"

namespace levelgen {

std::string LevelPath(int number) {
    char name[32];
    // %02d pads to two digits but does not cut longer numbers, so 100 gives level_100.json.
    std::snprintf(name, sizeof name, "scenes/level_%02d.json", number);
    return name;
}

int LastGeneratedLevel(const std::filesystem::path& content) {
    const std::filesystem::path list = content / "build.json";
    std::error_code unreadable;  // a folder that is not there yet has no list of its own
    const bool own = std::filesystem::exists(list, unreadable);
    return SceneNumbering::LevelCount(
        platform::BuildList::Read(own ? list : std::filesystem::path(CURVED_CONTENT_DIR) / "build.json"));
}

std::vector<std::pair<std::string, std::string>> GeneratedFiles(int lastLevel) {
    // One space of indent, as the hand-made scene files have.
    auto text = [](const nlohmann::json& data) { return data.dump(1) + "\n"; };
    std::vector<std::pair<std::string, std::string>> files;
    // A lastLevel below kFirstGeneratedLevel yields no scenes, while the templates and meshes
    // below are still returned.
    for (int n = kFirstGeneratedLevel; n <= lastLevel; ++n) files.emplace_back(LevelPath(n), text(LevelScene(PlanLevel(n))));
    for (const auto& [path, data] : HazardTemplates()) files.emplace_back(path, text(data));
    for (const auto& [path, data] : RoadPieceMeshes()) files.emplace_back(path, text(data));
    return files;
}

}  // namespace levelgen
