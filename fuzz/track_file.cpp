// Track files as a player's data folder or a friend's export hands them over: the reader either
// refuses the text with one line or gives a draft; a draft, written again and read again, must
// come back the same (what the game runs is always that rewrite), and a refusal is one line.
#include <cstdlib>

#include "fuzz/FuzzSupport.h"
#include "game/editor/TrackFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const TrackFile::ReadResult read = TrackFile::Read(fuzz::Text(data, size));
    if (!read.draft) {
        if (read.error.empty() || read.error.find('\n') != std::string::npos) std::abort();
        return 0;
    }
    if (!read.error.empty()) std::abort();
    const TrackFile::ReadResult again = TrackFile::Read(TrackFile::WriteText(*read.draft, read.name));
    if (!again.draft || !(*again.draft == *read.draft) || again.name != read.name) std::abort();
    return 0;
}
