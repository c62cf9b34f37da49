#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/editor/TrackDraft.h"

/// A player's track on disk: a scene file in the shipped levels' own format (the level kit, a
/// world, a start point, the "Road" spline with its nodes, coins and barriers from the kit's
/// templates, ramps as plain boxes), so the scene loader and the level check read it like any
/// level. Reading accepts only what writing makes: a file is outside input (the data folder, a
/// friend's export), so any other object, any file it names beyond the kit's own templates, a
/// number that is not finite or lies off the field, too many nodes or a file too large is
/// refused with one line. What a track runs as is always written afresh from the draft read,
/// never the file's own text.
namespace TrackFile {

/// Largest track file read, in bytes (a full track of ours is far smaller).
inline constexpr size_t kMaxBytes = 512 * 1024;
/// A track's name: 1 to 24 letters, digits, spaces, '-' or '_'.
inline constexpr size_t kMaxNameLength = 24;

/// Empty when `name` may name a track, else why not.
std::string NameProblem(const std::string& name);

/// The scene data of `draft` named `name`.
nlohmann::json Write(const TrackDraft& draft, const std::string& name);
std::string WriteText(const TrackDraft& draft, const std::string& name);

struct ReadResult {
    std::optional<TrackDraft> draft;
    std::string name;
    /// Why the text was refused, one line; empty when `draft` holds the track.
    std::string error;
};
ReadResult Read(const std::string& text);

}  // namespace TrackFile
