/*
 * Holds the record file's name and the run to replay in function-local statics, built on first
 * use, and keeps VehicleCamera's spawn override in step with the replay.
 */
#include "game/replay/RunSession.h"

#include "game/race/VehicleCamera.h"

namespace {
std::string& RecordFile() {
    static std::string file;
    return file;
}
std::optional<RunRecord>& Replayed() {
    static std::optional<RunRecord> record;
    return record;
}
}  // namespace

void RunSession::RecordTo(std::string file) { RecordFile() = std::move(file); }
const std::string& RunSession::recordFile() { return RecordFile(); }

void RunSession::Replay(std::optional<RunRecord> record) {
    Replayed() = std::move(record);
    // Tests the stored value, as record has been moved from.
    if (Replayed()) {
        VehicleCamera::spawnOverride = ChosenVehicle{static_cast<VehicleKind>(Replayed()->vehicleKind), Replayed()->vehicleIndex};
    } else {
        VehicleCamera::spawnOverride.reset();
    }
}
const std::optional<RunRecord>& RunSession::replay() { return Replayed(); }
