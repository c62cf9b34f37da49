#include "platform/engine/RunValues.h"

#include <algorithm>
#include <vector>

#include "platform/display/Screen.h"

namespace platform {
namespace {
std::vector<void (*)()>& Resets() {
    static std::vector<void (*)()> resets;
    return resets;
}
}  // namespace

void ResetWhenEngineEnds(void (*reset)()) {
    auto& resets = Resets();
    if (std::find(resets.begin(), resets.end(), reset) == resets.end()) resets.push_back(reset);
}

void ResetRunValues() {
    // The display sits below the engine and cannot register itself.
    Screen::ResetSize();
    for (auto reset : Resets()) reset();
}

}  // namespace platform
