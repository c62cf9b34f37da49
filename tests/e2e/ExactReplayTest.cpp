#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <string>

#include "game/flow/RaceClock.h"
#include "game/keys/SceneNumbering.h"
#include "game/replay/RunRecorder.h"
#include "game/replay/RunSession.h"
#include "game/track/LevelRoad.h"
#include "tests/e2e/LevelPlayer.h"
#include "tests/support/Sanitized.h"

using namespace platform;

namespace {

struct ReplayCase {
    int level;
    int car;
};

void PrintTo(const ReplayCase& c, std::ostream* os) { *os << "level " << c.level << ", car " << c.car; }

bool SameBits(Vector3 a, Vector3 b) {
    return std::bit_cast<uint32_t>(a.x) == std::bit_cast<uint32_t>(b.x) && std::bit_cast<uint32_t>(a.y) == std::bit_cast<uint32_t>(b.y) &&
           std::bit_cast<uint32_t>(a.z) == std::bit_cast<uint32_t>(b.z);
}

class ExactReplay : public LevelPlayer, public ::testing::WithParamInterface<ReplayCase> {
protected:
    void TearDown() override {
        RunSession::Replay(std::nullopt);
        LevelPlayer::TearDown();
    }
};

// The autopilot drives a level through the on-screen controls, 50 frames a second, and its run is
// kept; the run, written out and read back, is replayed at 60 frames a second with nobody at the
// controls: it finishes in the same physics step with the car at the same place, to the bit.
TEST_P(ExactReplay, EndsAtTheRecordedFinishStepAndPositionToTheBit) {
    const ReplayCase c = GetParam();
    PlayerPrefs::SetInt(ProgressKeys::PurchasedVehicle(c.car), 1);
    Progress::ChooseCar(c.car);
    const std::string level = SceneNumbering::LevelName(c.level);
    ASSERT_TRUE(runner_.scenes().LoadSceneImmediately(level));
    runner_.Step(2);
    const float limit = RaceTimeLimit(LevelRoad::Of(runner_.scene()).length);
    const AutopilotRun run = RunTheAutopilot(limit);
    ASSERT_TRUE(run.ended && !run.hazardHit) << level << ": the recorded run did not finish";
    const RunRecord recorded = runner_.scene().FindObjectOfType<RunRecorder>()->record();
    ASSERT_EQ(recorded.finishSteps, static_cast<uint32_t>(runner_.scene().FindObjectOfType<RaceClock>()->steps()));
    EXPECT_EQ(recorded.inputs.size(), recorded.finishSteps) << "one input a step up to the finish";
    EXPECT_TRUE(SameBits(recorded.endPosition, Car()->transform()->position()));
    EXPECT_EQ(recorded.vehicleIndex, c.car);

    std::string error;
    std::optional<RunRecord> fromBytes = RunRecord::Decode(recorded.Encode(), error);
    ASSERT_TRUE(fromBytes) << error;
    RunSession::Replay(std::move(fromBytes));
    runner_.SetFrameSeconds(1.0f / 60.0f);
    ASSERT_TRUE(runner_.scenes().LoadSceneImmediately(level));
    runner_.Step(2);
    EXPECT_FALSE(runner_.scene().FindObjectOfType<Autopilot>()->engaged) << "nobody drives but the record";
    ASSERT_TRUE(runner_.RunUntil([&] { return !FinishArmed() || Shown("Game Over Panel"); }, limit)) << "the replay never finished";
    EXPECT_FALSE(Shown("Game Over Panel"));
    const RaceClock& clock = *runner_.scene().FindObjectOfType<RaceClock>();
    EXPECT_EQ(static_cast<uint32_t>(clock.steps()), recorded.finishSteps);
    const Vector3 at = Car()->transform()->position();
    EXPECT_TRUE(SameBits(at, recorded.endPosition)) << "replayed " << at.x << " " << at.y << " " << at.z << ", recorded "
                                                    << recorded.endPosition.x << " " << recorded.endPosition.y << " "
                                                    << recorded.endPosition.z;
    std::printf("[ replay ] %s, car %d: %u steps, %zu bytes of record\n", level.c_str(), c.car, recorded.finishSteps,
                recorded.Encode().size());
}

// Three levels of three worlds with two cars in the optimised build; one of them in the sanitizer
// build, where a drive costs ten times as much.
#ifdef CURVED_SANITIZED
const auto kCases = ::testing::Values(ReplayCase{8, 1});
#else
const auto kCases = ::testing::Values(ReplayCase{1, 0}, ReplayCase{1, 1}, ReplayCase{8, 0}, ReplayCase{8, 1}, ReplayCase{17, 0},
                                      ReplayCase{17, 1});
#endif
INSTANTIATE_TEST_SUITE_P(Levels, ExactReplay, kCases,
                         [](const auto& info) { return "Level" + std::to_string(info.param.level) + "Car" + std::to_string(info.param.car); });

}  // namespace
