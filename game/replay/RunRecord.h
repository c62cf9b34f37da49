#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

/// What the player asked of the vehicle in one physics step: the on-screen controls' values as
/// the controller reads them, and the gearbox as the frame before left it (the gear buttons of
/// the manual gearbox change it between steps). Replaying these, step by step, drives the same
/// run again.
struct StepInput {
    float accelFwd = 0.0f;
    float accelBack = 0.0f;
    float steerAmount = 0.0f;
    bool brake = false;
    bool shift = false;
    int gear = 0;
    bool neutral = true;
    float shiftDelay = 0.0f;

    bool operator==(const StepInput&) const = default;
};

/// Where the vehicle was at one sample: what a ghost of the run is drawn from.
struct PoseSample {
    platform::Vector3 position;
    platform::Quaternion rotation;
};

/// One run of a level: which level and vehicle, its inputs for every physics step (for an exact
/// replay), its poses every few steps (for a ghost), and how it ended. A ghost keeps the poses
/// only. Stored in a small versioned binary form; reading refuses anything else with a reason.
struct RunRecord {
    static constexpr uint16_t kVersion = 1;
    /// A ghost pose every this many steps: 10 a second at 50 steps a second.
    static constexpr uint16_t kPoseInterval = 5;
    /// An hour of steps at 50 a second: the most a reader accepts, so a file sizes no allocation
    /// beyond that.
    static constexpr uint32_t kMaxSteps = 180000;

    int levelNumber = 0;
    /// 0 car, 1 bike (`VehicleKind`), and its index in its showroom's list.
    int vehicleKind = 0;
    int vehicleIndex = 0;
    /// The physics step the run was made at, in microseconds; a replay needs the same.
    uint32_t stepMicroseconds = 20000;
    /// Steps from the level's first to the finish; 0 for a run that did not finish.
    uint32_t finishSteps = 0;
    /// The vehicle's position when the run ended (at the finish, or when the recording stopped).
    platform::Vector3 endPosition;
    std::vector<StepInput> inputs;
    /// Poses at steps kPoseInterval, 2 · kPoseInterval, ….
    std::vector<PoseSample> poses;

    /// The binary form.
    std::string Encode() const;
    /// Reads the binary form; nothing, with `error` set, for anything that is not a whole record
    /// of this version.
    static std::optional<RunRecord> Decode(std::string_view bytes, std::string& error);

    /// The ghost's pose `seconds` into the run, blended between samples; the last one after the end
    /// and nothing for a record without poses.
    std::optional<PoseSample> PoseAt(double seconds) const;
};

/// Writes `record` as the whole of `file` (the old file stays on a failed write); false, with `error`
/// set, when it could not be written.
bool WriteRunRecord(const std::string& file, const RunRecord& record, std::string& error);
/// Reads a record from `file`; nothing, with `error` set, when it is missing, too large or not a
/// record.
std::optional<RunRecord> ReadRunRecord(const std::string& file, std::string& error);
