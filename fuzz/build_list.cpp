// The build list, read from its file as the game does at start.
#include "fuzz/FuzzSupport.h"
#include "platform/loading/BuildList.h"

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = fuzz::Scratch() / "build.json";
    fuzz::WriteInput(file, data, size);
    try {
        const platform::BuildList list = platform::BuildList::Read(file);
        for (int i = -1; i <= list.size(); ++i) list.ByIndex(i);
    } catch (const std::runtime_error&) {
    }
    return 0;
}
