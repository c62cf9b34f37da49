#include "tools/levelgen/LevelFiles.h"

#include <cstdio>

#include "tools/levelgen/LevelScene.h"

namespace levelgen {

std::string LevelPath(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "scenes/level_%02d.json", number);
    return name;
}

std::vector<std::pair<std::string, std::string>> GeneratedFiles() {
    // One space of indent, as the hand-made scene files have.
    auto text = [](const nlohmann::json& data) { return data.dump(1) + "\n"; };
    std::vector<std::pair<std::string, std::string>> files;
    for (int n = kFirstGeneratedLevel; n <= kLastGeneratedLevel; ++n) files.emplace_back(LevelPath(n), text(LevelScene(PlanLevel(n))));
    for (const auto& [path, data] : HazardTemplates()) files.emplace_back(path, text(data));
    for (const auto& [path, data] : RoadPieceMeshes()) files.emplace_back(path, text(data));
    return files;
}

}  // namespace levelgen
