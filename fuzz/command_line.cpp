// The game's command line: the input is the arguments, each ended by a zero byte.
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "platform/app/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> arguments;
    std::string current;
    for (char c : fuzz::Text(data, size)) {
        if (c == '\0') {
            arguments.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) arguments.push_back(current);
    platform::CommandLine::Parse(arguments);
    return 0;
}
