/*
 * Checks the two contacts that surround a finish: a hazard that ends the run and a trigger that
 * switches celebration effects on. BuildHazard extends the finish stage with a block standing
 * apart from the line, so a test chooses what is hit by where it drops the box. The order of hits
 * matters: a hazard hit first removes the finish, while a finish reached first makes later hazard
 * hits harmless. Tests set the shared ad flag back to zero between hits to see which one raised
 * it.
 */
#include <gtest/gtest.h>

#include "game/flow/Game_over_script.h"
#include "game/flow/WinCrackerScript.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "tests/flow/FinishStage.h"

using namespace platform;

namespace {

/// A finish line at the origin and a hazard block off to the side.
class GameOver : public FinishStage {
protected:
    void BuildHazard() {
        BuildFinish(9, 3);
        GameObject* block = GameObject::Create("Hazard");
        // The block covers x from 9 to 11 and the finish line from -3 to 3, so a box dropped on
        // one cannot touch the other.
        block->transform()->SetPosition({10, 0.5f, 0});
        block->AddComponent<BoxCollider>()->size = {2, 1, 2};
        hazard_ = block->AddComponent<Game_over_script>();
        hazard_->gameover_panel = Object("Game Over Panel", false);
        // The hazard deactivates this object on a game over, which is how it stops the finish from
        // starting.
        hazard_->Finish_cube = finish_->gameObject();
    }
    GameObject* DropOnHazard(const std::string& tag) { return Drop(tag, {10, 1.6f, 0}); }

