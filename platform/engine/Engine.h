#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Time.h"
#include "platform/scene/SceneHost.h"

namespace platform {

class Scene;

struct EngineOptions {
    /// Play mode runs every component and physics; edit mode only components that run while
    /// editing, and no physics.
    bool playing = true;
    float fixedDeltaTime = 0.02f;
};

/// The frame loop and the owner of the clock, the scheduler, the running scene and the systems.
/// One engine exists at a time; game code reaches it through Engine::Current(), scene objects
/// through their scene's host.
class Engine final : public SceneHost {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* TryCurrent();

    /// One frame, in order: systems' BeginFrame; Start of new behaviours; physics steps
    /// (FixedUpdate, fixed-step routines, physics, contacts); Update; frame and seconds routines;
    /// delayed calls; systems' AfterDelayedCalls (scene-load progress); LateUpdate; rendering;
    /// deferred destroys; systems' AfterDestroys (scene activation); systems' EndFrame.
    void Frame(float deltaTime);

    bool isPlaying() const { return options_.playing; }
    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    Scheduler& scheduler() { return *scheduler_; }
    Scene& activeScene() override { return *active_; }
    /// Replaces the active scene now: systems hear that the old one unloads, its objects end, and
    /// the new one starts (Awake, OnEnable). The old one stays in memory until the next
    /// activation pass, since a callback of its own may have asked for the change.
    void RunScene(std::unique_ptr<Scene> next);

    template <class T>
    T* GetSystem() const {
        for (const auto& [type, system] : systems_) {
            if (type == std::type_index(typeid(T))) return static_cast<T*>(system.get());
        }
        return nullptr;
    }
    template <class T, class... Args>
    T& AddSystem(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *system;
        systems_.emplace_back(std::type_index(typeid(T)), std::move(system));
        return ref;
    }
    template <class T>
    T& GetOrAddSystem() {
        if (T* existing = GetSystem<T>()) return *existing;
        return AddSystem<T>();
    }
    void ForEachSystem(const std::function<void(EngineSystem&)>& visit);

    /// Whether the engine calls this behaviour now (play mode, or a class that runs while editing).
    bool ShouldRun(const Behaviour& behaviour) const override;

    RoutineHandle StartRoutine(Behaviour& owner, Routine routine) override;
    void StopRoutine(RoutineHandle handle) override;
    void StopRoutines(const Behaviour& owner) override;
    void Invoke(Behaviour& owner, const std::string& method, float delay, float repeatRate) override;
    void CancelInvoke(const Behaviour& owner, const std::string* method) override;
    bool IsInvoking(const Behaviour& owner, const std::string& method) const override;

private:
    void StartNewBehaviours();
    void RunFixedSteps(float deltaTime);
    /// Calls every running behaviour, each behind the callback error boundary.
    template <class Callback>
    void ForEachRunning(std::string_view callbackName, Callback&& callback);

    EngineOptions options_;
    Clock clock_;
    double fixedAccumulator_ = 0.0;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<Scene> active_;
    // Replaced scenes live on until the next activation pass: a callback of theirs may be running.
    std::vector<std::unique_ptr<Scene>> retired_;
    std::vector<std::pair<std::type_index, std::unique_ptr<EngineSystem>>> systems_;
};

}  // namespace platform
