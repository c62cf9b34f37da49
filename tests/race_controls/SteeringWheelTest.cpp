/*
 * Turns the steering wheel by feeding it pointer events placed on a circle around its centre, then
 * checks its rotation, the shared axis and the spin back to zero. The wheel and its spin-back
 * component refer to each other: releasing the wheel enables the component, and a new grab or
 * reaching zero disables it. The car test skips the wheel and sets the axis directly. The axis is
 * static, so tests reset it to stay independent.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/race/CarExample.h"
#include "game/race/SteeringWheel.h"
#include "game/race/SteeringWheelRotateBack.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

using namespace platform;

namespace {

const Vector2 kCenter{300.0f, 200.0f};

/// A point on a circle around the wheel, `degrees` clockwise from straight up.
Vector2 Around(float degrees) {
    // Sine goes to x and cosine to y, so that zero points up and angles grow clockwise: 90 degrees
    // gives (400, 200).
    const float radians = degrees * 3.14159265f / 180.0f;
    return {kCenter.x + 100.0f * std::sin(radians), kCenter.y + 100.0f * std::cos(radians)};
}

PointerEventData At(Vector2 position) { return {0, position, {}, position, nullptr}; }

class Wheel : public ::testing::Test {
protected:
    void SetUp() override {
        SteeringWheel::axis = 0.0f;
        GameObject* image = GameObject::Create("WheelImage");
        image->transform()->SetPosition({kCenter.x, kCenter.y, 0.0f});
        back = image->AddComponent<SteeringWheelRotateBack>();
        wheel = image->AddComponent<SteeringWheel>();
        wheel->steeringWheel = image;
        wheel->backToZeroDegreeRotation = back;
        back->steeringWheel = wheel;
        // The spin back starts disabled, so stepping frames does not move the wheel until a
        // release turns it on.
        back->SetEnabled(false);
        runner.Step();
    }
    /// Grabs at `from` and drags clockwise in steps of `step` degrees to `to`.
    void Turn(float from, float to, float step = 10.0f) {
        wheel->OnPointerDown(At(Around(from)));
        const float direction = to > from ? 1.0f : -1.0f;
        // The small tolerance keeps rounding in the repeated additions from dropping the last
        // move. Turn(0, 90) makes nine moves, at 10 to 90; when `to` is below `from`, the
        // direction flips and the same loop runs anticlockwise.
        for (float a = from + step * direction; direction * (to - a) >= -1e-3f; a += step * direction) wheel->RotateWheel(At(Around(a)));
    }
    HeadlessRunner runner{{}, 0.02f};
    SteeringWheel* wheel = nullptr;
    SteeringWheelRotateBack* back = nullptr;
};

TEST_F(Wheel, QuarterTurnClockwiseGivesNinetyAndAxisFortyFive) {
    Turn(0.0f, 90.0f);
    EXPECT_NEAR(wheel->rotation, 90.0f, 1e-3f);
    EXPECT_NEAR(SteeringWheel::axis, 45.0f, 1e-3f);
    // An angle of -90 is read back as 270.
    EXPECT_NEAR(wheel->transform()->eulerAngles().z, 270.0f, 1e-2f);  // displayed at -rotation
}

TEST_F(Wheel, CrossingTheTopOfTheWheelAddsOnlyTheRealMovement) {
    // From 30 degrees left of the top to 30 right: the finger angle jumps by a full turn in between.
    Turn(-30.0f, 30.0f, 7.5f);
    EXPECT_NEAR(wheel->rotation, 60.0f, 1e-3f);
    // A new grab keeps the rotation already reached, so 50 degrees the other way leaves 60 - 50 =
    // 10.
    Turn(30.0f, -20.0f, 5.0f);
    EXPECT_NEAR(wheel->rotation, 10.0f, 1e-3f);
}

TEST_F(Wheel, TurnStopsAtTheLockEachWay) {
    Turn(0.0f, 450.0f);
    EXPECT_EQ(wheel->rotation, 360.0f);
    EXPECT_EQ(SteeringWheel::axis, 180.0f);
    // From the lock at 360, going back 900 degrees would reach -540, so the opposite lock holds it
    // at -360.
    Turn(0.0f, -900.0f);
    EXPECT_EQ(wheel->rotation, -360.0f);
    EXPECT_EQ(SteeringWheel::axis, -180.0f);
}

TEST_F(Wheel, SpinBackFromFullLockTakesExactlyPointSevenTwoSeconds) {
    Turn(0.0f, 450.0f);
    wheel->OnDragEnd();
    ASSERT_TRUE(back->enabled());
    // At 500 degrees per second a 0.02 s step takes off 10 degrees. After 18 steps 180 remain,
    // after 35 steps 10 remain, and the 36th lands on zero and disables the component.
    runner.Step(18);  // 0.36 s at 500 degrees per second
    EXPECT_NEAR(wheel->rotation, 180.0f, 1e-3f);
    EXPECT_NEAR(SteeringWheel::axis, 90.0f, 1e-3f);
    runner.Step(17);  // 0.70 s
    EXPECT_GT(wheel->rotation, 0.0f);
    EXPECT_TRUE(back->enabled());
    runner.Step();  // 0.72 s
    EXPECT_EQ(wheel->rotation, 0.0f);
    EXPECT_EQ(SteeringWheel::axis, 0.0f);
    EXPECT_FALSE(back->enabled());
}

TEST_F(Wheel, WithoutSpinBackTheWheelStaysWhereReleased) {
    wheel->spinBackToCenter = false;
    Turn(0.0f, 90.0f);
    wheel->OnDragEnd();
    // Sixty steps are 1.2 s, longer than the 0.72 s needed from full lock, so a spin back would
    // have finished by now.
    runner.Step(60);
    EXPECT_FALSE(back->enabled());
    EXPECT_NEAR(SteeringWheel::axis, 45.0f, 1e-3f);
}

TEST_F(Wheel, AGrabStopsTheSpinBackWhereItIs) {
    Turn(0.0f, 180.0f);
    wheel->OnDragEnd();
    runner.Step(5);  // 50 degrees back
    // The grab is at the top while the wheel stands at 180 - 50 = 130; grabbing alone must not
    // turn it to the finger.
    wheel->OnPointerDown(At(Around(0.0f)));
    runner.Step(5);
    EXPECT_FALSE(back->enabled());
    EXPECT_NEAR(wheel->rotation, 130.0f, 1e-3f);
}

TEST(CarExampleTest, DrivesTenUnitsPerSecondAndTurnsByTheAxisEachStep) {
    struct Case {
        float axis;
        float headingAfterOneSecond;
    };
    for (const Case c : {Case{0.0f, 0.0f}, Case{2.0f, 100.0f}, Case{-2.0f, -100.0f}}) {
        HeadlessRunner runner{{}, 0.02f};  // one physics step per frame, 50 per second
        SteeringWheel::axis = c.axis;
        auto* car = GameObject::Create("Car")->AddComponent<CarExample>();
        // Fifty steps at axis 2 add up to 100 degrees.
        runner.RunFor(1.0f);
        EXPECT_NEAR(car->heading(), c.headingAfterOneSecond, 1e-3f) << c.axis;
        // Distance along z is checked only for the straight run, since a turning car does not stay
        // on that axis.
        if (c.axis == 0.0f) {
            EXPECT_NEAR(car->transform()->position().z, 10.0f, 1e-3f);
        }
        EXPECT_NEAR(car->transform()->position().y, 0.0f, 1e-6f);
    }
    SteeringWheel::axis = 0.0f;
}

}  // namespace
