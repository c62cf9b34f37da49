/*
 * Runs a behaviour's life-cycle callbacks and forwards its timers and coroutines to the scene
 * host. Activation passes through NotifyActive, which calls Awake once and then OnEnable;
 * NotifyInactive and NotifyDestroyed undo that. Two flags, awoken_ and enableNotified_, record
 * which callbacks have been given, so repeated notifications are harmless and OnDisable follows
 * only an OnEnable.
 */
#include "platform/scene/Behaviour.h"

#include <stdexcept>

#include "platform/scene/CallbackGuard.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneHost.h"

namespace platform {

namespace {

SceneHost* HostOf(const Behaviour& behaviour) {
    const GameObject* owner = behaviour.gameObject();
    // A behaviour outside any scene falls back to the current host; one in a scene uses that
    // scene's host, even if it is null.
    return owner && owner->scene() ? owner->scene()->host() : SceneHost::Current();
}

SceneHost& RequireHost(const Behaviour& behaviour) {
    SceneHost* host = HostOf(behaviour);
    if (!host) throw std::logic_error("no engine is running");
    return *host;
}

}  // namespace

Behaviour::Behaviour() = default;
Behaviour::~Behaviour() = default;

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && IsAlive() && gameObject() && gameObject()->activeInHierarchy();
}

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    // Stored before the early return, so a change made while the scene is not running or the
    // object is inactive still counts when NotifyActive comes later.
    enabled_ = value;
    GameObject* owner = gameObject();
    if (!owner || !owner->scene()->isRunning() || owner->scene()->notificationsHeld() || !owner->activeInHierarchy()) {
        return;
    }
    if (value) {
        NotifyActive();
    } else {
        NotifyInactive();
    }
}

void Behaviour::NotifyActive() {
    SceneHost* host = HostOf(*this);
    if (!host || !host->ShouldRun(*this)) return;
    if (!awoken_) {
        // Set before the call, so an Awake that triggers another activation does not run twice.
        awoken_ = true;
        GuardedCall(*this, "Awake", [this] { Awake(); });
    }
    // Checked afresh because Awake may have disabled this behaviour or deactivated its object;
    // OnEnable then waits for a later activation.
    if (enabled_ && !enableNotified_ && isActiveAndEnabled()) {
        enableNotified_ = true;
        GuardedCall(*this, "OnEnable", [this] { OnEnable(); });
    }
}

void Behaviour::NotifyInactive() {
    if (!enableNotified_) return;
    // Cleared before the call, so disabling again from within OnDisable does not repeat it.
    enableNotified_ = false;
    GuardedCall(*this, "OnDisable", [this] { OnDisable(); });
}

void Behaviour::NotifyDestroyed() {
    // OnDisable comes before OnDestroy. A behaviour that never awoke gets neither, as OnEnable is
    // only reached after Awake.
    NotifyInactive();
    if (awoken_) GuardedCall(*this, "OnDestroy", [this] { OnDestroy(); });
}

void Behaviour::Invoke(const std::string& methodName, float delaySeconds) {
    RequireHost(*this).Invoke(*this, methodName, delaySeconds, -1.0f);
}

void Behaviour::InvokeRepeating(const std::string& methodName, float delaySeconds, float repeatSeconds) {
    RequireHost(*this).Invoke(*this, methodName, delaySeconds, repeatSeconds);
}

// A null name stands for every pending method; the overload below passes a pointer to a single
// name.
void Behaviour::CancelInvoke() { RequireHost(*this).CancelInvoke(*this, nullptr); }

void Behaviour::CancelInvoke(const std::string& methodName) {
    RequireHost(*this).CancelInvoke(*this, &methodName);
}

bool Behaviour::IsInvoking(const std::string& methodName) const {
    return RequireHost(*this).IsInvoking(*this, methodName);
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    return RequireHost(*this).StartRoutine(*this, std::move(routine));
}

RoutineHandle Behaviour::StartCoroutine(const std::string& methodName) { return StartCoroutine(methodName, {}); }

RoutineHandle Behaviour::StartCoroutine(const std::string& methodName, const MethodArg& argument) {
    const MethodInfo* method = GetType().FindMethod(methodName);
    // An unknown name, or a method that is not a routine, is logged and gives an empty handle.
    // This is decided before a host is needed, so it does not throw when no engine runs.
    if (!method || !method->isRoutine()) {
        LogError("StartCoroutine: " + GetType().name + " has no routine named '" + methodName + "'");
        return {};
    }
    return StartCoroutine(method->startRoutine(*this, argument));
}

void Behaviour::StopCoroutine(RoutineHandle handle) { RequireHost(*this).StopRoutine(handle); }

void Behaviour::StopAllCoroutines() { RequireHost(*this).StopRoutines(*this); }

}  // namespace platform
