/*
 * Runs the game frame by frame: Frame moves the clock, then gives systems, behaviours and the
 * scheduler their turns in a fixed order. The scheduler shares the engine's clock, so counters and
 * times change before the passes that compare against them. Scene objects come back in through the
 * SceneHost methods, which hand routines and delayed calls to the scheduler. A replaced scene
 * moves to retired_ and is freed late in Frame.
 */
#include "platform/engine/Engine.h"

#include <stdexcept>

#include "platform/engine/RunValues.h"
#include "platform/scene/CallbackGuard.h"
#include "platform/scene/Scene.h"

namespace platform {
namespace {
Engine* current = nullptr;
}

Engine::Engine(EngineOptions options) : options_(options) {
    if (current) throw std::logic_error("only one engine may exist at a time");
    current = this;
    SetCurrent(this);
    clock_.fixedDelta = options.fixedDeltaTime;
    scheduler_ = std::make_unique<Scheduler>(clock_);
    active_ = std::make_unique<Scene>("Untitled", -1);
    active_->SetHost(this);
    active_->Activate();
}

Engine::~Engine() {
    // Scenes go first, objects and all, while the systems their components talk to still exist.
    ForEachSystem([](EngineSystem& system) { system.EngineWillStop(); });
    ForEachSystem([&](EngineSystem& system) { system.SceneWillUnload(*active_); });
    // Objects may still stop routines or cancel calls as they end, so the scheduler outlives the
    // active and the retired scenes.
    active_->Shutdown();
    retired_.clear();
    active_.reset();
    scheduler_.reset();
    systems_.clear();
    ResetRunValues();
    SetCurrent(nullptr);
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("no engine is running");
    return *current;
}

Engine* Engine::TryCurrent() { return current; }

void Engine::RunScene(std::unique_ptr<Scene> next) {
    ForEachSystem([&](EngineSystem& system) { system.SceneWillUnload(*active_); });
    active_->Shutdown();
    retired_.push_back(std::move(active_));
    active_ = std::move(next);
    // The host and load times are set before Activate, so that waking objects can already start
    // routines and read the new load time.
    active_->SetHost(this);
    clock_.levelLoadTime = clock_.time;
    clock_.levelLoadFixedTime = clock_.fixedTime;
    ResetSceneValues();
    active_->Activate();
}

bool Engine::ShouldRun(const Behaviour& behaviour) const { return options_.playing || behaviour.RunsInEditMode(); }

RoutineHandle Engine::StartRoutine(Behaviour& owner, Routine routine) { return scheduler_->Start(owner, std::move(routine)); }

void Engine::StopRoutine(RoutineHandle handle) { scheduler_->Stop(handle); }

void Engine::StopRoutines(const Behaviour& owner) { scheduler_->StopAll(owner); }

void Engine::Invoke(Behaviour& owner, const std::string& method, float delay, float repeatRate) {
    scheduler_->Invoke(owner, method, delay, repeatRate);
}

void Engine::CancelInvoke(const Behaviour& owner, const std::string* method) { scheduler_->CancelInvoke(owner, method); }

bool Engine::IsInvoking(const Behaviour& owner, const std::string& method) const {
    return scheduler_->IsInvoking(owner, method);
}

void Engine::ForEachSystem(const std::function<void(EngineSystem&)>& visit) {
    // Index loop: a system may add another while being called.
    for (size_t i = 0; i < systems_.size(); ++i) visit(*systems_[i].second);
}

template <class Callback>
void Engine::ForEachRunning(std::string_view callbackName, Callback&& callback) {
    // If a callback replaces the active scene, this pass keeps walking the old one, which retired_
    // holds until the passes are over.
    Scene& scene = activeScene();
    const auto& behaviours = scene.behaviours();
    // Behaviours added during the pass wait for the next one; destroyed ones read as null.
    const size_t count = behaviours.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = behaviours[i];
        if (!behaviour || !behaviour->enabled_ || !behaviour->started_) continue;
        if (!behaviour->gameObject()->activeInHierarchy() || !ShouldRun(*behaviour)) continue;
        GuardedCall(*behaviour, callbackName, [&] { callback(*behaviour); });
    }
}

void Engine::StartNewBehaviours() {
    Scene& scene = activeScene();
    // The size is read again each time round, so a behaviour added by another's Start can be
    // started in this same pass.
    for (size_t i = 0; i < scene.behaviours().size(); ++i) {
        Behaviour* behaviour = scene.behaviours()[i];
        if (!behaviour || behaviour->started_ || !behaviour->isActiveAndEnabled() || !ShouldRun(*behaviour)) continue;
        if (!behaviour->enableNotified_) continue;  // not yet awake in this scene
        // Set before the call, so a Start that throws is not tried again next frame.
        behaviour->started_ = true;
        GuardedCall(*behaviour, "Start", [behaviour] { behaviour->Start(); });
    }
}

void Engine::RunFixedSteps(float deltaTime) {
    // The cap bounds how many steps one long frame can cause. With 0.02 steps and a cap of at
    // least 0.05, a 0.05 frame runs two steps and keeps 0.01, so the next 0.05 frame runs three.
    fixedAccumulator_ += std::min(deltaTime, clock_.maximumDelta);
    // A small tolerance keeps 0.02 s steps from slipping a frame through float rounding.
    while (fixedAccumulator_ + 1e-7 >= clock_.fixedDelta) {
        fixedAccumulator_ -= clock_.fixedDelta;
        // While this is set, the scheduler measures new waits from fixedTime instead of time.
        clock_.inFixedStep = true;
        clock_.fixedTime += clock_.fixedDelta;
        ++clock_.fixedStepCount;
        StartNewBehaviours();
        ForEachRunning("FixedUpdate", [](Behaviour& b) { b.FixedUpdate(); });
        scheduler_->ResumeFixedStepWaits();
        ForEachSystem([&](EngineSystem& s) { s.FixedStep(clock_.fixedDelta); });
        clock_.inFixedStep = false;
    }
}

void Engine::Frame(float realDeltaTime) {
    // Raised first: a one-frame wait asked for in the last frame is now due, and one asked for
    // during this frame waits for the next.
    ++clock_.frameCount;
    clock_.unscaledFrameDelta = realDeltaTime;
    clock_.unscaledTime += realDeltaTime;
    // Game time, physics and timed waits follow the time scale; input and the UI run on real time.
    const float deltaTime = realDeltaTime * clock_.timeScale;
    clock_.frameDelta = deltaTime;
    clock_.time += deltaTime;
    ForEachSystem([&](EngineSystem& s) { s.BeginFrame(realDeltaTime); });
    StartNewBehaviours();
    if (options_.playing) RunFixedSteps(deltaTime);
    // Again, for behaviours created during the physics steps, so that Start still comes before
    // their first Update.
    StartNewBehaviours();
    ForEachRunning("Update", [](Behaviour& b) { b.Update(); });
    scheduler_->ResumeFrameWaits();
    scheduler_->RunDueInvokes();
    ForEachSystem([](EngineSystem& s) { s.AfterDelayedCalls(); });
    ForEachRunning("LateUpdate", [](Behaviour& b) { b.LateUpdate(); });
    ForEachSystem([](EngineSystem& s) { s.Render(); });
    activeScene().FlushDestroyed();
    retired_.clear();
    ForEachSystem([](EngineSystem& s) { s.AfterDestroys(); });
    // After the destroys, so routines and calls whose owners have just ended go too.
    scheduler_->Prune();
    ForEachSystem([](EngineSystem& s) { s.EndFrame(); });
}

}  // namespace platform
