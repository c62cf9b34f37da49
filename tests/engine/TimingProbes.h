#pragma once

#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/engine/EngineSystem.h"
#include "platform/scene/Routine.h"

namespace platform {
template <class T>
class TypeBinder;
}

// Registers the probes below; each test calls it first.
void RegisterTimingProbes();

// What ran, in order, across every probe and the system below.
std::vector<std::string>& TimingLog();

// Logs the system hooks of the frame loop.
class LoggingSystem final : public platform::EngineSystem {
public:
    void BeginFrame(float) override { TimingLog().push_back("BeginFrame"); }
    void FixedStep(float) override { TimingLog().push_back("FixedStep"); }
    void Render() override { TimingLog().push_back("Render"); }
    void EndFrame() override { TimingLog().push_back("EndFrame"); }
};

// Logs its callbacks; on Start it runs one routine per kind of wait and asks for a delayed call
// every frame.
class FrameOrderProbe : public platform::Behaviour {
    CURVED_COMPONENT(FrameOrderProbe, platform::Behaviour)
    static void Bind(platform::TypeBinder<FrameOrderProbe>& b);

    void Start() override;
    void FixedUpdate() override { TimingLog().push_back("FixedUpdate"); }
    void Update() override;
    void LateUpdate() override { TimingLog().push_back("LateUpdate"); }
    void Ping() { TimingLog().push_back("Invoke"); }

private:
    platform::Routine EveryFixedStep();
    platform::Routine EveryFrame();
    platform::Routine EveryZeroSeconds();
};

// Routines and delayed calls started by the tests; it counts what ran and when.
class RoutineHost : public platform::Behaviour {
    CURVED_COMPONENT(RoutineHost, platform::Behaviour)
    static void Bind(platform::TypeBinder<RoutineHost>& b);

    void Ping();
    void Pong() {
        ++pongs;
        TimingLog().push_back("pong");
    }
    /// Logs "count:<n>" once a frame, n down to 1.
    platform::Routine Countdown(int n);
    platform::Routine WaitSeconds(float seconds);
    platform::Routine CountFrames();
    platform::Routine CountFixedSteps();
    /// Stops itself on its second resume, then waits once more (which must never end).
    platform::Routine StopsItself();

    std::vector<float> pingTimes;
    int pongs = 0;
    int frames = 0;
    int fixedSteps = 0;
    bool resumedAfterWait = false;
    float resumedAt = -1.0f;
    int selfStopResumes = 0;
    platform::RoutineHandle selfHandle;
};

// Counts Update and FixedUpdate; runs while editing when asked to.
class EditModeProbe : public platform::Behaviour {
    CURVED_COMPONENT(EditModeProbe, platform::Behaviour)

    bool RunsInEditMode() const override { return runsInEditMode; }
    void Awake() override { ++awakes; }
    void Start() override { ++starts; }
    void Update() override { ++updates; }
    void FixedUpdate() override { ++fixedUpdates; }

    bool runsInEditMode = false;
    int awakes = 0, starts = 0, updates = 0, fixedUpdates = 0;
};
