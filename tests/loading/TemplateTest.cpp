/*
 * Checks that objects placed from a template file are independent copies, and that a scene can
 * adjust one copy without touching the template or its other copies. The base fixture writes a
 * coin template and loads a scene with two copies and a spawner that refers to the template
 * itself. The override tests derive from it, so that scene is already loaded when they run their
 * own, which replaces it. Probe fields show where references ended up, and captured log lines show
 * why a scene was refused.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/app/HeadlessRunner.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "tests/support/MathExpectations.h"
#include "tests/support/ContentFolder.h"
#include "tests/loading/SceneProbes.h"

namespace platform {
namespace {

// A coin template whose probe points at its own spark, placed twice by a scene and held by a
// spawner as a reference.
class TemplateTest : public ::testing::Test {
protected:
    TemplateTest() {
        RegisterSceneProbes();
        UpdatesByObject().clear();
        // The template is written before the scene that names it is run. Its probe refers to
        // "spark", an id on a child that comes later in the same file.
        content.Write("templates/coin.json", R"({"object": {"name": "Coin", "tag": "Coin",
            "components": [{"type": "SceneProbe", "fields": {"value": 50, "other": "spark"}}],
            "children": [{"id": "spark", "name": "Spark", "position": [0, 1, 0]}]}})");
        runner.scenes().SetContentRoot(content.root());
        // The first copy gives no name and so keeps the template's "Coin"; the second is renamed.
        // The spawner uses both kinds of reference: `prefab` to the template file, `other` to the
        // id of a placed copy.
        const bool loaded = runner.scenes().RunSceneData(nlohmann::json::parse(R"({"objects": [
            {"template": "templates/coin.json", "id": "first", "position": [1, 0, 0]},
            {"template": "templates/coin.json", "name": "Second", "position": [2, 0, 0], "euler": [0, 90, 0]},
            {"name": "Spawner", "components": [{"type": "SceneProbe",
                "fields": {"prefab": {"template": "templates/coin.json"}, "other": "first"}}]}]})"),
                                                          "coins.json");
        EXPECT_TRUE(loaded);
    }
    // Declared before the runner, so the folder is destroyed after it.
    ContentFolder content;
    HeadlessRunner runner;
};

TEST_F(TemplateTest, EachPlacedCopyGetsItsOwnTreeAndPose) {
    GameObject* first = GameObject::Find("Coin");
    GameObject* second = GameObject::Find("Second");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->tag, "Coin");
    ExpectNear(first->transform()->position(), {1, 0, 0});
    ExpectNear(second->transform()->position(), {2, 0, 0});
    // A turn of 90 degrees about y takes forward from (0, 0, 1) to (1, 0, 0).
    ExpectNear(second->transform()->forward(), {1, 0, 0});
    auto* firstProbe = first->GetComponent<SceneProbe>();
    auto* secondProbe = second->GetComponent<SceneProbe>();
    EXPECT_EQ(firstProbe->value, 50);
    // Each copy's reference must lead to its own Spark, not to the template's or to the other
    // copy's.
    EXPECT_EQ(firstProbe->other.get(), first->transform()->Find("Spark")->gameObject());
    EXPECT_EQ(secondProbe->other.get(), second->transform()->Find("Spark")->gameObject());
    // The spark sits at (0, 1, 0) under a parent at (2, 0, 0). The parent's turn about y leaves
    // that offset as it is, so the world position is (2, 1, 0).
    ExpectNear(secondProbe->other->transform()->position(), {2, 1, 0});
}

TEST_F(TemplateTest, IdsOfPlacedCopiesResolveInTheScene) {
    GameObject* spawner = GameObject::Find("Spawner");
    ASSERT_NE(spawner, nullptr);
    // The id "first" stands on the template entry in the scene file and leads to the root of that
    // copy, found here by its name "Coin".
    EXPECT_EQ(spawner->GetComponent<SceneProbe>()->other.get(), GameObject::Find("Coin"));
}

TEST_F(TemplateTest, TemplateReferenceIsTheSharedTemplateOutsideTheScene) {
    auto* spawner = GameObject::Find("Spawner")->GetComponent<SceneProbe>();
    ASSERT_TRUE(spawner->prefab);
    // Loading the path again returns the same object, so the template is shared rather than built
    // anew for each use.
    EXPECT_EQ(spawner->prefab.get(), runner.scenes().templates().Load("templates/coin.json"));
    EXPECT_NE(spawner->prefab->scene(), &runner.scene());
    // The template is called "Coin" like the first copy, so if it ran too, the count under that
    // name would be 6 after three frames, not 3.
    runner.Step(3);
    // Only the two placed copies and the spawner ran; the template itself never does.
    EXPECT_EQ(UpdatesByObject()["Coin"], 3);
    EXPECT_EQ(UpdatesByObject()["Second"], 3);
}

TEST_F(TemplateTest, InstantiatingTheReferencedTemplateMakesARunningCopy) {
    auto* spawner = GameObject::Find("Spawner")->GetComponent<SceneProbe>();
    GameObject* copy = GameObject::Instantiate(spawner->prefab.get(), {0, 0, 5}, Quaternion::identity());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->scene(), &runner.scene());
    // The reference inside the new copy is moved to the copy's own first child, just as for copies
    // placed by a scene file.
    EXPECT_EQ(copy->GetComponent<SceneProbe>()->other.get(), copy->transform()->GetChild(0)->gameObject());
    // Four probes: the two placed coins, the spawner and the new copy. The template's own probe is
    // not counted.
    EXPECT_EQ(runner.scene().FindObjectsOfType<SceneProbe>().size(), 4u);
}

// A placed copy may change settings of its own components; the template and other copies keep theirs.
class TemplateOverrideTest : public TemplateTest {
protected:
    // Pastes the overrides into the scene text unchecked, so a test can pass a wrong shape, such
    // as an object where an array belongs. "Plain" comes after "Changed", so an override that
    // leaked into the shared template would show up in it.
    bool Load(const std::string& overrides) {
        return runner.scenes().RunSceneData(
            nlohmann::json::parse(R"({"objects": [
                {"template": "templates/coin.json", "name": "Changed", "overrides": )" + overrides + R"(},
                {"template": "templates/coin.json", "name": "Plain"}]})"),
            "overrides.json");
    }
};

TEST_F(TemplateOverrideTest, OverridesSetFieldsOfTheCopyOnly) {
    ASSERT_TRUE(Load(R"([{"type": "SceneProbe", "fields": {"value": 7}}])"));
    EXPECT_EQ(GameObject::Find("Changed")->GetComponent<SceneProbe>()->value, 7);
    EXPECT_EQ(GameObject::Find("Plain")->GetComponent<SceneProbe>()->value, 50);
    // The template is asked as well, since later copies are made from it.
    EXPECT_EQ(runner.scenes().templates().Load("templates/coin.json")->GetComponent<SceneProbe>()->value, 50);
    EXPECT_EQ(GameObject::Find("Changed")->GetComponents<SceneProbe>().size(), 1u) << "an override adds nothing";
}

TEST_F(TemplateOverrideTest, OverridesReachChildrenByPathAndCanDisable) {
    content.Write("templates/lamp.json", R"({"object": {"name": "Lamp", "children": [{"name": "Bulb",
        "components": [{"type": "SceneProbe", "fields": {"value": 1}}]}]}})");
    // The path is relative to the root of the copy, so "Bulb" is a direct child of the lamp. One
    // override may set fields and switch the component off together.
    ASSERT_TRUE(runner.scenes().RunSceneData(nlohmann::json::parse(R"({"objects": [{"template": "templates/lamp.json",
        "overrides": [{"path": "Bulb", "type": "SceneProbe", "enabled": false, "fields": {"value": 3}}]}]})"),
                                             "lamp.json"));
    auto* probe = GameObject::Find("Lamp")->transform()->Find("Bulb")->GetComponent<SceneProbe>();
    EXPECT_EQ(probe->value, 3);
    EXPECT_FALSE(probe->enabled());
}

// Two overrides of one list of references: the second clears and regrows the list the first one
// filled, so nothing may hold on to the first list's elements until the file ends.
TEST_F(TemplateOverrideTest, TwoOverridesOfOneReferenceListLeaveTheSecondList) {
    // The first override leaves one element and the second nine, so the list's storage has to grow
    // in between. "Later" mixes a reference ahead ("z") with one back ("x"), and both must land at
    // their own place in the list.
    ASSERT_TRUE(runner.scenes().RunSceneData(nlohmann::json::parse(R"({"objects": [
        {"id": "x", "name": "X"}, {"id": "y", "name": "Y"},
        {"template": "templates/coin.json", "name": "Rack", "overrides": [
            {"type": "SceneProbe", "fields": {"others": ["x"]}},
            {"type": "SceneProbe", "fields": {"others": ["y", "x", "y", "x", "y", "x", "y", "x", "y"]}}]},
        {"name": "Later", "components": [{"type": "SceneProbe", "fields": {"others": ["z", "x"]}}]},
        {"id": "z", "name": "Z"}]})"),
                                             "rack.json"));
    GameObject* x = GameObject::Find("X");
    GameObject* y = GameObject::Find("Y");
    const auto& rack = GameObject::Find("Rack")->GetComponent<SceneProbe>()->others;
    ASSERT_EQ(rack.size(), 9u);
    // The second list starts with "y" and alternates, so even positions hold Y and odd ones X.
    for (size_t i = 0; i < rack.size(); ++i) EXPECT_EQ(rack[i].get(), i % 2 == 0 ? y : x) << "element " << i;
    // A reference to an object further down the file still resolves.
    const auto& later = GameObject::Find("Later")->GetComponent<SceneProbe>()->others;
    ASSERT_EQ(later.size(), 2u);
    EXPECT_EQ(later[0].get(), GameObject::Find("Z"));
    EXPECT_EQ(later[1].get(), x);
}

TEST_F(TemplateOverrideTest, BadOverridesRefuseTheSceneNamingTheProblem) {
    const struct {
        const char* overrides;
        const char* message;
    } cases[] = {{R"([{"type": "Camera"}])", "has no such component"},
                 {R"([{"path": "Nowhere", "type": "SceneProbe"}])", "no child at 'Nowhere'"},
                 {R"([{"type": "SceneProbe", "fields": {"nope": 1}}])", "field 'nope'"},
                 {R"([{"type": "SceneProbe", "colour": 1}])", "unknown key 'colour'"},
                 {R"({"type": "SceneProbe"})", "overrides must be an array"}};
    for (const auto& c : cases) {
        // A new capture for each case, so a message from an earlier case cannot satisfy this one.
        LogCapture log;
        EXPECT_FALSE(Load(c.overrides)) << c.overrides;
        EXPECT_TRUE(log.Contains(c.message)) << c.overrides << " should say " << c.message;
        EXPECT_TRUE(log.Contains("overrides.json")) << "the message names the file";
    }
    LogCapture log;
    // Even an empty list of overrides is refused on an object that is not a template copy: the key
    // itself is not allowed there.
    EXPECT_FALSE(runner.scenes().RunSceneData(
        nlohmann::json::parse(R"({"objects": [{"name": "Loose", "overrides": []}]})"), "loose.json"));
    EXPECT_TRUE(log.Contains("template copies only"));
}

TEST_F(TemplateOverrideTest, OverridesPlaceAChildOfTheCopyAndNothingElse) {
    content.Write("templates/gate.json", R"({"object": {"name": "Gate", "children": [
        {"name": "Arch", "position": [1, 0, 0], "components": [{"type": "SceneProbe"}]},
        {"name": "Flag", "active": false}]}})");
    // "Arch" is named by two overrides, one that places it and one with a "type" that sets a
    // component's field; both must take effect.
    ASSERT_TRUE(runner.scenes().RunSceneData(nlohmann::json::parse(R"({"objects": [
        {"template": "templates/gate.json", "name": "Moved", "overrides": [
            {"path": "Arch", "position": [40, 2, -3], "euler": [0, 90, 0], "scale": [2, 2, 2], "tag": "Finish"},
            {"path": "Flag", "active": true},
            {"path": "Arch", "type": "SceneProbe", "fields": {"value": 9}}]},
        {"template": "templates/gate.json", "name": "Kept"}]})"),
                                             "gate.json"));
    Transform* arch = GameObject::Find("Moved")->transform()->Find("Arch");
    // The override replaces the template's position instead of adding to it: x is 40, not 41.
    // "Moved" itself stands at the origin, so the child's world position equals the numbers in the
    // file.
    EXPECT_LT((arch->position() - Vector3{40, 2, -3}).magnitude(), 1e-5f);
    EXPECT_LT((arch->rotation().eulerAngles() - Vector3{0, 90, 0}).magnitude(), 1e-3f);
    EXPECT_EQ(arch->localScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(arch->gameObject()->tag, "Finish");
    EXPECT_EQ(arch->GetComponent<SceneProbe>()->value, 9);
    EXPECT_TRUE(GameObject::Find("Moved")->transform()->Find("Flag")->gameObject()->activeSelf());
    // The second copy comes after the changed one and must still have the template's position and
    // its inactive flag.
    Transform* kept = GameObject::Find("Kept")->transform()->Find("Arch");
    EXPECT_EQ(kept->position(), (Vector3{1, 0, 0}));
    EXPECT_FALSE(GameObject::Find("Kept")->transform()->Find("Flag")->gameObject()->activeSelf());
}

TEST_F(TemplateOverrideTest, BadPlacementOverridesAreRefused) {
    // The first entry has neither a component type nor a placement. The second has a valid
    // placement, but its "fields" belong to no component without a "type".
    const struct {
        const char* overrides;
        const char* message;
    } cases[] = {{R"([{}])", "needs a \"type\" or a placement"},
                 {R"([{"position": [1, 2, 3], "fields": {"value": 1}}])", "need a \"type\""},
                 {R"([{"position": "here"}])", "field 'position'"},
                 {R"([{"spin": 1}])", "unknown key 'spin'"}};
    for (const auto& c : cases) {
        LogCapture log;
        EXPECT_FALSE(Load(c.overrides)) << c.overrides;
        EXPECT_TRUE(log.Contains(c.message)) << c.overrides << " should say " << c.message;
    }
}

TEST_F(TemplateOverrideTest, AReferenceNamesAnObjectInsideACopyByItsPath) {
    content.Write("templates/kit.json", R"({"object": {"name": "Kit", "children": [
        {"name": "Panels", "children": [{"name": "Game Over"}]}]}})");
    // The reference starts with the id given in the scene, "kit", and goes on with child names.
    // The slash separates the steps, so "Game Over" with its space is a single name.
    ASSERT_TRUE(runner.scenes().RunSceneData(nlohmann::json::parse(R"({"objects": [
        {"template": "templates/kit.json", "id": "kit"},
        {"name": "Hazard", "components": [{"type": "SceneProbe", "fields": {"other": "kit/Panels/Game Over"}}]}]})"),
                                             "paths.json"));
    GameObject* panel = GameObject::Find("Kit")->transform()->Find("Panels/Game Over")->gameObject();
    EXPECT_EQ(GameObject::Find("Hazard")->GetComponent<SceneProbe>()->other.get(), panel);

    // Starts after the first load, so it holds the log of the second one alone.
    LogCapture log;
    EXPECT_FALSE(runner.scenes().RunSceneData(nlohmann::json::parse(R"({"objects": [
        {"template": "templates/kit.json", "id": "kit"},
        {"name": "Hazard", "components": [{"type": "SceneProbe", "fields": {"other": "kit/Panels/Nowhere"}}]}]})"),
                                              "dangling.json"));
    // The id is known but the path ends at no object. That refuses the scene, and the message
    // quotes the whole reference, not just the part that failed.
    EXPECT_TRUE(log.Contains("dangling reference to object id 'kit/Panels/Nowhere'"));
}

}  // namespace
}  // namespace platform
