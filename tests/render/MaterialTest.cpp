/*
 * Checks how renderers hold materials and how scene data describes them. A renderer draws with
 * sharedMaterial(), which several objects may point to, while material() swaps in a copy of its
 * own on first use, so the order of these calls matters in the first two tests. The later tests
 * run JSON scenes through the runner and look at the materials found on the named objects, or at
 * the captured log when a scene is refused. Pointer comparisons tell a shared material or texture
 * from an equal copy.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stb/stb_image_write.h>

#include <fstream>

#include "platform/app/HeadlessRunner.h"
#include "platform/log/Log.h"
#include "platform/render/GeneratedTextures.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitive.h"
#include "tests/support/TempFolder.h"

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

    // This call makes the copy and puts it on the first renderer. The second one still points to
    // the shared material, so the blue set below must not show there.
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
    // The renderer has to forget that it already had a copy. If it did not, material() would hand
    // out `other` itself, and a change made through it would reach each object using that
    // material.
    EXPECT_NE(first->material(), other);
    EXPECT_EQ(first->material()->color, Color::green());
}

TEST(Materials, ARendererWithoutMaterialGetsAWhiteOne) {
    HeadlessRunner runner;
    auto* renderer = GameObject::Create("Bare")->AddComponent<MeshRenderer>();
    // Has to come before material() is called, because that call stores the white material it
    // makes on the renderer.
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
    // Leaving the "transparent" key out gives an opaque material.
    EXPECT_FALSE(plain->sharedMaterial()->transparent());
    EXPECT_FALSE(plain->enabled);
}

TEST(Materials, SceneDataNamesGeneratedTexturesAndAGlow) {
    HeadlessRunner runner;
    const auto scene = nlohmann::json::parse(R"({"objects": [{"id": "a", "name": "Road", "components": [
        {"type": "MeshRenderer", "fields": {"materials": [{"texture": "generated:road", "emission": [0.5, 0.4, 0.1, 1]}]}}]}]})");
    ASSERT_TRUE(runner.scenes().RunSceneData(scene, "generated"));
    const auto* road = GameObject::Find("Road")->GetComponent<MeshRenderer>();
    // The same pointer, so a scene that names the texture uses the shared one and does not paint
    // another.
    EXPECT_EQ(road->sharedMaterial()->mainTexture, GeneratedTextures::RoadSurface());
    EXPECT_EQ(road->sharedMaterial()->emission, Color(0.5f, 0.4f, 0.1f, 1.0f));

    // Made before the refused load, so that its message is caught.
    LogCapture capture;
    const auto bad = nlohmann::json::parse(R"({"objects": [{"id": "a", "name": "Bad", "components": [
        {"type": "MeshRenderer", "fields": {"materials": [{"texture": "generated:marble"}]}}]}]})");
    // A wrong texture name refuses the whole scene; the object is not simply left without a
    // texture.
    EXPECT_FALSE(runner.scenes().RunSceneData(bad, "bad-generated"));
    EXPECT_TRUE(capture.Contains("no generated texture 'generated:marble'"));
}

TEST(Materials, UnknownMaterialKeyRefusesTheSceneNamingTheKey) {
    HeadlessRunner runner;
    LogCapture capture;
    const auto scene = nlohmann::json::parse(R"({"objects": [{"id": "a", "name": "Bad", "components": [
        {"type": "MeshRenderer", "fields": {"materials": [{"colour": [1, 0, 0, 1]}]}}]}]})");
    // The key is spelt "color". A misspelt key stops the load, where ignoring it would leave the
    // object in the wrong colour without a word.
    EXPECT_FALSE(runner.scenes().RunSceneData(scene, "bad-material"));
    EXPECT_TRUE(capture.Contains("unknown material key 'colour'"));
}

TEST(Materials, MaterialFilesAreSharedAndTexturesLoadBottomRowFirst) {
    HeadlessRunner runner;
    const TempFolder content;
    // A 1×2 PNG: red on the top row, blue on the bottom one.
    const unsigned char pixels[] = {255, 0, 0, 255, 0, 0, 255, 255};
    // The last argument is the bytes in a row, 1 texel × 4 channels; the call returns 0 on
    // failure.
    ASSERT_NE(stbi_write_png((content / "stripe.png").string().c_str(), 1, 2, 4, pixels, 4), 0);
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before the scene reads it.
    std::ofstream(content / "paint.json") << R"({"color": [0, 1, 0, 1], "texture": "stripe.png"})";
    // Set before the scene runs, because "paint.json" and the "stripe.png" it names are found
    // relative to this folder.
    runner.scenes().SetContentRoot(content.path());
    const auto scene = nlohmann::json::parse(R"({"objects": [
        {"id": "a", "name": "A", "components": [{"type": "MeshRenderer", "fields": {"materials": ["paint.json"]}}]},
        {"id": "b", "name": "B", "components": [{"type": "MeshRenderer", "fields": {"materials": ["paint.json"]}}]}]})");
    ASSERT_TRUE(runner.scenes().RunSceneData(scene, "material files"));
    const MaterialPtr a = GameObject::Find("A")->GetComponent<MeshRenderer>()->sharedMaterial();
    // Both objects name the same file and get one material object, so a change to it would show on
    // both.
    EXPECT_EQ(a, GameObject::Find("B")->GetComponent<MeshRenderer>()->sharedMaterial());
    EXPECT_EQ(a->name, "paint.json");
    EXPECT_EQ(a->color, Color::green());
    ASSERT_NE(a->mainTexture, nullptr);
    EXPECT_EQ(a->mainTexture->width(), 1);
    EXPECT_EQ(a->mainTexture->height(), 2);
    // The PNG holds its top row first, so loading turns the rows over: blue from the bottom, then
    // red. Row 0 then lies at v = 0.
    const std::vector<uint8_t> bottomUp = {0, 0, 255, 255, 255, 0, 0, 255};
    EXPECT_EQ(a->mainTexture->pixels(), bottomUp);
}

}  // namespace
