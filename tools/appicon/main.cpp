/*
 * Turns the command line into one WriteIconPng call, with exit code 2 for bad arguments, 1 for a
 * failed write and 0 for success.
 */
#include <charconv>
#include <cstdio>
#include <string>

#include "tools/appicon/AppIcon.h"

// appicon FILE.png [SIZE]: writes the game's icon (256 pixels square unless told).
int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fputs("usage: appicon FILE.png [SIZE]\n", stderr);
        return 2;
    }
    int size = 256;
    if (argc == 3) {
        const std::string text = argv[2];
        const auto parsed = std::from_chars(text.data(), text.data() + text.size(), size);
        // The pointer check refuses trailing characters: "256px" parses as 256 but stops before
        // the "p".
        if (parsed.ec != std::errc() || parsed.ptr != text.data() + text.size() || size < 16 || size > 1024) {
            std::fprintf(stderr, "appicon: SIZE must be a whole number from 16 to 1024, not '%s'\n", argv[2]);
            return 2;
        }
    }
    if (!appicon::WriteIconPng(argv[1], size)) {
        std::fprintf(stderr, "appicon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
