#pragma once

#include "platform/app/CommandLine.h"

namespace platform {

/// Runs the game: opens the window (or runs headless), loads the build list and the first scene,
/// and drives the frame loop until the player quits. Returns the process exit code.
int RunGame(const CommandLine& line);

}  // namespace platform
