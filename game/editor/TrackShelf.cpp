/*
 * Stores each player track as one JSON file in a folder beside the preference store, and passes
 * tracks out and in through two sibling folders. Names are checked in FileOf, or by the same test
 * in List, before a stored track is opened, written or removed. Loading goes through Read, which
 * reports a failure as an Entry with an error text. Save and Remove also update TrackRecords,
 * which holds the proof and best time under the same name.
 */
#include "game/editor/TrackShelf.h"

#include <algorithm>
#include <system_error>

#include "game/editor/TrackFile.h"
#include "game/editor/TrackRecords.h"
#include "platform/files/BoundedRead.h"
#include "platform/files/WholeFileWrite.h"
#include "platform/prefs/PlayerPrefs.h"

namespace fs = std::filesystem;

namespace TrackShelf {
namespace {

constexpr const char* kExtension = ".json";

// The file of a track name already checked, or empty with `error` set.
fs::path FileOf(const std::string& name, std::string& error) {
    if (std::string problem = TrackFile::NameProblem(name); !problem.empty()) {
        error = problem;
        return {};
    }
    const fs::path folder = Folder();
    if (folder.empty()) {
        error = "the game has no data folder to keep tracks in";
        return {};
    }
    return folder / (name + kExtension);
}

// The track in `file`, listed as `name`; `ownName` receives the name written inside it.
Entry Read(const std::string& name, const fs::path& file, std::string* ownName = nullptr) {
    Entry entry{name, std::nullopt, {}};
    std::error_code code;
    // symlink_status looks at the link itself, so even a link to a plain file is refused here.
    const fs::file_status status = fs::symlink_status(file, code);
    if (code || !fs::is_regular_file(status)) {
        entry.error = "not a plain file";
        return entry;
    }
    std::string error;
    const std::optional<std::string> text = platform::ReadBoundedFile(file, TrackFile::kMaxBytes, error);
    if (!text) {
        entry.error = error;
        return entry;
    }
    TrackFile::ReadResult read = TrackFile::Read(*text);
    if (ownName) *ownName = read.name;
    entry.draft = std::move(read.draft);
    entry.error = std::move(read.error);
    return entry;
}

}  // namespace

fs::path Folder() {
    const fs::path store = platform::PlayerPrefs::DefaultFile();
    return store.empty() ? fs::path{} : store.parent_path() / "tracks";
}

std::vector<Entry> List() {
    std::vector<Entry> entries;
    const fs::path folder = Folder();
    std::error_code code;
    if (folder.empty() || !fs::is_directory(folder, code)) return entries;
    std::vector<std::string> names;
    // The error_code overloads end the loop on a failure instead of throwing; names found so far
    // are still listed.
    for (fs::directory_iterator it(folder, code), end; !code && it != end; it.increment(code)) {
        const fs::path& path = it->path();
        if (path.extension() != kExtension) continue;
        names.push_back(path.stem().string());
    }
    // Directory order is unspecified, so the sort comes before the cap; otherwise which tracks
    // make the list could vary.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        if (entries.size() == kMaxTracks) break;
        if (std::string problem = TrackFile::NameProblem(name); !problem.empty()) {
            // A refused file still takes one of the kMaxTracks places.
            entries.push_back({name.substr(0, TrackFile::kMaxNameLength), std::nullopt, "its file name is not a track name"});
            continue;
        }
        entries.push_back(Read(name, folder / (name + kExtension)));
    }
    return entries;
}

Entry Open(const std::string& name) {
    std::string error;
    const fs::path file = FileOf(name, error);
    if (file.empty()) return {name, std::nullopt, error};
    return Read(name, file);
}

// Saving a draft whose fingerprint is already stored under this name keeps its proof and best
// time; saving any other clears both.
bool Save(const std::string& name, const TrackDraft& draft, std::string& error) {
    const fs::path file = FileOf(name, error);
    if (file.empty()) return false;
    std::error_code code;
    fs::create_directories(file.parent_path(), code);
    if (code) {
        error = "cannot make the tracks folder: " + code.message();
        return false;
    }
    if (fs::is_symlink(fs::symlink_status(file, code))) {
        error = "a link stands where the track would go";
        return false;
    }
    // The records are touched only after this succeeds, so a failed write leaves the proof and
    // best time alone.
    if (!platform::WriteWholeFile(file, TrackFile::WriteText(draft, name), error)) return false;
    // A changed track starts again without a proof or a best time.
    if (!TrackRecords::IsProven(name, draft)) TrackRecords::Forget(name);
    return true;
}

