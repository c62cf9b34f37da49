#pragma once

namespace platform {

class Scene;

/// A service the frame loop calls at its fixed points: input, physics, rendering, audio.
/// Systems are added to the engine by the modules that need them.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    /// First thing in a frame (input is read here).
    virtual void BeginFrame(float /*deltaTime*/) {}
    /// Once per physics step, after FixedUpdate and the routines waiting for the step.
    virtual void FixedStep(float /*fixedDeltaTime*/) {}
    /// After the delayed calls: scene loads spread over frames make progress here.
    virtual void AfterDelayedCalls() {}
    /// After LateUpdate: cameras cull, render, then the GUI passes.
    virtual void Render() {}
    /// After deferred destroys: scenes that finished loading take over here.
    virtual void AfterDestroys() {}
    /// Last thing in a frame, after deferred destroys.
    virtual void EndFrame() {}
    /// Before the scene's objects are ended by a scene change or shutdown.
    virtual void SceneWillUnload(Scene& /*scene*/) {}
    /// The engine is ending: drop work in progress before the active scene ends.
    virtual void EngineWillStop() {}
};

}  // namespace platform
