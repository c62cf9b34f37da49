/*
 * Turns the program's arguments into a CommandLine, reading them left to right with small lambdas
 * that share the loop index and the line being filled. A problem becomes text in error and ends
 * the reading, so fields set before it stay filled and later arguments are not seen. Checks that
 * span several options wait until the loop is done. A caller has to look at error before it relies
 * on the other fields.
 */
#include "platform/app/CommandLine.h"

#include <charconv>

#include "platform/render/RenderSystem.h"

namespace platform {
namespace {

// The whole text has to be a number: "12px" stops at the 'p' and fails, as do an empty text, a
// leading space or '+', and a value beyond int. out may be written even when the result is false,
// as with the 12 here.
bool ParseInt(const std::string& text, int& out) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

}  // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& arguments) {
    CommandLine line;
    for (size_t i = 0; i < arguments.size(); ++i) {
        // The reference stays on the option's own name after value moves i on, so messages name
        // the option and not its value.
        const std::string& argument = arguments[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= arguments.size()) {
                line.error = argument + " needs a value";
                return false;
            }
            // Moving i here keeps the loop from reading the value as an option. The text is taken
            // as it stands, so "--frames --headless" fails in ParseInt.
            out = arguments[++i];
            return true;
        };
        auto number = [&](int& out) {
            std::string text;
            if (!value(text)) return;
            if (!ParseInt(text, out)) line.error = argument + " needs a whole number, not '" + text + "'";
        };
        // A window of 0 or fewer pixels opens as one pixel; a huge one fails as if there were no display.
        auto windowSide = [&](int& out) {
            number(out);
            if (!line.error.empty()) return;
            if (out < 1) {
                line.error = argument + " needs a size of 1 pixel or more, not " + std::to_string(out);
            } else if (out > kMaxWindowSide) {
                line.error = argument + " " + std::to_string(out) + " is too large: at most " + std::to_string(kMaxWindowSide) + " pixels";
            }
        };
        // An empty path would quietly fall back to the default location.
        auto path = [&](std::string& out) {
            if (value(out) && out.empty()) line.error = argument + " needs a path, not an empty text";
        };
        if (argument == "--help" || argument == "-h") {
            // Reading goes on after this flag, so a later bad option still sets error.
            line.showHelp = true;
        } else if (argument == "--headless") {
            line.headless = true;
        } else if (argument == "--autopilot") {
            line.autopilot = true;
        } else if (argument == "--frames") {
            number(line.frames);
            // error is tested first because a missing value leaves frames at -1, and the range
            // message would then replace the true cause. Refusing -1 as input also keeps it free
            // to mean "not given".
            if (line.error.empty() && line.frames < 1) {
                line.error = "--frames needs a count of 1 or more, not " + std::to_string(line.frames);
            }
        } else if (argument == "--scene") {
            number(line.sceneIndex);
        } else if (argument == "--width") {
            windowSide(line.width);
        } else if (argument == "--height") {
            windowSide(line.height);
        } else if (argument == "--data-dir") {
            path(line.dataFolder);
        } else if (argument == "--content") {
            path(line.contentFolder);
        } else if (argument == "--screenshot") {
            path(line.screenshot);
        } else if (argument == "--record") {
            path(line.recordFile);
        } else if (argument == "--replay") {
            path(line.replayFile);
        } else if (argument == "--render-scale") {
            int percent = 0;
            number(percent);
            if (line.error.empty() && (percent < RenderSystem::kMinRenderScale || percent > 100)) {
                line.error = "--render-scale needs a percent from " + std::to_string(RenderSystem::kMinRenderScale) +
                             " to 100, not " + std::to_string(percent);
            }
            // Set only for a valid percent; left empty, it lets RunWindowed use the saved setting.
            if (line.error.empty()) line.renderScale = percent;
        } else if (argument == "--mouse") {
            std::string text;
            if (!value(text)) break;
            const size_t comma = text.find(',');
            int x = 0, y = 0;
            // The comma test must come first: npos + 1 wraps to 0, so "640" would otherwise be
            // read as 640,640. Only the first comma splits, so "10,20,30" fails on its second
            // part, "20,30".
            if (comma == std::string::npos || !ParseInt(text.substr(0, comma), x) || !ParseInt(text.substr(comma + 1), y)) {
                line.error = "--mouse needs X,Y in whole pixels, not '" + text + "'";
            } else {
                line.mouse = std::make_pair(x, y);
            }
        } else {
            line.error = "unknown option '" + argument + "'";
        }
        if (!line.error.empty()) return line;
    }
    // Options may come in any order, so these pairs can be judged only after the loop. A negative
    // frames means that --frames was not given.
    if (line.headless && !line.screenshot.empty()) {
        line.error = "--screenshot needs a window: a headless run draws nothing";
    } else if (!line.screenshot.empty() && line.frames < 0) {
        line.error = "--screenshot needs --frames N: the picture is of the last frame";
    }
    return line;
}

const char* CommandLine::Usage() {
    // The numbers are plain text: 1280x720 and 16384 repeat width, height and kMaxWindowSide, and
    // exit status 4 comes from RunWindowed, so change them together.
    return "usage: curved_roads [options]\n"
           "  --headless          run without a window, renderer or sound device\n"
           "  --frames N          stop after N frames\n"
           "  --autopilot         every level drives itself through the on-screen controls\n"
           "  --scene N           start in build index N (default 0, the home scene)\n"
           "  --width W --height H  window size (default 1280x720, each 1 to 16384)\n"
           "  --data-dir DIR      keep saved progress in DIR\n"
           "  --content DIR       read scenes and assets from DIR\n"
           "  --screenshot FILE   save the last frame of --frames N as a PNG (exit status 4 if it cannot be saved)\n"
           "  --render-scale P    draw the 3D view at P percent of the window (25 to 100), the interface at full size\n"
           "  --mouse X,Y         start with the pointer at X,Y (pixels from the bottom left)\n"
           "  --record FILE       write each level's run to FILE when it finishes or ends, for --replay\n"
           "  --replay FILE       start the level recorded in FILE and drive the recorded run again\n"
           "  --help              this text\n";
}

}  // namespace platform
