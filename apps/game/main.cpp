/*
 * Turns the command line into a running game: it registers the platform, spline and game types,
 * sets up autopilot, recording and replay, then hands over to RunGame, whose result becomes the
 * exit status. Asking for help exits with 0; bad arguments or a replay that can't be read exit
 * with 2 before the game starts.
 */
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "game/GameTypes.h"
#include "game/autopilot/Autopilot.h"
#include "game/replay/RunSession.h"
#include "platform/app/CommandLine.h"
#include "platform/app/GameApp.h"
#include "platform/app/PlatformTypes.h"
#include "platform/scene/TypeRegistry.h"
#include "splines/SplineTypes.h"

int main(int argc, char** argv) {
    const auto line = platform::CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (line.showHelp) {
        std::fputs(platform::CommandLine::Usage(), stdout);
        return 0;
    }
    if (!line.error.empty()) {
        std::fprintf(stderr, "curved_roads: %s\n%s", line.error.c_str(), platform::CommandLine::Usage());
        return 2;
    }
    platform::TypeRegistry& registry = platform::TypeRegistry::Instance();
    platform::RegisterPlatformTypes(registry);
    RegisterSplineTypes(registry);
    RegisterGameTypes(registry);
    Autopilot::engageOnEveryLevel = line.autopilot;
    RunSession::RecordTo(line.recordFile);
    // The parsed line is const, so a replay puts its own level into this copy.
    platform::CommandLine run = line;
    if (!line.replayFile.empty()) {
        std::string error;
        std::optional<RunRecord> record = ReadRunRecord(line.replayFile, error);
        if (!record) {
            std::fprintf(stderr, "curved_roads: --replay: %s\n", error.c_str());
            return 2;
        }
        // Levels follow home in the build list: level n is build index n.
        run.sceneIndex = record->levelNumber;
        // The move gives the record away, so its level number has to be read before this.
        RunSession::Replay(std::move(record));
    }
    return platform::RunGame(run);
}
