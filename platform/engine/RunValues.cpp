/*
 * Keeps two lists of reset functions, one run as an engine ends and one as the active scene is
 * replaced. The lists stay filled after a reset, so one registration serves every later engine in
 * the process.
 */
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

std::vector<void (*)()>& SceneResets() {
    static std::vector<void (*)()> resets;
    return resets;
}

void AddOnce(std::vector<void (*)()>& resets, void (*reset)()) {
    if (std::find(resets.begin(), resets.end(), reset) == resets.end()) resets.push_back(reset);
}
}  // namespace

void ResetWhenEngineEnds(void (*reset)()) { AddOnce(Resets(), reset); }

void ResetWhenSceneChanges(void (*reset)()) { AddOnce(SceneResets(), reset); }

void ResetSceneValues() {
    // A reset must not register a new one here: the vector could move under this loop.
    for (auto reset : SceneResets()) reset();
}

void ResetRunValues() {
    // The display sits below the engine and cannot register itself.
    Screen::ResetSize();
    for (auto reset : Resets()) reset();
}

}  // namespace platform
