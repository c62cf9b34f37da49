#pragma once

#include <string>

#include "game/editor/TrackDraft.h"

/// Starts a player's track as a level: the scene written from the draft (never a file's own
/// text), loaded through the scene manager's checks like any level. False, with the manager's
/// one line in the log, when it is refused.
namespace TrackLaunch {

/// The autopilot drives the draft while a `TrackProof` watches (the editor's TEST).
bool Test(const TrackDraft& draft);
/// The player races the track named `name` with the current vehicle; a `TrackRace` times it.
bool Race(const std::string& name, const TrackDraft& draft);

}  // namespace TrackLaunch
