#include <gtest/gtest.h>

#include "game/models/VehicleMeshes.h"
#include "game/models/VehicleModel.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/MeshFilter.h"
#include "tests/race_vehicle/HandlingRig.h"

using namespace platform;

// Every car and bike template wears the model its shape generates, and its physics stands where the model
// does: the collider round the body, the wheel colliders on the drawn wheels, with their radius.
class VehicleModelFit : public testing::TestWithParam<std::string> {};

TEST_P(VehicleModelFit, CollidersWheelsAndLightsSitOnTheGeneratedModel) {
    HandlingRig rig;
    ASSERT_TRUE(rig.Load(GetParam()));
    const auto* model = rig.car->GetComponent<VehicleModel>();
    ASSERT_TRUE(model);
    const VehicleShape* shape = model->Shape();
    ASSERT_TRUE(shape) << model->style();

    const auto* box = rig.car->GetComponent<BoxCollider>();
    const Bounds core = VehicleMeshes::BodyCore(*shape);
    EXPECT_NEAR(core.size().z, box->size.z, 1e-4f);
    EXPECT_NEAR(core.size().x, box->size.x, 1e-4f);
    EXPECT_NEAR(core.center.y, box->center.y, 1e-4f);

    const MeshFilter* body = model->body.get();
    ASSERT_TRUE(body && body->sharedMesh);
    EXPECT_GT(body->sharedMesh->vertexCount(), 200);
    // A bike's collider reaches over its wheels, which are not part of the body mesh.
    if (!shape->bike) {
        EXPECT_NEAR(core.size().z, body->sharedMesh->bounds().size().z, 0.03f);
    }

    const std::vector<Vector3> centres = shape->WheelCentres();
    ASSERT_EQ(rig.car->wheels.size(), centres.size());
    for (size_t i = 0; i < centres.size(); ++i) {
        const WheelComponent& wheel = rig.car->wheels[i];
        EXPECT_FLOAT_EQ(shape->wheelRadius, wheel.collider->radius) << "wheel " << i;
        EXPECT_NEAR(centres[i].x, wheel.startPos.x, 1e-3f) << "wheel " << i;
        EXPECT_NEAR(centres[i].z, wheel.startPos.z, 1e-3f) << "wheel " << i;
        EXPECT_TRUE(wheel.wheel->GetComponent<MeshFilter>()->sharedMesh) << "wheel " << i;
    }
    const std::vector<Vector3> tails = shape->TailLights();
    ASSERT_EQ(model->brakeLights.size(), tails.size());
    for (size_t i = 0; i < tails.size(); ++i) {
        EXPECT_EQ(tails[i], model->brakeLights[i]->transform()->localPosition());
        EXPECT_TRUE(model->brakeLights[i]->transform()->Find("Glow"));
    }
}

INSTANTIATE_TEST_SUITE_P(CarTemplates, VehicleModelFit, testing::ValuesIn(CarTemplates()));
INSTANTIATE_TEST_SUITE_P(BikeTemplates, VehicleModelFit, testing::ValuesIn(BikeTemplates()));
