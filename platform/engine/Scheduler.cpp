/*
 * Runs coroutines and delayed method calls for behaviours when the frame loop asks. Start runs a
 * routine up to its first wait, Record notes what it waits for, and ResumeMatching later continues
 * those that are due. Delayed calls sit in calls_ until RunDueInvokes finds them due. Stopping or
 * cancelling only empties or marks an entry, and Prune erases it after the pass, so indexes hold
 * while a pass runs.
 */
#include "platform/engine/Scheduler.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/scene/CallbackGuard.h"
#include "platform/scene/GameObject.h"
#include "platform/engine/Time.h"

namespace platform {
namespace {

// Only the object's activity counts: a disabled behaviour on an active object keeps its routines
// and delayed calls running.
bool OwnerCanRun(const Behaviour* owner) { return owner && owner->gameObject()->activeInHierarchy(); }

}  // namespace

Scheduler::~Scheduler() {
    for (auto& routine : routines_) {
        if (routine.handle) routine.handle.destroy();
    }
}

bool Scheduler::Resume(Running& routine) {
    routine.handle.promise().wait = {};
    resuming_.push_back({routine.id, routine.owner.get(), false});
    routine.handle.resume();
    // A routine may start others while it runs, so resuming_ is a stack; nested ones have popped
    // their entries by now and back() is this routine's own.
    const bool stopRequested = resuming_.back().stopRequested;
    resuming_.pop_back();
    if (auto error = routine.handle.promise().error) {
        routine.handle.promise().error = nullptr;
        // The owner may have been destroyed by its own routine; it is then reported without a name.
        GuardedCall(routine.owner.get(), "a routine", [&] { std::rethrow_exception(error); });
    }
    if (routine.handle.done() || stopRequested) {
        routine.handle.destroy();
        routine.handle = {};
        return false;
    }
    Record(routine);
    return true;
}

void Scheduler::Record(Running& routine) {
    routine.wait = routine.handle.promise().wait;
    routine.askedInFrame = clock_.frameCount;
    routine.askedInFixedStep = clock_.fixedStepCount;
    // A wait of 0.5 asked for at time 2.0 is due at 2.5; inside a physics step the count starts
    // from the step's own time.
    routine.resumeAt = (clock_.inFixedStep ? clock_.fixedTime : clock_.time) + routine.wait.seconds;
}

RoutineHandle Scheduler::Start(Behaviour& owner, Routine routine) {
    if (!routine) return {};
    Running running{Ref<Behaviour>(&owner), routine.Release(), nextId_++, {}, 0.0, 0, 0};
    const uint64_t id = running.id;
    // A routine that ends before its first wait never enters the list, and stopping it by the
    // returned id then does nothing.
    if (Resume(running)) routines_.push_back(running);
    return RoutineHandle{id};
}

void Scheduler::Stop(RoutineHandle handle) {
    for (auto& resuming : resuming_) {
        // A running coroutine must not be destroyed, so it is only flagged here and Resume
        // destroys it once it suspends.
        if (resuming.id == handle.id) resuming.stopRequested = true;
    }
    for (auto& routine : routines_) {
        if (routine.id == handle.id && routine.handle) {
            routine.handle.destroy();
            routine.handle = {};
        }
    }
}

void Scheduler::StopAll(const Behaviour& owner) {
    for (auto& resuming : resuming_) {
        if (resuming.owner == &owner) resuming.stopRequested = true;
    }
    for (auto& routine : routines_) {
        if (routine.handle && routine.owner.get() == &owner) {
            routine.handle.destroy();
            routine.handle = {};
        }
    }
}

int Scheduler::RunningCount(const Behaviour& owner) const {
    return static_cast<int>(std::count_if(routines_.begin(), routines_.end(), [&](const Running& r) {
        return r.handle && r.owner.get() == &owner;
    }));
}

void Scheduler::ResumeMatching(RoutineWait::Kind kind) {
    // Routines started during this pass are appended and wait for their own moment.
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        Running& routine = routines_[i];
        if (!routine.handle || routine.wait.kind != kind) continue;
        Behaviour* owner = routine.owner.get();
        if (!owner) {
            routine.handle.destroy();
            routine.handle = {};
            continue;
        }
        // Kept, not dropped: the routine goes on once its object is active again and its wait is
        // over.
        if (!OwnerCanRun(owner)) continue;
        bool due = false;
        switch (kind) {
            // Asked for in frame 7, due from frame 8, even if this pass comes later in frame 7.
            case RoutineWait::Kind::Frame: due = clock_.frameCount > routine.askedInFrame; break;
            case RoutineWait::Kind::Seconds:
                due = clock_.frameCount > routine.askedInFrame && clock_.time >= routine.resumeAt;
                break;
            case RoutineWait::Kind::FixedStep: due = clock_.fixedStepCount > routine.askedInFixedStep; break;
            case RoutineWait::Kind::None: due = true; break;
        }
        if (!due) continue;
        // Out of the list while it runs: the list may grow, and a stop must not destroy a running frame.
        Running resumed = routine;
        routine.handle = {};
        // Written back by index, since the reference may dangle if the resumed code started
        // routines and the vector grew.
        if (Resume(resumed)) routines_[i] = resumed;
    }
}

