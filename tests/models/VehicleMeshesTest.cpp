/*
 * Checks the generated vehicle meshes against the shape table they are built from. The
 * parameterized cases take a style name, look up its shape, build body, wheel or rider, and
 * compare closedness, part volumes, bounds and vertex counts with the shape's measurements and
 * with the collider box from BodyCore. Bikes take their own branches, because their wheels rather
 * than their body form the ends of the model. Two plain tests at the end check the table itself:
 * how an unknown style is answered, and that styles differ in length or roof.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "MeshChecks.h"
#include "game/models/VehicleMeshes.h"
#include "game/models/VehicleShape.h"
#include "platform/app/HeadlessRunner.h"

using namespace platform;

// The parameter is a style name. shape() dereferences the lookup's result directly, so a suite may
// only be instantiated with styles that FindVehicleShape knows; for others it returns null.
class VehicleMeshesTest : public testing::TestWithParam<std::string> {
protected:
    // GoogleTest builds a fresh fixture for each case, so each one gets its own runner, alive
    // before the test body starts.
    HeadlessRunner runner;
    const VehicleShape& shape() const { return *FindVehicleShape(GetParam()); }
};

TEST_P(VehicleMeshesTest, TheBodyIsClosedAndEveryPartLooksOutward) {
    const MeshPtr body = VehicleMeshes::Body(shape(), Color(0.8f, 0.1f, 0.1f), Color::white());
    EXPECT_EQ(0, UnmatchedEdges(*body));
    const std::vector<double> volumes = PartVolumes(*body);
    // Asserted rather than expected: the loop below would pass without checking anything on an
    // empty list.
    ASSERT_GE(volumes.size(), 5u);  // shell, lights and trim at least
    for (double volume : volumes) EXPECT_GT(volume, 0.0);
}

TEST_P(VehicleMeshesTest, TheWheelIsClosedLooksOutwardAndHasTheShapesSize) {
    const MeshPtr wheel = VehicleMeshes::Wheel(shape());
    EXPECT_EQ(0, UnmatchedEdges(*wheel));
    for (double volume : PartVolumes(*wheel)) EXPECT_GT(volume, 0.0);
    // The wheel's axle runs along x, so y and z both measure the diameter and x the width. With a
    // radius of 0.35 the diameter may differ from 0.7 by about 0.025.
    const Vector3 size = wheel->bounds().size();
    // The tread reaches the rolling radius; between the loft's samples it sags a little inside it.
    EXPECT_NEAR(2.0f * shape().wheelRadius, size.y, 0.07f * shape().wheelRadius);
    EXPECT_NEAR(2.0f * shape().wheelRadius, size.z, 0.07f * shape().wheelRadius);
    EXPECT_NEAR(shape().wheelWidth, size.x, 1e-3f);
    EXPECT_NEAR(0.0f, wheel->bounds().center.x, 1e-3f);
}

TEST_P(VehicleMeshesTest, TheModelFillsItsColliderAcrossAndAlongAndSitsOnItsFloor) {
    const MeshPtr body = VehicleMeshes::Body(shape(), Color::white(), Color::white());
    const Bounds core = VehicleMeshes::BodyCore(shape());
    // A copy, since the bike branch grows it.
    Bounds mesh = body->bounds();
    if (shape().bike) {
        // A bike's wheels are its ends: measure the whole model.
        const Bounds wheel = VehicleMeshes::Wheel(shape())->bounds();
        // Wheel bounds are relative to the wheel's own origin, so each centre shifts them into
        // place. Adding two opposite corners is enough to take in an axis-aligned box.
        for (const Vector3& centre : shape().WheelCentres()) {
            mesh.Encapsulate(centre + wheel.min());
            mesh.Encapsulate(centre + wheel.max());
        }
    }
    EXPECT_NEAR(core.min().z, mesh.min().z, 0.03f);
    EXPECT_NEAR(core.max().z, mesh.max().z, 0.03f);
    if (shape().bike) {
        // The frame's underside; only the tyres reach below it.
        EXPECT_NEAR(core.min().y, shape().bottom, 1e-4f);
        EXPECT_LT(mesh.min().y, core.min().y - 0.3f);
    } else {
        EXPECT_NEAR(core.min().y, mesh.min().y, 0.03f);
    }
    if (shape().bike) {
        // The handlebar reaches out past the narrow body.
        EXPECT_LE(core.size().x, mesh.size().x);
    } else {
        EXPECT_NEAR(core.min().x, mesh.min().x, 0.03f);
        EXPECT_NEAR(core.max().x, mesh.max().x, 0.03f);
        // BodyCore leaves the cabin out, so on a car the mesh must rise clearly above it; its top
        // is therefore not compared for equality.
        EXPECT_GT(mesh.max().y, core.max().y + 0.3f);  // the cabin stands above the collider's top
    }
}

TEST_P(VehicleMeshesTest, BodyAndWheelsStayInsideThePhoneBudget) {
    // One wheel mesh is counted once per wheel centre: with four wheels of 1000 vertices, the body
    // would have to stay below 4000.
    const int wheels = static_cast<int>(shape().WheelCentres().size());
    const int total = VehicleMeshes::Body(shape(), Color::white(), Color::white())->vertexCount() +
                      wheels * VehicleMeshes::Wheel(shape())->vertexCount();
    EXPECT_LT(total, 8000);
}

TEST_P(VehicleMeshesTest, WheelsStandUnderTheBodyAndLightsOnItsEnds) {
    const Bounds core = VehicleMeshes::BodyCore(shape());
    for (const Vector3& wheel : shape().WheelCentres()) {
        // The absolute value covers left and right wheels alike; half the width more gives the
        // outer side of the tyre, which may stand out by at most 2 cm.
        EXPECT_LE(std::abs(wheel.x) + shape().wheelWidth / 2, core.max().x + 0.02f);
        EXPECT_LT(wheel.y - shape().wheelRadius, core.min().y);  // the tyres reach below the body
        if (shape().bike) continue;  // a bike's wheels are its ends
        EXPECT_LT(std::abs(wheel.z) + shape().wheelRadius, core.max().z);
    }
    if (shape().bike) return;  // a bike's lights sit on its fork and tail, inside its wheels' reach
    for (const Vector3& light : shape().HeadLights()) EXPECT_NEAR(core.max().z, light.z, 0.12f);
    for (const Vector3& light : shape().TailLights()) EXPECT_NEAR(core.min().z, light.z, 0.12f);
}

// Shares the fixture but is a suite of its own, so the tests of the base suite don't run again for
// it. It is instantiated with bikes only, as the rider test reads two wheel centres by index.
class BikeRiderTest : public VehicleMeshesTest {};

TEST_P(BikeRiderTest, SitsOnItsSeatWithinItsLengthAndTheBudget) {
    const MeshPtr rider = VehicleMeshes::Rider(shape(), Color(0.2f, 0.2f, 0.3f), Color::white());
    EXPECT_EQ(0, UnmatchedEdges(*rider));
    for (double volume : PartVolumes(*rider)) EXPECT_GT(volume, 0.0);
    const Bounds b = rider->bounds();
    EXPECT_NEAR(b.min().y, shape().bottom, 0.05f) << "feet on the pegs";
    EXPECT_GT(b.max().y, shape().deck + 0.6f) << "sitting up above the seat";
    // This relies on the order of WheelCentres: the front wheel first, the rear wheel second.
    EXPECT_LT(b.max().z, shape().WheelCentres()[0].z) << "behind the front axle";
    EXPECT_GT(b.min().z, shape().WheelCentres()[1].z) << "ahead of the rear axle";
    const int wheels = static_cast<int>(shape().WheelCentres().size());
    // The rider has to fit in the same 8000 vertices as the bike and its wheels, not in an
    // allowance of its own.
    const int total = VehicleMeshes::Body(shape(), Color::white(), Color::white())->vertexCount() +
                      wheels * VehicleMeshes::Wheel(shape())->vertexCount() + rider->vertexCount();
    EXPECT_LT(total, 8000);
}

INSTANTIATE_TEST_SUITE_P(Styles, VehicleMeshesTest, testing::ValuesIn(VehicleStyles()));
INSTANTIATE_TEST_SUITE_P(Bikes, BikeRiderTest, testing::Values("streetbike", "dirtbike"));

TEST(VehicleShapes, AnUnknownStyleIsNoShape) {
    EXPECT_EQ(nullptr, FindVehicleShape("tank"));
    EXPECT_NE(nullptr, FindVehicleShape("pickup"));
}

TEST(VehicleShapes, NoTwoCarsShareAStance) {
    std::vector<std::pair<float, float>> stances;
    for (const std::string& style : VehicleStyles()) {
        const VehicleShape& s = *FindVehicleShape(style);
        stances.emplace_back(s.length, s.roof);
    }
    // Sorting brings equal pairs next to each other, so adjacent_find reaches the end only if no
    // pair occurs twice. Two styles may share a length or a roof height, but not both.
    std::sort(stances.begin(), stances.end());
    EXPECT_EQ(stances.end(), std::adjacent_find(stances.begin(), stances.end()));
}
