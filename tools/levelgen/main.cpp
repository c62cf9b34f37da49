// Writes levels 2 to 20, the moving hazards' templates and the extra road pieces into a content
// folder (by default the project's own): levelgen [content folder]
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tools/levelgen/LevelFiles.h"

int main(int argc, char** argv) {
    const std::filesystem::path content = argc > 1 ? argv[1] : CURVED_CONTENT_DIR;
    for (const auto& [path, text] : levelgen::GeneratedFiles()) {
        const std::filesystem::path file = content / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
        std::printf("wrote %s\n", file.c_str());
    }
    return 0;
}
