#pragma once

#include "game/flow/RaceClock.h"
#include "game/race/VehicleControl.h"
#include "game/replay/RunRecord.h"
#include "platform/scene/Behaviour.h"

namespace platform {
template <class T>
class TypeBinder;
}

/// Keeps the player's run of a level: the vehicle's demands every physics step and its pose
/// every few, from the level's first step to the finish. A finish that is the level's new best
/// leaves its poses as the level's ghost; with `--record` the whole run is written to the file
/// (at the finish, or when the level ends unfinished). With `--replay` it drives the recorded
/// inputs instead, step by step, whatever the controls do.
class RunRecorder : public platform::Behaviour, public DemandTap {
    CURVED_COMPONENT(RunRecorder, platform::Behaviour)

public:
    static void Bind(platform::TypeBinder<RunRecorder>& b);

    void Start() override;
    void OnDestroy() override;
    void BeforeStep(VehicleControl& vehicle) override;

    /// The run so far (the recorded one, while replaying).
    const RunRecord& record() const { return record_; }
    bool replaying() const { return replaying_; }
    /// Steps of the vehicle seen so far.
    uint32_t steps() const { return steps_; }

private:
    void Finished();
    void WriteRecordFile();

    RunRecord record_;
    bool replaying_ = false;
    bool written_ = false;
    uint32_t steps_ = 0;
    platform::Ref<VehicleControl> vehicle_;
    platform::Ref<RaceClock> clock_;
};
