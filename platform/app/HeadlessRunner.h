#pragma once

#include <functional>

#include "platform/app/GuideToggle.h"
#include "platform/engine/Engine.h"
#include "platform/loading/SceneManager.h"
#include "platform/scene/Scene.h"

namespace platform {

/// The frame loop without a window, renderer or sound device, at a fixed frame time. Tests,
/// benchmarks and `--headless` runs drive the game through it.
class HeadlessRunner {
public:
    explicit HeadlessRunner(EngineOptions options = {}, float frameSeconds = 1.0f / 60.0f)
        : engine_(options), frameSeconds_(frameSeconds) {
        engine_.AddSystem<GuideToggle>(engine_);
    }

    Engine& engine() { return engine_; }
    Scene& scene() { return engine_.activeScene(); }
    SceneManager& scenes() { return SceneManager::Of(engine_); }
    float frameSeconds() const { return frameSeconds_; }
    void SetFrameSeconds(float seconds) { frameSeconds_ = seconds; }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine_.Frame(frameSeconds_);
    }
    /// Runs whole frames until at least `seconds` have passed (real frame time, so a paused
    /// game still ends the run).
    void RunFor(float seconds) {
        const double end = engine_.clock().unscaledTime + seconds - 1e-6;
        while (engine_.clock().unscaledTime < end) engine_.Frame(frameSeconds_);
    }
    /// Runs frames until `condition` holds (checked after each frame) or `maxSeconds` pass.
    bool RunUntil(const std::function<bool()>& condition, float maxSeconds) {
        const double end = engine_.clock().unscaledTime + maxSeconds;
        while (engine_.clock().unscaledTime < end) {
            engine_.Frame(frameSeconds_);
            if (condition()) return true;
        }
        return false;
    }

private:
    Engine engine_;
    float frameSeconds_;
};

}  // namespace platform
