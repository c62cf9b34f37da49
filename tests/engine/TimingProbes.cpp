/*
 * Implements the probes that the timing tests share. Callbacks and routines append to one log or
 * raise counters on the component, and tests read these after stepping a runner. The endless
 * routines each wait before they record, so starting one records nothing until its first resume.
 */
#include "tests/engine/TimingProbes.h"

#include "platform/engine/Time.h"
#include "tests/support/TestTypes.h"

using namespace platform;

void RegisterTimingProbes() { RegisterTestTypes<FrameOrderProbe, RoutineHost, EditModeProbe>(); }

// The log is built on first use and lasts for the whole process, so entries from earlier tests
// remain until a test clears it.
std::vector<std::string>& TimingLog() {
    static std::vector<std::string> log;
    return log;
}

void FrameOrderProbe::Bind(TypeBinder<FrameOrderProbe>& b) { b.Method("Ping", &FrameOrderProbe::Ping); }

void FrameOrderProbe::Start() {
    TimingLog().push_back("Start");
    StartCoroutine(EveryFixedStep());
    StartCoroutine(EveryFrame());
    StartCoroutine(EveryZeroSeconds());
}

void FrameOrderProbe::Update() {
    TimingLog().push_back("Update");
    // Asked for in Update with no delay, the call fires in the next frame, which is why the first
    // frame's log has no "Invoke".
    Invoke("Ping", 0.0f);
}

Routine FrameOrderProbe::EveryFixedStep() {
    for (;;) {
        co_await NextFixedStep{};
        TimingLog().push_back("fixed-step routine");
    }
}

Routine FrameOrderProbe::EveryFrame() {
    for (;;) {
        co_await NextFrame{};
        TimingLog().push_back("frame routine");
    }
}

Routine FrameOrderProbe::EveryZeroSeconds() {
    for (;;) {
        co_await WaitForSeconds{0.0f};
        TimingLog().push_back("seconds routine");
    }
}

// Only the methods listed here can be reached by name through Invoke or StartCoroutine.
void RoutineHost::Bind(TypeBinder<RoutineHost>& b) {
    b.Method("Ping", &RoutineHost::Ping)
        .Method("Pong", &RoutineHost::Pong)
        .Method("Countdown", &RoutineHost::Countdown)
        .Method("CountFrames", &RoutineHost::CountFrames);
}

void RoutineHost::Ping() { pingTimes.push_back(Time::time()); }

// Logs before waiting, so the first entry appears as soon as the routine starts. With n at 0 or
// below it ends without logging.
Routine RoutineHost::Countdown(int n) {
    for (; n > 0; --n) {
        TimingLog().push_back("count:" + std::to_string(n));
        co_await NextFrame{};
    }
}

Routine RoutineHost::WaitSeconds(float seconds) {
    co_await WaitForSeconds{seconds};
    resumedAfterWait = true;
    resumedAt = Time::time();
}

Routine RoutineHost::CountFrames() {
    for (;;) {
        co_await NextFrame{};
        ++frames;
    }
}

Routine RoutineHost::CountFixedSteps() {
    for (;;) {
        co_await NextFixedStep{};
        ++fixedSteps;
    }
}

Routine RoutineHost::StopsItself() {
    for (;;) {
        co_await NextFrame{};
        // Stopping does not leave the body at once: the loop goes on to its next wait and is not
        // resumed from there, so the count stays at 2.
        if (++selfStopResumes == 2) StopCoroutine(selfHandle);
    }
}

