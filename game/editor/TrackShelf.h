#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/editor/TrackDraft.h"

/// The player's own tracks: one scene file each in "tracks" inside the player's data folder
/// (beside the preference store), never in the content folder. Every name passes
/// TrackFile::NameProblem before it becomes a file name, so no path reaches outside the folder,
/// and a link in the folder is never followed. Files are read through TrackFile::Read.
namespace TrackShelf {

/// At most this many tracks are listed (the page shows them all).
inline constexpr size_t kMaxTracks = 60;

struct Entry {
    std::string name;
    /// The track, or nothing with `error` saying why the file cannot be opened.
    std::optional<TrackDraft> draft;
    std::string error;
};

/// The folder, or empty when the game has no data folder.
std::filesystem::path Folder();
/// Every "*.json" in the folder, by name; files that are not ours are listed with their line.
std::vector<Entry> List();
/// One track by name (an entry with its error when it cannot be read).
Entry Open(const std::string& name);
/// Writes `draft` as `name`, replacing a track of that name; false with `error` set.
bool Save(const std::string& name, const TrackDraft& draft, std::string& error);
/// Removes the track and what the game keeps about it; false with `error` set.
bool Remove(const std::string& name, std::string& error);
/// "Track N" with the smallest N not taken yet.
std::string FreeName();
/// `name` when no track has it, else "name 2", "name 3", ... (shortened to fit a name).
std::string FreeNameLike(const std::string& name);

/// Where exported tracks go ("export" in the data folder), one file each, for the player to
/// send; and where files to import wait ("import").
std::filesystem::path ExportFolder();
std::filesystem::path ImportFolder();
/// Writes the track as one file in the export folder; the path written, or empty with `error`.
std::filesystem::path Export(const std::string& name, std::string& error);
/// The oldest file waiting in the import folder, read through the track reader and taken out of
/// the folder whatever it held (so the next import reads the next one); `name` is its file's
/// name when the file's own is refused. Nothing when the folder is empty.
std::optional<Entry> TakeImport();

}  // namespace TrackShelf
