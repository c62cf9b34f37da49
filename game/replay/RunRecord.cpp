/*
 * Turns a run into bytes and back, and blends its poses for playback. Encode writes a fixed
 * header, then the poses, then the inputs as differences from the step before. Decode reads the
 * same fields in the same order, so a change to one needs the same change in the other and a new
 * kVersion. At the first value it cannot accept, Decode gives up through Refuse, which sets the
 * reason. WriteRunRecord and ReadRunRecord wrap the pair in whole-file access.
 */
#include "game/replay/RunRecord.h"

#include <bit>
#include <cmath>
#include <cstring>

#include "platform/files/BoundedRead.h"
#include "platform/files/WholeFileWrite.h"

using namespace platform;

namespace {

constexpr char kMagic[4] = {'C', 'R', 'U', 'N'};

// Which parts of a step's input follow its flag byte: only what changed since the step before,
// so a held button costs one byte a step.
constexpr uint8_t kAccelFwd = 1;
constexpr uint8_t kAccelBack = 2;
constexpr uint8_t kSteer = 4;
constexpr uint8_t kBrake = 8;   // the hand brake's new state is this flag's partner below
constexpr uint8_t kShift = 16;
// Has a meaning only beside kBrake: pressing the hand brake sets 8 + 32 = 40, letting it go sets 8
// alone. kShiftOn goes with kShift in the same way.
constexpr uint8_t kBrakeOn = 32;
constexpr uint8_t kShiftOn = 64;
constexpr uint8_t kGearbox = 128;  // gear, neutral and shift delay follow

// Appends fixed-width fields with no padding or tags, so the order of the calls is the format.
class Writer {
public:
    void U8(uint8_t v) { bytes_.push_back(static_cast<char>(v)); }
    void U16(uint16_t v) { Raw(v); }
    void U32(uint32_t v) { Raw(v); }
    void F32(float v) { Raw(std::bit_cast<uint32_t>(v)); }
    void Vec(Vector3 v) {
        F32(v.x);
        F32(v.y);
        F32(v.z);
    }
    std::string& bytes() { return bytes_; }

private:
    template <typename T>
    void Raw(T v) {
        // Little-endian, whatever the machine.
        for (size_t i = 0; i < sizeof(T); ++i) bytes_.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
    std::string bytes_;
};

// Walks a view of the bytes, which must outlive it. A read that finds too few bytes left returns
// false and moves nothing, so callers can chain reads and stop at the first failure.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}
    bool U8(uint8_t& v) { return Raw(v); }
    bool U16(uint16_t& v) { return Raw(v); }
    bool U32(uint32_t& v) { return Raw(v); }
    bool F32(float& v) {
        uint32_t bits = 0;
        if (!Raw(bits)) return false;
        v = std::bit_cast<float>(bits);
        // An infinity or NaN counts as a failed read, which keeps such values out of every decoded
        // record.
        return std::isfinite(v);
    }
    bool Vec(Vector3& v) { return F32(v.x) && F32(v.y) && F32(v.z); }
    size_t left() const { return bytes_.size() - at_; }

private:
    template <typename T>
    bool Raw(T& v) {
        if (left() < sizeof(T)) return false;
        T value = 0;
        // The inner cast to uint8_t stops a char of 0x80 or more from being sign-extended over the
        // higher bytes. Bytes 0x34 0x12 give 0x1234.
        for (size_t i = 0; i < sizeof(T); ++i) value |= static_cast<T>(static_cast<T>(static_cast<uint8_t>(bytes_[at_ + i])) << (8 * i));
        at_ += sizeof(T);
        v = value;
        return true;
    }
    std::string_view bytes_;
    size_t at_ = 0;
};

std::optional<RunRecord> Refuse(std::string& error, const char* reason) {
    error = reason;
    return std::nullopt;
}

}  // namespace

