/*
 * Checks the byte form of a recorded run and the ghost played from its poses. A sample run goes
 * through Encode and Decode and must come back bit for bit, while damaged copies of the same bytes
 * must be refused with an error text. The size test pins down how little an unchanged step costs.
 * The ghost test needs no bytes: it builds poses by hand and asks for the position at given times.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>

#include "game/replay/RunRecord.h"

using namespace platform;

namespace {

// Plain == would call 0.0 and -0.0 equal, and so miss a lost sign; comparing the bits tells them
// apart.
bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

/// A run with every kind of step: held and changing controls, both buttons, gear changes, and a
/// negative zero (which the controller treats as it is, so a replay must too).
RunRecord SampleRun() {
    RunRecord run;
    run.levelNumber = 7;
    run.vehicleKind = 1;
    run.vehicleIndex = 1;
    run.finishSteps = 40;
    run.endPosition = {512.25f, 1.5f, -7.125f};
    for (int step = 0; step < 40; ++step) {
        StepInput input;
        input.accelFwd = step < 30 ? 1.0f : 0.0f;
        input.accelBack = step > 35 ? -0.75f : 0.0f;
        input.steerAmount = step == 12 ? -0.0f : std::sin(static_cast<float>(step) * 0.37f);
        input.brake = step >= 20 && step < 24;
        input.shift = step % 7 == 3;
        // Runs through -1, 0, 1 and 2, changing every ten steps together with shiftDelay, so both
        // are held for a stretch and then change in the same step.
        input.gear = step / 10 - 1;
        input.neutral = step < 5;
        input.shiftDelay = static_cast<float>(step / 10) * 1.02f;
        run.inputs.push_back(input);
    }
    // Eight poses are what 40 steps give at one pose every five steps.
    for (int i = 0; i < 8; ++i) {
        run.poses.push_back({{static_cast<float>(i) * 3.3f, 0.5f, 0.01f * static_cast<float>(i)},
                             Quaternion::AngleAxis(static_cast<float>(i) * 4.0f, Vector3::up())});
    }
    return run;
}

TEST(RunRecord, ReadsBackWhatItWroteToTheBit) {
    const RunRecord run = SampleRun();
    std::string error;
    const std::optional<RunRecord> read = RunRecord::Decode(run.Encode(), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->levelNumber, 7);
    EXPECT_EQ(read->vehicleKind, 1);
    EXPECT_EQ(read->vehicleIndex, 1);
    EXPECT_EQ(read->finishSteps, 40u);
    // SampleRun leaves this field alone, so 20000 is the record's default: steps of 20 ms.
    EXPECT_EQ(read->stepMicroseconds, 20000u);
    EXPECT_TRUE(SameBits(read->endPosition.z, -7.125f));
    ASSERT_EQ(read->inputs.size(), run.inputs.size());
    for (size_t i = 0; i < run.inputs.size(); ++i) {
        const StepInput& a = run.inputs[i];
        const StepInput& b = read->inputs[i];
        EXPECT_TRUE(SameBits(a.accelFwd, b.accelFwd) && SameBits(a.accelBack, b.accelBack) && SameBits(a.steerAmount, b.steerAmount) &&
                    a.brake == b.brake && a.shift == b.shift && a.gear == b.gear && a.neutral == b.neutral &&
                    SameBits(a.shiftDelay, b.shiftDelay))
            << "step " << i;
    }
    ASSERT_EQ(read->poses.size(), run.poses.size());
    for (size_t i = 0; i < run.poses.size(); ++i) {
        EXPECT_TRUE(SameBits(read->poses[i].position.x, run.poses[i].position.x) &&
                    SameBits(read->poses[i].rotation.y, run.poses[i].rotation.y))
            << "pose " << i;
    }
}

TEST(RunRecord, AHeldControlCostsOneByteAStep) {
    RunRecord run;
    run.inputs.assign(1000, StepInput{1.0f, 0.0f, 0.25f, false, false, 2, false, 3.0f});
    RunRecord still;
    // Measuring an empty record keeps the sum below right if the header's size changes. The
    // thousand steps add 15 + 999 = 1014 bytes to it.
    const size_t header = still.Encode().size();
    // The first step carries the values, every other one a flag byte that says nothing changed.
    EXPECT_EQ(run.Encode().size(), header + (1 + 4 + 4 + 6) + 999);
}

// The patched cases each spoil one field of a good record, so a refusal can be put down to that
// field. They write at fixed byte offsets, which must move along with any change to the header's
// layout.
TEST(RunRecord, RefusesWhatIsNotAWholeRecordOfThisVersion) {
    const std::string good = SampleRun().Encode();
    std::string otherVersion = good;
    otherVersion[4] = 2;
    std::string unknownKind = good;
    unknownKind[8] = 5;
    std::string infinite = good;
    const float inf = std::numeric_limits<float>::infinity();
    const uint32_t bits = std::bit_cast<uint32_t>(inf);
    // Lowest byte first, as the record stores it: infinity, 0x7F800000, goes in as 00 00 80 7F.
    for (int i = 0; i < 4; ++i) infinite[18 + i] = static_cast<char>((bits >> (8 * i)) & 0xFF);  // the end position's x
    // At ten poses a second an hour holds 36000, so a limit on length alone would let 30000
    // through; the refusal has to come from comparing the count with the bytes that are there.
    std::string hugeCounts = good;
    // The pose count: 30000 poses, within an hour's, yet far more than the bytes hold.
    hugeCounts[30] = static_cast<char>(30000 & 0xFF);
    hugeCounts[31] = static_cast<char>(30000 >> 8);
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"another file", "PK\x03\x04 not a run at all"},
        {"another version", otherVersion},
        {"no such vehicle kind", unknownKind},
        {"not finite", infinite},
        {"counts beyond its bytes", hugeCounts},
        {"trailing bytes", good + "x"},
    };
    for (const auto& c : cases) {
        // A fresh string for each case, so that a message left by an earlier one can't satisfy the
        // check that an error was given.
        std::string error;
        EXPECT_FALSE(RunRecord::Decode(c.bytes, error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
    // Cut short anywhere, it is refused.
    for (size_t length = 0; length < good.size(); ++length) {
        // The loop stops one byte short of the full length, which is the one that must decode.
        std::string error;
        EXPECT_FALSE(RunRecord::Decode(std::string_view(good).substr(0, length), error)) << "cut at " << length;
    }
}

TEST(RunRecord, TheGhostBlendsBetweenItsPosesAndWaitsAtBothEnds) {
    RunRecord run;
    run.poses = {{{0, 0, 0}, Quaternion::identity()}, {{10, 0, 0}, Quaternion::identity()}, {{10, 0, 20}, Quaternion::identity()}};
    // A pose every 5 steps of 20 ms: the first after 0.1 s, the second after 0.2 s, ...
    const struct {
        double seconds;
        Vector3 expected;
    } cases[] = {{0.0, {0, 0, 0}}, {0.1, {0, 0, 0}}, {0.15, {5, 0, 0}}, {0.2, {10, 0, 0}}, {0.275, {10, 0, 15}}, {9.0, {10, 0, 20}}};
    // 0.15 s is halfway from the first pose to the second, so x is 5; 0.275 s is three quarters of
    // the way from the second to the third, so z is 0.75 * 20 = 15. Times before the first pose or
    // after the last give that end pose unchanged.
    for (const auto& c : cases) {
        const PoseSample pose = *run.PoseAt(c.seconds);
        EXPECT_NEAR((pose.position - c.expected).magnitude(), 0.0f, 1e-4f) << c.seconds;
    }
    EXPECT_FALSE(RunRecord{}.PoseAt(1.0)) << "no poses, no ghost";
}

}  // namespace
