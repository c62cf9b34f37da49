#include "platform/prefs/SetAside.h"

#include <ctime>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

bool Taken(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

// Two failures within one second must not overwrite the first copy.
fs::path FreeAsideName(const fs::path& file) {
    const std::string base = file.string() + ".corrupt-" + UtcStamp();
    fs::path candidate = base;
    for (int n = 2; Taken(candidate) || Taken(candidate.string() + "-wal"); ++n) {
        candidate = base + "-" + std::to_string(n);
    }
    return candidate;
}

}  // namespace

fs::path SetAside(const fs::path& file, std::string& error) {
    const fs::path aside = FreeAsideName(file);
    std::error_code ec;
    fs::rename(file, aside, ec);
    // The companions keep SQLite's own suffixes, so the copy can still be opened with its log.
    for (const char* suffix : {"-wal", "-shm"}) {
        const fs::path companion = file.string() + suffix;
        if (!ec && Taken(companion)) fs::rename(companion, aside.string() + suffix, ec);
    }
    if (ec) {
        error = ec.message();
        return {};
    }
    return aside;
}

}  // namespace platform
