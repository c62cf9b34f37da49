#pragma once

#include <string>

namespace platform {

class Scene;

/// Implemented by a component that vets the scene it was built into, after the whole file is read
/// and before the scene runs (no Awake has been called). A non-empty answer refuses the load the
/// way a broken scene file is refused: one log line, and the game stays in the scene it had.
class ISceneLoadCheck {
public:
    virtual ~ISceneLoadCheck() = default;
    /// What is wrong with `scene` (read from the file `file`), in one line; empty when it may run.
    virtual std::string CheckLoadedScene(const Scene& scene, const std::string& file) = 0;
};

}  // namespace platform