std::string RunRecord::Encode() const {
    Writer out;
    for (char c : kMagic) out.U8(static_cast<uint8_t>(c));
    out.U16(kVersion);
    // The field widths bound what a record can hold: a level number up to 65535, and a vehicle
    // kind and index up to 255 each.
    out.U16(static_cast<uint16_t>(levelNumber));
    out.U8(static_cast<uint8_t>(vehicleKind));
    out.U8(static_cast<uint8_t>(vehicleIndex));
    out.U32(stepMicroseconds);
    out.U32(finishSteps);
    out.Vec(endPosition);
    out.U32(static_cast<uint32_t>(poses.size()));
    out.U32(static_cast<uint32_t>(inputs.size()));
    for (const PoseSample& pose : poses) {
        out.Vec(pose.position);
        out.F32(pose.rotation.x);
        out.F32(pose.rotation.y);
        out.F32(pose.rotation.z);
        out.F32(pose.rotation.w);
    }
    // The first step is compared with a default StepInput, and Decode starts from the same one.
    // Changing a default in that struct would change what existing records decode to.
    StepInput last;
    for (const StepInput& step : inputs) {
        uint8_t flags = 0;
        // 0.0 and -0.0 compare equal, so the sign is checked as well; without it the decoded input
        // could differ from the recorded one in its sign bit.
        if (step.accelFwd != last.accelFwd || std::signbit(step.accelFwd) != std::signbit(last.accelFwd)) flags |= kAccelFwd;
        if (step.accelBack != last.accelBack || std::signbit(step.accelBack) != std::signbit(last.accelBack)) flags |= kAccelBack;
        if (step.steerAmount != last.steerAmount || std::signbit(step.steerAmount) != std::signbit(last.steerAmount)) flags |= kSteer;
        if (step.brake != last.brake) flags |= kBrake | (step.brake ? kBrakeOn : 0);
        if (step.shift != last.shift) flags |= kShift | (step.shift ? kShiftOn : 0);
        if (step.gear != last.gear || step.neutral != last.neutral || std::bit_cast<uint32_t>(step.shiftDelay) != std::bit_cast<uint32_t>(last.shiftDelay)) {
            flags |= kGearbox;
        }
        out.U8(flags);
        if (flags & kAccelFwd) out.F32(step.accelFwd);
        if (flags & kAccelBack) out.F32(step.accelBack);
        if (flags & kSteer) out.F32(step.steerAmount);
        if (flags & kGearbox) {
            // A gear from -128 to 127 survives the single byte: -1 is stored as 255, and Decode's
            // cast to int8_t makes it -1 again.
            out.U8(static_cast<uint8_t>(static_cast<int8_t>(step.gear)));
            out.U8(step.neutral ? 1 : 0);
            out.F32(step.shiftDelay);
        }
        last = step;
    }
    return std::move(out.bytes());
}

