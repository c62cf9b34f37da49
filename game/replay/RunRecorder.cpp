/*
 * Hooks itself into the vehicle as its demandTap, and from then on BeforeStep either copies the
 * vehicle's demands and gearbox into record_ or overwrites them from it. Start picks between the
 * two once, by whether RunSession holds a replay. The finish event closes a recorded run, saving
 * its ghost and file; OnDestroy writes the file for a run that never got there.
 */
#include "game/replay/RunRecorder.h"

#include "game/flow/finishScript.h"
#include "game/race/VehicleCamera.h"
#include "game/replay/GhostStore.h"
#include "game/replay/RunSession.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeBinder.h"

using namespace platform;

void RunRecorder::Bind(TypeBinder<RunRecorder>&) {}

void RunRecorder::Start() {
    Scene& scene = *gameObject()->scene();
    clock_ = scene.FindObjectOfType<RaceClock>();
    const VehicleCamera* camera = scene.FindObjectOfType<VehicleCamera>();
    vehicle_ = camera ? camera->vehicle() : nullptr;
    // With no hook in place steps_ stays 0, so OnDestroy has nothing to write either.
    if (!vehicle_ || !clock_) return;
    vehicle_->demandTap = this;
    if (const std::optional<RunRecord>& replay = RunSession::replay()) {
        record_ = *replay;
        replaying_ = true;
    } else {
        record_.levelNumber = clock_->levelNumber();
        const std::optional<ChosenVehicle> chosen = VehicleCamera::spawnOverride ? VehicleCamera::spawnOverride : Progress::Chosen();
        record_.vehicleKind = static_cast<int>(chosen->kind);
        record_.vehicleIndex = chosen->index;
        // Adding a half rounds to the nearest microsecond instead of cutting down, as a step such
        // as 0.02 has no exact float.
        record_.stepMicroseconds = static_cast<uint32_t>(Time::fixedDeltaTime() * 1e6f + 0.5f);
    }
    if (auto* finish = scene.FindObjectOfType<finishScript>()) finish->OnFinishReached.AddListener([this] { Finished(); });
}

void RunRecorder::OnDestroy() {
    // Lets go only of its own hook; a tap set by something else since then stays.
    if (vehicle_ && vehicle_->demandTap == this) vehicle_->demandTap = nullptr;
    if (!replaying_ && !written_ && steps_ > 0) WriteRecordFile();
}

void RunRecorder::BeforeStep(VehicleControl& vehicle) {
    // Before this step the vehicle stands where the last one left it: every few steps that is a
    // pose of the ghost.
    if (!replaying_ && steps_ > 0 && steps_ % RunRecord::kPoseInterval == 0 && !clock_->finished()) {
        // steps_ still counts finished steps here, so the first pose is taken in the sixth call,
        // after five steps. PoseAt depends on this spacing.
        const Transform& at = *vehicle.transform();
        record_.poses.push_back({at.position(), at.rotation()});
    }
    // Counted before the lookup, so step n reads inputs[n - 1].
    ++steps_;
    DriverDemands& demands = vehicle.demands;
    Gearbox& gearbox = vehicle.gearbox;
    if (replaying_) {
        // Past the recorded steps the replay lets go of everything.
        const StepInput step = steps_ <= record_.inputs.size() ? record_.inputs[steps_ - 1] : StepInput{0, 0, 0, false, false, gearbox.currentGear, gearbox.NeutralGear, gearbox.shiftDelay};
        // Past the recording the gearbox gets its own current values back, so only the demands
        // drop to zero.
        demands.accelFwd = step.accelFwd;
        demands.accelBack = step.accelBack;
        demands.steerAmount = step.steerAmount;
        demands.brake = step.brake;
        demands.shift = step.shift;
        gearbox.currentGear = step.gear;
        gearbox.NeutralGear = step.neutral;
        gearbox.shiftDelay = step.shiftDelay;
        return;
    }
    if (clock_->finished()) return;
    record_.inputs.push_back({demands.accelFwd, demands.accelBack, demands.steerAmount, demands.brake, demands.shift,
                              gearbox.currentGear, gearbox.NeutralGear, gearbox.shiftDelay});
}

void RunRecorder::Finished() {
    if (replaying_) {
        const Vector3 at = vehicle_->transform()->position();
        const Vector3 was = record_.endPosition;
        Log("Replay: finished after " + std::to_string(clock_->steps()) + " steps at " + std::to_string(at.x) + " " +
            std::to_string(at.y) + " " + std::to_string(at.z) + "; recorded " + std::to_string(record_.finishSteps) + " steps at " +
            std::to_string(was.x) + " " + std::to_string(was.y) + " " + std::to_string(was.z));
        return;
    }
    record_.finishSteps = static_cast<uint32_t>(clock_->steps());
    record_.endPosition = vehicle_->transform()->position();
    if (clock_->newBest() && record_.levelNumber > 0) {
        // Copied after finishSteps is set, because GhostCar turns away a ghost whose finishSteps
        // is 0 or whose time is not the level's best. GhostCar does not need the inputs.
        RunRecord ghost = record_;
        ghost.inputs.clear();
        GhostStore::Save(record_.levelNumber, ghost.Encode());
    }
    WriteRecordFile();
}

void RunRecorder::WriteRecordFile() {
    const std::string& file = RunSession::recordFile();
    if (file.empty()) return;
    // Set before the attempt, so OnDestroy does not try again after a failed write.
    written_ = true;
    // Zero finishSteps means that the run was left unfinished, so it ends where the vehicle stands
    // now.
    if (record_.finishSteps == 0 && vehicle_) record_.endPosition = vehicle_->transform()->position();
    std::string error;
    if (WriteRunRecord(file, record_, error)) {
        Log("Run recorded: " + file + " (" + std::to_string(record_.inputs.size()) + " steps)");
    } else {
        Log("Run not recorded: " + error);
    }
}
