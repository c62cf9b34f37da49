#pragma once

#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Routine.h"

namespace platform {

class Scene;

/// What scene objects need from whatever runs them: the active scene, whether a behaviour is
/// called at all, its routines and its delayed calls. The engine implements it; a scene knows the
/// host that runs it, so objects never reach up to the engine themselves.
class SceneHost {
public:
    /// The host running now, or null (one at a time).
    static SceneHost* Current();

    virtual Scene& activeScene() = 0;
    /// Whether this behaviour is called now (play mode, or a class that runs while editing).
    virtual bool ShouldRun(const Behaviour& behaviour) const = 0;

    /// Runs the routine up to its first wait, then keeps it until it ends or its owner goes.
    virtual RoutineHandle StartRoutine(Behaviour& owner, Routine routine) = 0;
    virtual void StopRoutine(RoutineHandle handle) = 0;
    virtual void StopRoutines(const Behaviour& owner) = 0;

    /// A bound method of `owner` called by name after `delay` seconds, then every `repeatRate`
    /// seconds (negative: once).
    virtual void Invoke(Behaviour& owner, const std::string& method, float delay, float repeatRate) = 0;
    /// Cancels the owner's delayed calls of `method`, or all of them when it is null.
    virtual void CancelInvoke(const Behaviour& owner, const std::string* method) = 0;
    virtual bool IsInvoking(const Behaviour& owner, const std::string& method) const = 0;

protected:
    SceneHost() = default;
    ~SceneHost() = default;
    /// The host that starts running registers itself here, and clears it when it stops.
    static void SetCurrent(SceneHost* host);
};

/// The active scene of the running host; throws std::logic_error when nothing runs.
Scene& ActiveScene();

}  // namespace platform
