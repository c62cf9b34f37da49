/*
 * Turns a content name into a path below the root, refusing bad names by their text first and then
 * by where the resolved path really lies.
 */
#include "platform/files/ContentPath.h"

#include <algorithm>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

fs::path ContentPathInside(const fs::path& root, const std::string& relative, std::string& error) {
    const fs::path name(relative);
    if (relative.empty() || relative.find('\0') != std::string::npos) {
        error = "a content path must name a file";
        return {};
    }
    if (name.has_root_path()) {
        error = "'" + relative + "' is absolute; content paths are relative to the content folder";
        return {};
    }
    for (const fs::path& step : name) {
        if (step == "..") {
            error = "'" + relative + "' steps out of the content folder";
            return {};
        }
    }
    // Links may still lead elsewhere: compare where both really are.
    std::error_code ec;
    const fs::path realRoot = fs::weakly_canonical(root, ec);
    // A failure on the root skips this call, which would otherwise clear the error; the file
    // itself need not exist yet.
    const fs::path realFile = ec ? fs::path{} : fs::weakly_canonical(root / name, ec);
    if (ec) {
        error = "'" + relative + "': " + ec.message();
        return {};
    }
    // Compared step by step, so root /data/content does not accept /data/content2, as a plain text
    // prefix would.
    if (std::mismatch(realRoot.begin(), realRoot.end(), realFile.begin(), realFile.end()).first != realRoot.end()) {
        error = "'" + relative + "' leads out of the content folder";
        return {};
    }
    return root / name;
}

}  // namespace platform
