#pragma once

#include <optional>
#include <string>

#include "game/replay/RunRecord.h"

/// What this process does with the runs it plays, set from the command line before the first
/// scene: write each level's run to a file (`--record FILE`) or drive a recorded run again
/// (`--replay FILE`). Process-wide, like the other values that outlive a scene.
namespace RunSession {
/// The file every finished (or abandoned) run of a level is written to; empty for none.
void RecordTo(std::string file);
const std::string& recordFile();

/// The run the next level replays: its vehicle spawns, its inputs drive; nothing to stop.
void Replay(std::optional<RunRecord> record);
const std::optional<RunRecord>& replay();
}  // namespace RunSession
