/*
 * Finds the folder that holds build.json. A folder the player named is checked first and gives an
 * error if wrong; otherwise the candidates are tried in order and the first match wins.
 */
#include "platform/app/ContentLocation.h"

#include <SDL.h>

#include <system_error>

namespace platform {
namespace {

// The error_code overload makes a missing or unreadable folder count as "no" instead of throwing.
bool HoldsBuildList(const std::filesystem::path& folder) {
    std::error_code ec;
    return std::filesystem::is_regular_file(folder / "build.json", ec);
}

}  // namespace

std::vector<std::filesystem::path> ContentCandidates(const std::string& asked, const char* variable,
                                                     const std::filesystem::path& executableFolder) {
    std::vector<std::filesystem::path> candidates;
    if (!asked.empty()) candidates.emplace_back(asked);
    if (variable && *variable) candidates.emplace_back(variable);
    // With an empty folder the paths below would become relative to the working directory.
    if (!executableFolder.empty()) {
        candidates.push_back(executableFolder / "content");
        // For a game in /usr/bin this gives /usr/share/curved-roads/content.
        candidates.push_back(executableFolder.parent_path() / "share" / "curved-roads" / "content");
    }
    return candidates;
}

std::filesystem::path FindContentFolder(const std::string& asked, const char* variable,
                                        const std::filesystem::path& executableFolder, std::string& error) {
    if (!asked.empty() && !HoldsBuildList(asked)) {
        error = "--content " + asked + " holds no build.json";
        return {};
    }
    // The variable is judged only when no folder was asked for, so a wrong one does no harm beside
    // a good --content.
    if (asked.empty() && variable && *variable && !HoldsBuildList(variable)) {
        error = std::string(kContentVariable) + "=" + variable + " holds no build.json";
        return {};
    }
    const auto candidates = ContentCandidates(asked, variable, executableFolder);
    for (const auto& folder : candidates) {
        if (HoldsBuildList(folder)) return folder;
    }
    error = "no content folder found (looked in";
    for (const auto& folder : candidates) error += " " + folder.string();
    error += "); name one with --content DIR or " + std::string(kContentVariable);
    return {};
}

std::filesystem::path ExecutableFolder() {
    char* base = SDL_GetBasePath();
    if (!base) return {};
    std::filesystem::path folder(base);
    // SDL hands over ownership of the string; the path above holds its own copy.
    SDL_free(base);
    // SDL ends the folder with a separator, which would make its parent the folder itself.
    if (!folder.has_filename()) folder = folder.parent_path();
    return folder;
}

}  // namespace platform
