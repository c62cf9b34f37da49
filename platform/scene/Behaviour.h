#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/scene/Component.h"

namespace platform {

class Routine;
struct Collision;
class Collider;
class Collider2D;

/// Identifies a started routine so it can be stopped.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

/// A component the engine calls by timing. Override only what the class needs.
class Behaviour : public Component {
    CURVED_COMPONENT(Behaviour, Component)

    Behaviour();
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    // Timing callbacks (in frame order: see the engine's frame loop).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Physics callbacks.
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    // Camera and drawing callbacks.
    virtual void OnPreCull() {}
    virtual void OnPreRender() {}
    virtual void OnGUI() {}
    virtual void OnDrawGizmos() {}
    /// True for classes that also run while a scene is being edited.
    virtual bool RunsInEditMode() const { return false; }

    // Delayed and repeating calls of a bound method of this component, by name.
    void Invoke(const std::string& methodName, float delaySeconds);
    void InvokeRepeating(const std::string& methodName, float delaySeconds, float repeatSeconds);
    void CancelInvoke();
    void CancelInvoke(const std::string& methodName);
    bool IsInvoking(const std::string& methodName) const;

    // Routines owned by this component: they end with it and pause while its object is inactive.
    RoutineHandle StartCoroutine(Routine routine);
    RoutineHandle StartCoroutine(const std::string& methodName);
    RoutineHandle StartCoroutine(const std::string& methodName, const MethodArg& argument);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

private:
    friend class GameObject;
    /// Awake (once) and OnEnable, when the engine calls this behaviour at all.
    void NotifyActive();
    void NotifyInactive();
    void NotifyDestroyed();

    friend class Scene;
    friend class Engine;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableNotified_ = false;  // OnEnable ran and OnDisable has not yet
    size_t sceneSlot_ = 0;         // where the scene's behaviour list holds this one
};

}  // namespace platform