    Ref<Game_over_script> hazard_;
};

struct HazardTagCase {
    // Kept apart from the tag because the untagged case has an empty string, which cannot serve as
    // a test name.
    const char* name;
    const char* tag;
    bool over;
};

class HazardTags : public GameOver, public ::testing::WithParamInterface<HazardTagCase> {};

// Panel, finish object and ad flag must move together: a vehicle changes all three, any other tag
// none.
TEST_P(HazardTags, OnlyTheVehicleEndsTheRun) {
    BuildHazard();
    runner_.Step();
    DropOnHazard(GetParam().tag);
    runner_.RunFor(1.0f);
    EXPECT_EQ(Active("Game Over Panel"), GetParam().over);
    EXPECT_EQ(finish_->gameObject()->activeSelf(), !GetParam().over);
    EXPECT_EQ(GoogleAdMobController::adcounter, GetParam().over ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Contacts, HazardTags,
                         ::testing::Values(HazardTagCase{"Vehicle", "Vehicle", true},
                                           HazardTagCase{"Untagged", "", false},
                                           HazardTagCase{"OtherTag", "Player", false},
                                           HazardTagCase{"WrongCase", "VEHICLE", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameOver, StaysArmedAndAsksForAnAdOnEveryHit) {
    BuildHazard();
    runner_.Step();
    GameObject* first = DropOnHazard("Vehicle");
    runner_.RunFor(1.0f);
    ASSERT_TRUE(Active("Game Over Panel"));
    // Clears the block. A box left lying there would reach up to about 2, and the next one,
    // starting with its underside at 1.1, would overlap it instead of landing on the hazard.
    GameObject::Destroy(first);
    EXPECT_EQ(GoogleAdMobController::adcounter, 1);

    // The ads controller consumed the flag meanwhile; a second hit asks again.
    GoogleAdMobController::adcounter = 0;
    GameObject* second = DropOnHazard("Vehicle");
    runner_.RunFor(1.0f);
    EXPECT_EQ(GoogleAdMobController::adcounter, 1);
    EXPECT_TRUE(Active("Game Over Panel"));
    EXPECT_FALSE(finish_->gameObject()->activeSelf());
    GameObject::Destroy(second);

    // Even with the panel closed and the finish put back by hand, a third hit repeats all three steps.
    GoogleAdMobController::adcounter = 0;
    // Both are undone by hand because the hazard would otherwise find them already in their final
    // state, and the checks below would prove nothing.
    objects_["Game Over Panel"]->SetActive(false);
    finish_->gameObject()->SetActive(true);
    DropOnHazard("Vehicle");
    runner_.RunFor(1.0f);
    EXPECT_EQ(GoogleAdMobController::adcounter, 1);
    EXPECT_TRUE(Active("Game Over Panel"));
    EXPECT_FALSE(finish_->gameObject()->activeSelf());
}

TEST_F(GameOver, TheFinishCannotStartAfterAGameOver) {
    BuildHazard();
    runner_.Step();
    DropOnHazard("Vehicle");
    runner_.RunFor(1.0f);
    GoogleAdMobController::adcounter = 0;
    Drop("Vehicle");
    // Longer than the whole celebration, whose last step is due 4.5 s after a contact, so a finish
    // that had started would have shown its camera and coin panel.
    runner_.RunFor(6.0f);
    EXPECT_TRUE(Active("Driving UI"));
    EXPECT_FALSE(Active("Finish Camera"));
    EXPECT_FALSE(Active("Coin Panel"));
    EXPECT_EQ(GoogleAdMobController::adcounter, 0);
}

// The other way round: once the vehicle has touched the finish, a hazard hit past the arch leaves
// the won run alone (no panel, the finish and its timeline stay, no second ad).
TEST_F(GameOver, AHazardAfterTheFinishEndsNothing) {
    BuildHazard();
    runner_.Step();
    Drop("Vehicle");
    runner_.RunFor(1.0f);
    ASSERT_TRUE(finish_->reached());
    // Touching the finish has already raised the flag to 1; clearing it makes a request from the
    // hazard visible.
    GoogleAdMobController::adcounter = 0;
    DropOnHazard("Vehicle");
    // Together with the second before it this makes 6 s, enough for the coin panel, due 4.5 s
    // after the finish was touched.
    runner_.RunFor(5.0f);
    EXPECT_FALSE(Active("Game Over Panel"));
    EXPECT_TRUE(finish_->gameObject()->activeSelf());
    EXPECT_TRUE(Active("Coin Panel")) << "the celebration went on";
    EXPECT_EQ(GoogleAdMobController::adcounter, 0);
}

TEST_F(GameOver, AnythingEnteringTheCelebrationTriggerSwitchesTheEffectsOn) {
    BuildFinish(2, 1);
    GameObject* volume = GameObject::Create("Celebration Trigger");
    volume->transform()->SetPosition({0, 0.5f, 20});
    auto* box = volume->AddComponent<BoxCollider>();
    // Centred at height 0.5 and z = 20, the volume reaches from -1 to 2 in height and from 19 to
    // 21 along z.
    box->size = {6, 3, 2};
    box->isTrigger = true;
    auto* cracker = volume->AddComponent<WinCrackerScript>();
    for (const char* name : {"Confetti Left", "Confetti Right", "Fireworks"}) cracker->WinCrackerParticle.push_back(Object(name, false));
    objects_["Fireworks"]->SetActive(true);  // one already on stays on
    runner_.Step();

    // A ball without any tag rolls in.
    GameObject* ball = GameObject::Create("Ball");
    // Placed inside the volume from the start, so the first physics steps are enough to report the
    // entry and 0.2 s suffices.
    ball->transform()->SetPosition({0, 0.6f, 20});
    ball->AddComponent<SphereCollider>()->radius = 0.3f;
    ball->AddComponent<Rigidbody>()->mass = 1.0f;
    runner_.RunFor(0.2f);
    for (const char* name : {"Confetti Left", "Confetti Right", "Fireworks"}) EXPECT_TRUE(Active(name)) << name;
}

TEST_F(GameOver, TheCelebrationTriggerIgnoresWhatStaysOutside) {
    BuildFinish(2, 1);
    GameObject* volume = GameObject::Create("Celebration Trigger");
    volume->transform()->SetPosition({0, 0.5f, 20});
    auto* box = volume->AddComponent<BoxCollider>();
    box->size = {6, 3, 2};
    box->isTrigger = true;
    volume->AddComponent<WinCrackerScript>()->WinCrackerParticle.push_back(Object("Confetti", false));
    runner_.Step();
    // Carries the vehicle tag but falls at z = 30, far beyond the volume's edge at 21, so position
    // alone decides here.
    Drop("Vehicle", {0, 1.6f, 30});
    runner_.RunFor(0.5f);
    EXPECT_FALSE(Active("Confetti"));
}

}  // namespace
