#include <cstdio>
#include <string>
#include <vector>

#include "game/GameTypes.h"
#include "game/autopilot/Autopilot.h"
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
    return platform::RunGame(line);
}
