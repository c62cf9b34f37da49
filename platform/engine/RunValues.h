#pragma once

namespace platform {

/// Process-wide values that belong to one run of the engine rather than to the process: shader
/// globals, recorded guide shapes, the screen size. The module that keeps such a value registers,
/// on first use, how it goes back to its start-up state; every engine does that as it ends, so the
/// next one (the next test's runner) starts clean. The game's own statics (the ad request flag,
/// the steering value, the curved-world controller) are not registered: they outlive scene loads
/// on purpose.
void ResetWhenEngineEnds(void (*reset)());

/// Called by the engine as it ends.
void ResetRunValues();

/// Values that belong to the scene being shown rather than to the run (the shader globals: a
/// scene without a curved-world controller must not inherit the last scene's bend). The engine
/// puts them back each time it replaces its scene, before the new scene's objects wake.
void ResetWhenSceneChanges(void (*reset)());

/// Called by the engine as it replaces its scene.
void ResetSceneValues();

}  // namespace platform
