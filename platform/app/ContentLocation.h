#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

/// The environment variable that names the content folder of an installed game, over the folders
/// looked for next to the executable.
inline constexpr const char* kContentVariable = "CURVED_ROADS_CONTENT";

/// Where the game looks for its content folder, in order: the folder asked for on the command line,
/// the one the variable names, `content` beside the executable, then the installed layout's
/// `../share/curved-roads/content`. Empty entries (nothing asked, no variable) are left out.
std::vector<std::filesystem::path> ContentCandidates(const std::string& asked, const char* variable,
                                                     const std::filesystem::path& executableFolder);

/// The first candidate holding a build list. Asked-for folders (command line or variable) are not
/// passed over when wrong: the player meant that one, so it is an error. Empty with `error` set
/// when nothing is found.
std::filesystem::path FindContentFolder(const std::string& asked, const char* variable,
                                        const std::filesystem::path& executableFolder, std::string& error);

/// The folder of the running executable (empty when the system cannot tell).
std::filesystem::path ExecutableFolder();

}  // namespace platform