bool Remove(const std::string& name, std::string& error) {
    const fs::path file = FileOf(name, error);
    if (file.empty()) return false;
    std::error_code code;
    // remove returns false with no error code when the file is absent, hence the two messages.
    if (!fs::remove(file, code) || code) {
        error = code ? code.message() : "no such track";
        return false;
    }
    TrackRecords::Forget(name);
    return true;
}

std::string FreeNameLike(const std::string& name) {
    std::error_code code;
    const fs::path folder = Folder();
    auto taken = [&](const std::string& candidate) {
        // Checking the entry itself counts a dangling link as taken. With no data folder nothing
        // is taken and the name comes back unchanged.
        return !folder.empty() && fs::exists(fs::symlink_status(folder / (candidate + kExtension), code));
    };
    if (!taken(name)) return name;
    for (int number = 2;; ++number) {
        const std::string suffix = " " + std::to_string(number);
        // The cut leaves room for the suffix: with a limit of 10, "Long Track" becomes "Long Tra"
        // and then "Long Tra 2". A space left at the cut is dropped next, so the suffix does not
        // follow a double space.
        std::string candidate = name.substr(0, TrackFile::kMaxNameLength - suffix.size());
        while (!candidate.empty() && candidate.back() == ' ') candidate.pop_back();
        candidate += suffix;
        if (!taken(candidate)) return candidate;
    }
}

fs::path ExportFolder() {
    const fs::path folder = Folder();
    return folder.empty() ? folder : folder.parent_path() / "export";
}

fs::path ImportFolder() {
    const fs::path folder = Folder();
    return folder.empty() ? folder : folder.parent_path() / "import";
}

fs::path Export(const std::string& name, std::string& error) {
    Entry entry = Open(name);
    if (!entry.draft) {
        error = entry.error;
        return {};
    }
    // Open succeeded, so there is a data folder and this path is not empty.
    const fs::path folder = ExportFolder();
    std::error_code code;
    fs::create_directories(folder, code);
    if (code) {
        error = "cannot make the export folder: " + code.message();
        return {};
    }
    const fs::path file = folder / (name + kExtension);
    if (fs::is_symlink(fs::symlink_status(file, code))) {
        error = "a link stands where the export would go";
        return {};
    }
    // What is sent is written afresh from the track read, never copied.
    if (!platform::WriteWholeFile(file, TrackFile::WriteText(*entry.draft, name), error)) return {};
    return file;
}

std::optional<Entry> TakeImport() {
    const fs::path folder = ImportFolder();
    std::error_code code;
    if (folder.empty() || !fs::is_directory(folder, code)) return std::nullopt;
    std::vector<fs::path> files;
    for (fs::directory_iterator it(folder, code), end; !code && it != end; it.increment(code)) files.push_back(it->path());
    if (files.empty()) return std::nullopt;
    // The lowest path in sort order goes first, so "a.json" is taken before "b.json" whatever
    // their dates.
    std::sort(files.begin(), files.end());
    const fs::path file = files.front();
    std::string ownName;
    // The file name, cut to 60 characters, serves as the entry's name until the content proves
    // readable.
    Entry entry = Read(file.filename().string().substr(0, 60), file, &ownName);
    if (entry.draft) entry.name = ownName;
    // Removal follows the read even when the read failed, so a bad file does not hold up the ones
    // behind it. Nothing is stored here: the caller has to Save the returned draft to keep it.
    fs::remove(file, code);
    return entry;
}

std::string FreeName() {
    for (int number = 1;; ++number) {
        const std::string name = "Track " + std::to_string(number);
        std::error_code code;
        const fs::path folder = Folder();
        // Gaps are filled: with "Track 1" and "Track 3" stored, the result is "Track 2".
        if (folder.empty() || !fs::exists(fs::symlink_status(folder / (name + kExtension), code))) return name;
    }
}

}  // namespace TrackShelf
