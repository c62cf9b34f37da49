#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

/// What the game executable was asked to do.
struct CommandLine {
    /// The largest window side asked for on the command line (GL ES drivers' usual limit for a target).
    static constexpr int kMaxWindowSide = 16384;

    bool headless = false;
    bool showHelp = false;
    bool autopilot = false;    // the levels drive themselves (a debug aid: watch any level played)
    int frames = -1;           // how many frames to run, 1 or more (-1: not given)
    int sceneIndex = 0;        // build index to start in
    std::string dataFolder;    // where the preference store lives (empty: the user data folder)
    std::string contentFolder; // content/ override
    std::string screenshot;    // write a PNG of the last frame here
    std::string recordFile;    // write each level's run here, for an exact replay
    std::string replayFile;    // drive the run recorded in this file again
    std::optional<std::pair<int, int>> mouse;  // pointer position before the first frame (pixels from the bottom left)
    std::optional<int> renderScale;  // percent of the window the 3D pass draws at (UI stays sharp)
    int width = 1280;
    int height = 720;
    std::string error;         // set when the arguments could not be understood

    static CommandLine Parse(const std::vector<std::string>& arguments);
    static const char* Usage();
};

}  // namespace platform
