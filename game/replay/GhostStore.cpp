/*
 * Keeps one string of bytes per level number, in a file under the preference store's folder or,
 * when that folder is empty, in a map that lasts as long as the process. Load and Save make that
 * choice afresh on each call, and neither looks inside the bytes. A failed read or write ends as a
 * log line.
 */
#include "game/replay/GhostStore.h"

#include <filesystem>
#include <map>

#include "platform/files/BoundedRead.h"
#include "platform/files/WholeFileWrite.h"
#include "platform/log/Log.h"
#include "platform/prefs/PlayerPrefs.h"

using namespace platform;

namespace {
std::map<int, std::string>& InMemory() {
    static std::map<int, std::string> ghosts;
    return ghosts;
}
std::filesystem::path FileOf(const std::filesystem::path& folder, int number) {
    return folder / "ghosts" / ("level_" + std::to_string(number) + ".ghost");
}
/// A 2-minute run's ghost is about 34 KB; twice an hour's is more than any ghost of ours.
constexpr size_t kMaxGhostBytes = 2u * 1024u * 1024u;
}  // namespace

std::optional<std::string> GhostStore::Load(int number) {
    const std::filesystem::path folder = PlayerPrefs::StoreFolder();
    if (folder.empty()) {
        const auto found = InMemory().find(number);
        if (found == InMemory().end()) return std::nullopt;
        return found->second;
    }
    const std::filesystem::path file = FileOf(folder, number);
    std::error_code ec;
    // A missing file is the ordinary case of a level without a ghost, so nothing is logged for it.
    if (!std::filesystem::exists(file, ec)) return std::nullopt;
    std::string error;
    std::optional<std::string> bytes = ReadBoundedFile(file, kMaxGhostBytes, error);
    if (!bytes) Log("Ghost not read: " + error);
    return bytes;
}

void GhostStore::Save(int number, const std::string& bytes) {
    const std::filesystem::path folder = PlayerPrefs::StoreFolder();
    if (folder.empty()) {
        InMemory()[number] = bytes;
        return;
    }
    const std::filesystem::path file = FileOf(folder, number);
    std::error_code ec;
    // Needed for the first ghost, when the folder does not exist yet.
    std::filesystem::create_directories(file.parent_path(), ec);
    std::string error;
    if (!WriteWholeFile(file, bytes, error)) Log("Ghost not saved: " + error);
}

void GhostStore::ForgetInMemory() { InMemory().clear(); }
