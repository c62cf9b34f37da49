#include <gtest/gtest.h>

#include "platform/app/HeadlessRunner.h"
#include "platform/log/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitive.h"

using namespace platform;

namespace {

TEST(Materials, OwnCopyChangesOnlyItsObject) {
    HeadlessRunner runner;
    auto shared = std::make_shared<Material>("paint");
    shared->color = Color::red();
    auto* first = CreatePrimitive(PrimitiveType::Cube)->GetComponent<MeshRenderer>();
    auto* second = CreatePrimitive(PrimitiveType::Cube)->GetComponent<MeshRenderer>();
    first->SetSharedMaterial(shared);
    second->SetSharedMaterial(shared);

    const MaterialPtr own = first->material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->color, Color::red()) << "the copy starts as the shared one";
    EXPECT_EQ(own->name, "paint");
    own->color = Color::blue();
    EXPECT_EQ(shared->color, Color::red());
    EXPECT_EQ(second->sharedMaterial()->color, Color::red());
    EXPECT_EQ(first->material(), own) << "copied once, then kept";
    EXPECT_EQ(first->sharedMaterial(), own) << "the object now draws with its copy";

    // A new shared material replaces the copy; the next material() copies the new one.
    auto other = std::make_shared<Material>();
    other->color = Color::green();
    first->SetSharedMaterial(other);
    EXPECT_NE(first->material(), other);
    EXPECT_EQ(first->material()->color, Color::green());
}

TEST(Materials, ARendererWithoutMaterialGetsAWhiteOne) {
    HeadlessRunner runner;
    auto* renderer = GameObject::Create("Bare")->AddComponent<MeshRenderer>();
    EXPECT_EQ(renderer->sharedMaterial(), nullptr);
    EXPECT_EQ(renderer->material()->color, Color::white());
    EXPECT_EQ(renderer->sharedMaterial(), renderer->material());
}

TEST(Materials, SceneDataSetsColourAndTransparency) {
    HeadlessRunner runner;
    const auto scene = nlohmann::json::parse(R"({"objects": [
        {"id": "a", "name": "Mark", "components": [{"type": "MeshRenderer", "fields": {
            "materials": [{"color": [0.1, 0.2, 0.3, 0.5], "transparent": true}]}}]},
        {"id": "b", "name": "Plain", "components": [{"type": "MeshRenderer", "fields": {
            "enabled": false, "materials": [{"color": [1, 1, 0, 1]}]}}]}]})");
    ASSERT_TRUE(runner.scenes().RunSceneData(scene, "materials"));
    const auto* mark = GameObject::Find("Mark")->GetComponent<MeshRenderer>();
    EXPECT_EQ(mark->sharedMaterial()->color, Color(0.1f, 0.2f, 0.3f, 0.5f));
    EXPECT_TRUE(mark->sharedMaterial()->transparent());
    const auto* plain = GameObject::Find("Plain")->GetComponent<MeshRenderer>();
    EXPECT_FALSE(plain->sharedMaterial()->transparent());
    EXPECT_FALSE(plain->enabled);
}

TEST(Materials, UnknownMaterialKeyRefusesTheSceneNamingTheKey) {
    HeadlessRunner runner;
    LogCapture capture;
    const auto scene = nlohmann::json::parse(R"({"objects": [{"id": "a", "name": "Bad", "components": [
        {"type": "MeshRenderer", "fields": {"materials": [{"colour": [1, 0, 0, 1]}]}}]}]})");
    EXPECT_FALSE(runner.scenes().RunSceneData(scene, "bad-material"));
    EXPECT_TRUE(capture.Contains("unknown material key 'colour'"));
}

}  // namespace
