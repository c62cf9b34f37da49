#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/scene/Routine.h"

namespace platform {

struct Clock;

/// Runs routines and delayed calls for their owning behaviours. A routine or call whose owner is
/// destroyed is dropped; one whose owner's object is inactive waits until it is active again.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock_(clock) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Runs the routine up to its first wait, then keeps it.
    RoutineHandle Start(Behaviour& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Behaviour& owner);
    int RunningCount(const Behaviour& owner) const;

    void Invoke(Behaviour& owner, const std::string& method, float delay, float repeatRate);
    void CancelInvoke(const Behaviour& owner, const std::string* method);
    bool IsInvoking(const Behaviour& owner, const std::string& method) const;

    /// Frame phase: routines waiting on a frame or on seconds.
    void ResumeFrameWaits();
    /// Physics phase: routines waiting for the next physics step.
    void ResumeFixedStepWaits();
    /// Delayed-call phase.
    void RunDueInvokes();
    /// Drops everything whose owner is gone.
    void Prune();

private:
    struct Running {
        Ref<Behaviour> owner;
        Routine::Handle handle;
        uint64_t id = 0;
        RoutineWait wait;
        double resumeAt = 0.0;
        int64_t askedInFrame = 0;
        int64_t askedInFixedStep = 0;
    };
    struct DelayedCall {
        Ref<Behaviour> owner;
        std::string method;
        double dueAt = 0.0;
        float repeatRate = -1.0f;  // negative: once
        int64_t askedInFrame = 0;
        bool cancelled = false;
    };

    /// Resumes one routine; returns false when it has finished (its frame is then destroyed).
    bool Resume(Running& routine);
    void Record(Running& routine);
    void ResumeMatching(RoutineWait::Kind kind);

    const Clock& clock_;
    std::vector<Running> routines_;
    // Routines being resumed right now are out of `routines_`; a stop aimed at one is noted here
    // and carried out once it has suspended.
    struct Resuming {
        uint64_t id;
        const Behaviour* owner;
        bool stopRequested;
    };
    std::vector<Resuming> resuming_;
    std::vector<DelayedCall> calls_;
    uint64_t nextId_ = 1;
};

}  // namespace platform
