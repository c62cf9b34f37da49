// A run record or ghost as a file may hold it (a bug report's attachment, a damaged data folder):
// read; what reads must write back to the same bytes and read again to the same run.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "game/replay/RunRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool silenced = (fuzz::SilenceLog(), true);
    (void)silenced;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::optional<RunRecord> record = RunRecord::Decode(bytes, error);
    if (!record) {
        if (error.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    const std::string again = record->Encode();
    std::string secondError;
    const std::optional<RunRecord> reread = RunRecord::Decode(again, secondError);
    if (!reread || reread->Encode() != again || reread->inputs != record->inputs) std::abort();
    record->PoseAt(static_cast<double>(record->finishSteps) * 0.02);
    return 0;
}
