/*
 * Runs whole kart races and checks the laps, standings and results against a separate count kept
 * by the fixture. Load seeds the random numbers, builds a new runner and opens the race; Frame
 * then steps the game and adds each kart's movement along the path to an unwrapped total, from
 * which LapsDriven derives the laps. Frames have to go through Frame for that total to stay true,
 * since the wrap is only recognised when a kart moves less than half the path between two looks.
 * Tests that don't use the total step the runner directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/HeadlessRunner.h"
#include "platform/input/InputScript.h"
#include "platform/math/Random.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIScript.h"
#include "platform/scene/GameObject.h"
#include "splines/demos/KartRace.h"
#include "splines/demos/KartScript.h"
#include "splines/demos/WaypointMap.h"
#include "splines/former/SplineFormer.h"

using namespace platform;
using namespace Curvato::Demos::Scripts;

namespace {

// The shipped kart race, run headless at 60 frames a second from a fixed seed.
class KartRaceTest : public ::testing::Test {
protected:
    void Load(bool playerIsABot) {
        // Seeding comes before the scene is built, so that numbers drawn while it loads and starts
        // repeat as well.
        Random::Shared().InitState(20261225u);
        // The old runner is destroyed before the new one is constructed; assigning alone would
        // have both alive for a moment.
        runner_.reset();
        progress_.clear();
        runner_ = std::make_unique<HeadlessRunner>();
        ASSERT_TRUE(runner_->scenes().LoadBuildList());
        const BuildEntry* race = runner_->scenes().buildList().ByName("Kart Race");
        ASSERT_TRUE(race);
        ASSERT_TRUE(runner_->scenes().LoadSceneImmediately(race->index));
        runner_->Step();
        map_ = runner_->scene().FindObjectOfType<WaypointMap>();
        race_ = runner_->scene().FindObjectOfType<KartRace>();
        ASSERT_TRUE(map_ && race_);
        ASSERT_EQ(map_->Places().size(), 6u);
        length_ = map_->_splineFormer->WaypointsModule->PathLength();
        if (playerIsABot) player()->controlType = KartScript::ControlType::Bot;
        // A kart waiting behind the line starts with a negative total: on a path of 400, distance
        // 390 becomes -10. LapsDriven then gives floor(-10 / 400) + 1 = 0, and 1 once the kart has
        // crossed.
        for (const KartPlace& place : map_->Places()) progress_.push_back(Start(place.Data.PathDistance));
        last_.assign(map_->Places().size(), 0.0f);
        for (size_t i = 0; i < last_.size(); ++i) last_[i] = map_->Places()[i].Data.PathDistance;
    }

    ~KartRaceTest() override { InputScript::ClearAxis("Vertical"); }

    KartScript* player() { return map_->_player->GetComponent<KartScript>(); }

    // The grid stands just behind the line, at the far end of the path.
    float Start(float distance) const { return distance > length_ / 2 ? distance - length_ : distance; }

    // One frame, following every kart's distance along the path through the wrap at the line.
    void Frame() {
        runner_->Step();
        for (size_t i = 0; i < last_.size(); ++i) {
            const float now = map_->Places()[i].Data.PathDistance;
            float step = now - last_[i];
            // Crossing the line backwards, say from 3 to 398 on a path of 400, gives a raw step of
            // 395, which becomes -5. Crossing forwards from 398 to 3 gives -395, which becomes 5.
            if (step > length_ / 2) step -= length_;
            if (step < -length_ / 2) step += length_;
            progress_[i] += step;
            last_[i] = now;
        }
    }

    // Crossings of the line driven so far: the first starts lap 1.
    int LapsDriven(size_t i) const { return static_cast<int>(std::floor(progress_[i] / length_)) + 1; }

    std::unique_ptr<HeadlessRunner> runner_;
    // Both pointers are borrowed from the loaded scene, and Load looks them up again for each new
    // runner.
    WaypointMap* map_ = nullptr;
    KartRace* race_ = nullptr;
    float length_ = 0.0f;
    // Distance driven relative to the line, in the same order as the map's Places; it grows past
    // the path length and falls when a kart reverses.
    std::vector<float> progress_;
    // The distance along the path at the previous look, still wrapped, from which Frame takes the
    // next step.
    std::vector<float> last_;
};

TEST_F(KartRaceTest, SixKartsRaceThreeLapsAndEveryBotFinishes) {
    Load(true);
    const double timeLimit = 900.0;  // seconds of race time; a lap takes well under two minutes
    int checkpoints = 0;
    while (race_->FinishingOrder().size() < 6 && runner_->engine().clock().time < timeLimit) {
        // Copied ahead of the frame because the standings read below describe the positions before
        // it.
        std::vector<float> before = progress_;
        Frame();
        // At 60 frames a second this checks every 5 s of race time, so more than 20 checkpoints
        // means a race of over 100 s.
        if (runner_->engine().clock().frameCount % 300 != 0) continue;
        ++checkpoints;
        for (size_t i = 0; i < progress_.size(); ++i) {
            ASSERT_EQ(map_->Places()[i].Laps, LapsDriven(i)) << "kart " << i << " at " << runner_->engine().clock().time << " s";
        }
        // The standings rank the karts by how far they have driven, as of the frame before.
        const std::vector<size_t>& standings = map_->Standings();
        for (size_t k = 0; k + 1 < standings.size(); ++k) {
            EXPECT_GE(before[standings[k]], before[standings[k + 1]] - 1e-3f)
                << "places " << k + 1 << " and " << k + 2 << " at " << runner_->engine().clock().time << " s";
        }
    }
    ASSERT_EQ(race_->FinishingOrder().size(), 6u) << "every kart finishes within " << timeLimit << " s";
    EXPECT_GT(checkpoints, 20);
    EXPECT_TRUE(race_->playerFinished());
    // The first crossing already counts as lap 1, so three full laps end with the counter at 4.
    for (size_t i = 0; i < 6; ++i) EXPECT_GE(map_->Places()[i].Laps, 4);
    // Whoever finished drove three full laps from the grid.
    for (size_t i = 0; i < 6; ++i) EXPECT_GE(progress_[i], 3 * length_);

    // The results panel lists all six, and its Restart button starts the race again.
    GameObject* panel = runner_->scene().Find("Finish Panel");
    ASSERT_TRUE(panel && panel->activeInHierarchy());
    const std::string results = runner_->scene().Find("Results")->GetComponent<Text>()->text;
    // Five line breaks separate six lines, with none after the last.
    EXPECT_EQ(std::count(results.begin(), results.end(), '\n'), 5) << results;
    EXPECT_TRUE(results.starts_with("1.  ")) << results;
    runner_->Step(2);
    ASSERT_TRUE(UIScript::Click("Restart"));
    ASSERT_TRUE(runner_->RunUntil([&] { return runner_->scene().FindObjectOfType<KartRace>() != race_; }, 2.0f));
    runner_->Step();
    // The restarted scene has its own map, so it is looked up again; map_ still refers to the one
    // before.
    auto* fresh = runner_->scene().FindObjectOfType<WaypointMap>();
    for (const KartPlace& place : fresh->Places()) EXPECT_EQ(place.Laps, 0);
    KartRace* again = runner_->scene().FindObjectOfType<KartRace>();
    ASSERT_TRUE(again && again->_finishPanel);
    EXPECT_FALSE(again->_finishPanel->activeSelf()) << "the results wait for the new finish";
}

TEST_F(KartRaceTest, TheSameSeedRunsTheSameRace) {
    std::vector<Vector3> first;
    for (int run = 0; run < 2; ++run) {
        Load(true);
        runner_->RunFor(60.0f);
        std::vector<Vector3> positions;
        for (const KartPlace& place : map_->Places()) positions.push_back(place.KartTransform->position());
        if (run == 0) {
            first = positions;
        } else {
            // The positions are compared with no tolerance, so a random draw outside the seeded
            // generator or a dependence on real time that moved a kart would show here.
            EXPECT_EQ(positions, first);
        }
    }
}

TEST_F(KartRaceTest, ThePlayerDrivingBackOverTheLineLosesTheLap) {
    Load(false);
    const size_t you = 0;
    // The test reads the kart at index 0, so it first makes sure that this one is the player's.
    ASSERT_EQ(map_->Places()[you].KartTransform->gameObject(), map_->_player.get());
    InputScript::SetAxis("Vertical", 1.0f);
    for (int i = 0; i < 600 && map_->Places()[you].Laps < 1; ++i) Frame();
    ASSERT_EQ(map_->Places()[you].Laps, 1) << "gas took the player over the line";
    // One more second past the line shows that the lap is counted once and not again on each
    // frame.
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(map_->Places()[you].Laps, 1);
    InputScript::SetAxis("Vertical", -1.0f);
    // Up to 15 s of reversing, more than the 10 s allowed forwards, as the kart must first lose
    // its forward speed.
    for (int i = 0; i < 900 && map_->Places()[you].Laps > 0; ++i) Frame();
    EXPECT_EQ(map_->Places()[you].Laps, 0) << "reversing back over the line takes the lap away";
    EXPECT_EQ(LapsDriven(you), 0);
    EXPECT_TRUE(map_->_text->text.starts_with("Lap: 0\n"));
}

}  // namespace
