/*
 * Keeps one table of named floats for the whole process, built on first use by whichever function
 * touches it first.
 */
#include "platform/render/Shader.h"

#include <unordered_map>

#include "platform/engine/RunValues.h"

namespace platform::Shader {
namespace {
std::unordered_map<std::string, float>& Globals() {
    // The initialiser runs once, so each hook is registered once; calling ClearGlobals inside it
    // would re-enter the unfinished static.
    static std::unordered_map<std::string, float> values = [] {
        ResetWhenEngineEnds(&ClearGlobals);
        ResetWhenSceneChanges(&ClearGlobals);
        return std::unordered_map<std::string, float>{};
    }();
    return values;
}
}  // namespace

void SetGlobalFloat(const std::string& name, float value) { Globals()[name] = value; }

float GetGlobalFloat(const std::string& name) {
    // find, unlike [], adds no entry for an unset name.
    const auto it = Globals().find(name);
    return it == Globals().end() ? 0.0f : it->second;
}

void ClearGlobals() { Globals().clear(); }

}  // namespace platform::Shader
