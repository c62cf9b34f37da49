#include <gtest/gtest.h>

#include <functional>

#include "game/models/VehicleMeshes.h"
#include "game/models/VehicleModel.h"
#include "platform/json/JsonFile.h"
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

namespace {

nlohmann::json ContentFile(const std::string& path) {
    return platform::ReadJsonFile(std::string(CURVED_CONTENT_DIR) + "/" + path, path);
}

/// The look (style, paint, accent) a car template's VehicleModel ends up with: car0's own fields,
/// then the overrides of a template built on it.
nlohmann::json LookOf(const std::string& carTemplate) {
    const nlohmann::json object = ContentFile(carTemplate)["object"];
    nlohmann::json look = object.contains("template") ? LookOf(object["template"].get<std::string>()) : nlohmann::json::object();
    for (const char* list : {"components", "overrides"}) {
        for (const nlohmann::json& entry : object.value(list, nlohmann::json::array())) {
            if (entry.value("type", "") != "VehicleModel" || entry.contains("path")) continue;
            for (const char* key : {"style", "paint", "accent"}) {
                if (entry["fields"].contains(key)) look[key] = entry["fields"][key];
            }
        }
    }
    return look;
}

/// The look given to the first display copy under the object `id` of a scene or template tree
/// (anywhere in it for an empty `id`).
nlohmann::json DisplayLookUnder(const nlohmann::json& tree, const std::string& id) {
    std::function<nlohmann::json(const nlohmann::json&, bool)> visit = [&](const nlohmann::json& object, bool inside) {
        inside = inside || object.value("id", "") == id;
        if (inside && object.value("template", "").find("templates/cars/display/") == 0) {
            return object["overrides"][0]["fields"];
        }
        for (const nlohmann::json& child : object.value("children", nlohmann::json::array())) {
            nlohmann::json found = visit(child, inside);
            if (!found.is_null()) return found;
        }
        return nlohmann::json();
    };
    for (const nlohmann::json& object : tree) {
        nlohmann::json found = visit(object, false);
        if (!found.is_null()) return found;
    }
    return nlohmann::json();
}

}  // namespace

// The car a player buys in the garage or claims at a finish is the car they then drive.
TEST(ShownCars, TheGarageAndTheClaimsShowEachCarAsItDrives) {
    const nlohmann::json garage = ContentFile("scenes/garage.json")["objects"];
    for (size_t i = 0; i < CarTemplates().size(); ++i) {
        const std::string id = "car" + std::to_string(i);
        EXPECT_EQ(LookOf(CarTemplates()[i]), DisplayLookUnder(garage, id)) << "garage " << id;
    }
    for (size_t i = 0; i < CarTemplates().size(); ++i) {
        const nlohmann::json claim = ContentFile("templates/level_kit/claim_car" + std::to_string(i) + ".json");
        EXPECT_EQ(LookOf(CarTemplates()[i]), DisplayLookUnder(nlohmann::json::array({claim["object"]}), "")) << "claim " << i;
    }
}
