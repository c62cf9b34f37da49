#pragma once

#include <cstdint>
#include <string>

#include "game/editor/TrackDraft.h"

/// What the game keeps about a player's track in the preference store: its best time and whether
/// the autopilot has finished it as it stands. Our own keys, one pair per track name.
namespace TrackRecords {

std::string BestTimeKey(const std::string& name);
std::string ProofKey(const std::string& name);

/// Best time in milliseconds, 0 when never finished.
int32_t BestMilliseconds(const std::string& name);
/// Keeps `milliseconds` when it beats the best so far; true when it does.
bool RecordTime(const std::string& name, int32_t milliseconds);
/// The autopilot finished this exact track (any change to it needs a new proof).
bool IsProven(const std::string& name, const TrackDraft& draft);
void MarkProven(const std::string& name, const TrackDraft& draft);
/// Best time and proof back to none (the track was changed or removed).
void Forget(const std::string& name);
/// "1:05.32", or "--" for none.
std::string FormatTime(int32_t milliseconds);

}  // namespace TrackRecords
