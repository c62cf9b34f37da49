#include <gtest/gtest.h>

#include <string>

#include "game/race/AutoUpright.h"
#include "platform/math/Quaternion.h"
#include "tests/race_vehicle/TestTrack.h"
#include "tests/support/ContactRecorder.h"
#include "tests/support/TestTypes.h"

using namespace platform;

namespace {

// A car's controller sets its body's centre of mass every physics step; the body must keep its
// contacts through that, so that a lasting touch reports one begin and then a stay every step.
struct CarContactCase {
    const char* name;
    const char* touched;
    // Puts the car, at rest, against what it will touch.
    void (*place)(TestTrack& track, VehicleControl& car);
};

void OnItsRoof(TestTrack& track, VehicleControl& car) {
    // Turned over, its wheels in the air; the roof (0.4 above the origin) 5 mm above the ground.
    car.GetComponent<AutoUpright>()->SetEnabled(false);
    track.Place(&car, Vector3(-20.0f, 0.405f, 60.0f), Quaternion::Euler(Vector3(0.0f, 0.0f, 180.0f)));
}

void PressedAgainstTheWall(TestTrack& track, VehicleControl& car) {
    // Facing the north wall (its face at z 239.5) with the nose (2.1 ahead of the origin) 5 cm
    // from it, throttle held down.
    track.Place(&car, Vector3(0.0f, 0.6f, 239.5f - 2.1f - 0.05f), Quaternion::identity());
    car.demands.accelFwd = 1.0f;
}

class CarContact : public ::testing::TestWithParam<CarContactCase> {};

TEST_P(CarContact, OneBeginThenAStayEveryStep) {
    RegisterTestTypes<ContactRecorder>();
    TestTrack track;
    ASSERT_TRUE(track.Load());
    track.runner.RunFor(1.5f);  // both cars settled on their springs
    VehicleControl& car = *track.player;
    GetParam().place(track, car);
    auto* log = car.gameObject()->AddComponent<ContactRecorder>();
    constexpr int kSteps = 100;
    // Until the first touch, then 100 steps of touching.
    ASSERT_TRUE(track.runner.RunUntil([&] { return !log->entries.empty(); }, 2.0f)) << "it touches";
    track.runner.Step(kSteps - 1);

    int begins = 0;
    int stays = 0;
    for (const ContactRecorder::Entry& entry : log->entries) {
        ASSERT_TRUE(entry.collision.gameObject);
        EXPECT_EQ(entry.collision.gameObject->name, GetParam().touched) << entry.kind;
        (entry.kind == "enter" ? begins : stays) += 1;
    }
    EXPECT_EQ(log->entries.front().kind, "enter");
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(stays, kSteps - 1);
}

INSTANTIATE_TEST_SUITE_P(Cars, CarContact,
                         ::testing::Values(CarContactCase{"RestingOnItsRoof", "Ground", OnItsRoof},
                                           CarContactCase{"PressedAgainstAWall", "WallNorth", PressedAgainstTheWall}),
                         [](const ::testing::TestParamInfo<CarContactCase>& info) { return info.param.name; });

}  // namespace
