#pragma once

#include <string>

namespace platform {

/// Values every shader can read, set by name. World shaders read "_CurvatureX", "_CurvatureY" and
/// "_Dist" to bend the far geometry (see WorldShaderSource.h); a value never set reads 0.
namespace Shader {
void SetGlobalFloat(const std::string& name, float value);
float GetGlobalFloat(const std::string& name);
/// Forgets every global value. Each engine does this as it ends, so a new run starts from zero,
/// and whenever it replaces its scene, so each scene sets its own.
void ClearGlobals();
}  // namespace Shader

}  // namespace platform