std::optional<RunRecord> RunRecord::Decode(std::string_view bytes, std::string& error) {
    Reader in(bytes);
    for (char c : kMagic) {
        uint8_t b = 0;
        if (!in.U8(b) || b != static_cast<uint8_t>(c)) return Refuse(error, "not a run record");
    }
    uint16_t version = 0;
    if (!in.U16(version)) return Refuse(error, "cut short in its header");
    if (version != kVersion) return Refuse(error, "a run record of another version");
    RunRecord record;
    uint16_t level = 0;
    uint8_t kind = 0;
    uint8_t index = 0;
    uint32_t poseCount = 0;
    uint32_t inputCount = 0;
    if (!in.U16(level) || !in.U8(kind) || !in.U8(index) || !in.U32(record.stepMicroseconds) || !in.U32(record.finishSteps) ||
        !in.Vec(record.endPosition) || !in.U32(poseCount) || !in.U32(inputCount)) {
        return Refuse(error, "cut short in its header, or a number in it is not finite");
    }
    if (kind > 1) return Refuse(error, "names no kind of vehicle");
    if (record.stepMicroseconds == 0 || record.stepMicroseconds > 1000000) return Refuse(error, "has no sensible physics step");
    // The pose limit comes to 180000 / 5 + 1 = 36001.
    if (record.finishSteps > kMaxSteps || inputCount > kMaxSteps || poseCount > kMaxSteps / kPoseInterval + 1) {
        return Refuse(error, "longer than an hour");
    }
    // Every pose is 28 bytes and every step at least one: a count the bytes cannot hold is refused
    // before anything is allocated for it.
    if (static_cast<uint64_t>(poseCount) * 28u + inputCount > in.left()) return Refuse(error, "cut short");
    record.levelNumber = level;
    record.vehicleKind = kind;
    record.vehicleIndex = index;
    record.poses.resize(poseCount);
    for (PoseSample& pose : record.poses) {
        Quaternion& q = pose.rotation;
        if (!in.Vec(pose.position) || !in.F32(q.x) || !in.F32(q.y) || !in.F32(q.z) || !in.F32(q.w)) {
            return Refuse(error, "a pose is cut short or not finite");
        }
    }
    record.inputs.resize(inputCount);
    StepInput last;
    for (StepInput& step : record.inputs) {
        uint8_t flags = 0;
        if (!in.U8(flags)) return Refuse(error, "cut short in its inputs");
        // Starting from the previous step lets every field whose flag is clear keep its value.
        step = last;
        if ((flags & kAccelFwd) && !in.F32(step.accelFwd)) return Refuse(error, "an input is cut short or not finite");
        if ((flags & kAccelBack) && !in.F32(step.accelBack)) return Refuse(error, "an input is cut short or not finite");
        if ((flags & kSteer) && !in.F32(step.steerAmount)) return Refuse(error, "an input is cut short or not finite");
        if (flags & kBrake) step.brake = (flags & kBrakeOn) != 0;
        if (flags & kShift) step.shift = (flags & kShiftOn) != 0;
        // Encode sets an "on" bit only together with its change bit, so 32 without 8 cannot be its
        // work.
        if ((flags & (kBrakeOn | kBrake)) == kBrakeOn || (flags & (kShiftOn | kShift)) == kShiftOn) {
            return Refuse(error, "an input step carries a button state without its change");
        }
        if (flags & kGearbox) {
            uint8_t gear = 0;
            uint8_t neutral = 0;
            if (!in.U8(gear) || !in.U8(neutral) || !in.F32(step.shiftDelay)) return Refuse(error, "a gearbox change is cut short");
            if (neutral > 1) return Refuse(error, "a gearbox change is neither in neutral nor out");
            step.gear = static_cast<int8_t>(gear);
            step.neutral = neutral == 1;
        }
        last = step;
    }
    // Both counts have been used up here, so anything left over means that the header and the data
    // disagree.
    if (in.left() != 0) return Refuse(error, "has bytes after its end");
    return record;
}

std::optional<PoseSample> RunRecord::PoseAt(double seconds) const {
    if (poses.empty()) return std::nullopt;
    const double sampleSeconds = static_cast<double>(stepMicroseconds) * kPoseInterval / 1e6;
    // Sample i was taken (i + 1) intervals into the run; before the first the ghost waits on it.
    const double at = seconds / sampleSeconds - 1.0;
    // Written as a negated comparison so that a NaN also lands on the first pose instead of
    // reaching the cast to an index.
    if (!(at > 0.0)) return poses.front();
    // With steps of 20000 microseconds the samples lie 0.1 s apart, so 0.25 s gives at = 1.5:
    // halfway between poses 1 and 2, which were taken at 0.2 s and 0.3 s.
    const size_t i = static_cast<size_t>(at);
    // The last pose has no successor to blend towards.
    if (i + 1 >= poses.size()) return poses.back();
    const float t = static_cast<float>(at - static_cast<double>(i));
    return PoseSample{Vector3::Lerp(poses[i].position, poses[i + 1].position, t),
                      Quaternion::Slerp(poses[i].rotation, poses[i + 1].rotation, t)};
}

bool WriteRunRecord(const std::string& file, const RunRecord& record, std::string& error) {
    return WriteWholeFile(file, record.Encode(), error);
}

std::optional<RunRecord> ReadRunRecord(const std::string& file, std::string& error) {
    // An hour of steps at their largest, and its poses: anything bigger is not ours.
    constexpr size_t kMaxBytes = 64 + RunRecord::kMaxSteps * 19 + (RunRecord::kMaxSteps / RunRecord::kPoseInterval + 1) * 28;
    // In the limit, 19 is the largest step: a flag byte, three floats and six gearbox bytes. 28 is
    // the seven floats of a pose, and 64 leaves room for the 38-byte header.
    const std::optional<std::string> bytes = ReadBoundedFile(file, kMaxBytes, error);
    if (!bytes) return std::nullopt;
    std::optional<RunRecord> record = RunRecord::Decode(*bytes, error);
    // Decode knows only the bytes, so the file's name is put in front of its reason here.
    if (!record) error = file + ": " + error;
    return record;
}
