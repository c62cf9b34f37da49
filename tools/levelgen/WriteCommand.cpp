/*
 * Checks the command line, finds the last level to generate, then writes the generated files one
 * by one below the content folder. The argument checks, the folder check and the level lookup come
 * before the first write. From there the first failure ends the run, and files already written
 * stay in place.
 */
#include "tools/levelgen/WriteCommand.h"

#include <exception>
#include <filesystem>
#include <system_error>

#include "platform/files/WholeFileWrite.h"
#include "tools/levelgen/LevelFiles.h"

namespace levelgen {
namespace {

constexpr const char* kUsage =
    "usage: levelgen [CONTENT_FOLDER]\n"
    "Writes the generated levels (2 to the last level of CONTENT_FOLDER/build.json, or of the\n"
    "project's build list when the folder has none), the moving hazards' templates and the extra\n"
    "road pieces into CONTENT_FOLDER (default: the project's content folder). Each file is\n"
    "replaced whole or left as it was.\n";

}  // namespace

int RunWriteCommand(const std::vector<std::string>& arguments, const std::string& defaultContent, std::ostream& out,
                    std::ostream& err) {
    // Must come before the next test, which rejects a lone argument that starts with a dash.
    if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) {
        out << kUsage;
        return 0;
    }
    if (arguments.size() > 1 || (arguments.size() == 1 && arguments[0].starts_with("-"))) {
        err << "levelgen: expected at most one content folder, not '" << arguments.back() << "'\n" << kUsage;
        return 2;
    }
    // An empty name would write into the current folder.
    if (arguments.size() == 1 && arguments[0].empty()) {
        err << "levelgen: the content folder must be named, not an empty text\n";
        return 2;
    }
    const std::filesystem::path content = arguments.empty() ? defaultContent : arguments[0];
    std::error_code status;
    // A folder that does not exist yet passes, since the loop below creates it. The error_code
    // overloads report trouble through status instead of throwing.
    if (std::filesystem::exists(content, status) && !std::filesystem::is_directory(content, status)) {
        err << "levelgen: " << content.string() << " is not a folder\n";
        return 1;
    }
    int lastLevel = 0;
    // An exception from the lookup becomes a line on err and status 1 before any file is touched.
    try {
        lastLevel = LastGeneratedLevel(content);
    } catch (const std::exception& e) {
        err << "levelgen: " << e.what() << "\n";
        return 1;
    }
    for (const auto& [path, text] : GeneratedFiles(lastLevel)) {
        const std::filesystem::path file = content / path;
        std::error_code made;
        std::filesystem::create_directories(file.parent_path(), made);
        // The error code is tested rather than the return value, which is also false when the
        // folder already exists.
        if (made) {
            err << "levelgen: cannot make the folder " << file.parent_path().string() << ": " << made.message() << "\n";
            return 1;
        }
        std::string error;
        if (!platform::WriteWholeFile(file, text, error)) {
            err << "levelgen: " << error << "\n";
            return 1;
        }
        out << "wrote " << file.string() << "\n";
    }
    return 0;
}

}  // namespace levelgen