void Scheduler::ResumeFrameWaits() {
    // Frame waits before seconds waits, as the frame order states.
    ResumeMatching(RoutineWait::Kind::Frame);
    ResumeMatching(RoutineWait::Kind::Seconds);
    ResumeMatching(RoutineWait::Kind::None);
}

void Scheduler::ResumeFixedStepWaits() { ResumeMatching(RoutineWait::Kind::FixedStep); }

void Scheduler::Invoke(Behaviour& owner, const std::string& method, float delay, float repeatRate) {
    if (!owner.GetType().FindMethod(method)) {
        LogError("Invoke: " + owner.GetType().name + " has no method named '" + method + "'");
        return;
    }
    calls_.push_back({Ref<Behaviour>(&owner), method, clock_.time + delay, repeatRate, clock_.frameCount, false});
}

void Scheduler::CancelInvoke(const Behaviour& owner, const std::string* method) {
    for (auto& call : calls_) {
        if (call.owner.get() == &owner && (!method || call.method == *method)) call.cancelled = true;
    }
}

bool Scheduler::IsInvoking(const Behaviour& owner, const std::string& method) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const DelayedCall& call) {
        return !call.cancelled && call.owner.get() == &owner && call.method == method;
    });
}

void Scheduler::RunDueInvokes() {
    const size_t count = calls_.size();
    for (size_t i = 0; i < count; ++i) {
        DelayedCall& call = calls_[i];
        Behaviour* owner = call.owner.get();
        if (call.cancelled || !owner) {
            call.cancelled = true;
            continue;
        }
        if (!OwnerCanRun(owner) || clock_.frameCount <= call.askedInFrame || clock_.time < call.dueAt) continue;
        // Copied, and the entry is updated before the call, because the method may itself invoke
        // or cancel, which can move calls_ or change this entry.
        const std::string method = call.method;
        if (call.repeatRate >= 0.0f) {
            // Counted from the due time, not from now, so late frames do not add up: due at 2.0
            // but run at 2.03 with a rate of 0.5, it is next due at 2.5. The floor keeps a rate of
            // 0 moving forward.
            call.dueAt += std::max(call.repeatRate, 1e-4f);
        } else {
            call.cancelled = true;
        }
        const MethodInfo* info = owner->GetType().FindMethod(method);
        if (info->isRoutine()) {
            owner->StartCoroutine(info->startRoutine(*owner, {}));
        } else {
            GuardedCall(*owner, method, [&] { info->call(*owner, {}); });
        }
    }
    Prune();
}

void Scheduler::Prune() {
    calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](const DelayedCall& c) { return c.cancelled || !c.owner; }),
                 calls_.end());
    // Erasing an entry does not free its coroutine, so those of ended owners are destroyed first.
    for (auto& routine : routines_) {
        if (routine.handle && !routine.owner) {
            routine.handle.destroy();
            routine.handle = {};
        }
    }
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const Running& r) { return !r.handle; }),
                    routines_.end());
}

}  // namespace platform
