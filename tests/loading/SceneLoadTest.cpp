/*
 * Checks how a running scene gives way to the next: queued, at once, asynchronously, and from
 * inside one of its own updates. The probes count updates and sample the load in static storage
 * that outlives the scenes, so a test can still read what the old scene did after it has gone.
 * That storage outlives a test as well, so it has to be cleared before a test relies on it. Frames
 * advance when a test steps the runner, which is why a queued load shows no effect before that.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/app/HeadlessRunner.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/engine/Time.h"
#include "tests/support/MathExpectations.h"
#include "tests/support/ContentFolder.h"
#include "tests/loading/SceneProbes.h"

namespace platform {
namespace {

// Three scenes, each with one probe object named after the scene.
class SceneLoadTest : public ::testing::Test {
protected:
    SceneLoadTest() {
        RegisterSceneProbes();
        UpdatesByObject().clear();
        // Without this reset the watchers would go on sampling an operation left over from an
        // earlier test.
        LoadWatcher::Operation().reset();
        LoadWatcher::Samples().clear();
        content.Write("build.json", R"({"scenes": [{"name": "Home", "file": "scenes/home.json"},
                                                   {"name": "Level", "file": "scenes/level.json"},
                                                   {"name": "Shop", "file": "scenes/shop.json"}]})");
        // The object is "home" while its scene is "Home", which keeps the two apart in lookups by
        // name.
        for (const char* name : {"home", "level", "shop"}) {
            content.Write(std::string("scenes/") + name + ".json",
                          std::string(R"({"objects": [{"name": ")") + name +
                              R"(", "components": [{"type": "SceneProbe"}, {"type": "LoadWatcher"}]}]})");
        }
        runner.scenes().SetContentRoot(content.root());
        // EXPECT and not ASSERT, because GoogleTest's fatal assertions cannot be used in a
        // constructor.
        EXPECT_TRUE(runner.scenes().LoadBuildList());
    }
    int ActiveIndex() { return runner.scenes().GetActiveScene().buildIndex(); }

    ContentFolder content;
    HeadlessRunner runner;
};

TEST_F(SceneLoadTest, BuildListGivesIndicesInOrder) {
    EXPECT_EQ(runner.scenes().sceneCountInBuildSettings(), 3);
    EXPECT_EQ(runner.scenes().buildList().ByName("Shop")->index, 2);
}

TEST_F(SceneLoadTest, LoadByIndexReplacesTheSceneAtTheEndOfTheFrame) {
    ASSERT_TRUE(runner.scenes().LoadSceneImmediately(0));
    EXPECT_EQ(ActiveIndex(), 0);
    Ref<GameObject> home = GameObject::Find("home");
    ASSERT_TRUE(home);
    ASSERT_TRUE(runner.scenes().LoadScene(1));
    // LoadScene has only queued the change: the old index and the old object both hold until the
    // Step below.
    EXPECT_EQ(ActiveIndex(), 0);
    EXPECT_TRUE(home);
    runner.Step();
    EXPECT_EQ(ActiveIndex(), 1);
    EXPECT_EQ(runner.scenes().GetActiveScene().name(), "Level");
    EXPECT_FALSE(home);
    EXPECT_NE(GameObject::Find("level"), nullptr);
    // Three frames after the swap must give a count of 3. A count of 4 would mean that the new
    // scene had already updated in the frame that brought it in.
    runner.Step(3);
    EXPECT_EQ(UpdatesByObject()["level"], 3);
}

TEST_F(SceneLoadTest, LoadByName) {
    ASSERT_TRUE(runner.scenes().LoadScene("Shop"));
    runner.Step();
    EXPECT_EQ(ActiveIndex(), 2);
    EXPECT_NE(GameObject::Find("shop"), nullptr);
    ASSERT_TRUE(runner.scenes().LoadSceneImmediately("Home"));
    EXPECT_EQ(ActiveIndex(), 0);
}

TEST_F(SceneLoadTest, UnknownIndexOrNameIsRefusedAndTheSceneStays) {
    ASSERT_TRUE(runner.scenes().LoadSceneImmediately(0));
    LogCapture capture;
    // Three scenes have indices 0 to 2, so 3 is the first one out of range.
    EXPECT_FALSE(runner.scenes().LoadScene(3));
    EXPECT_FALSE(runner.scenes().LoadScene("Moon"));
    EXPECT_TRUE(capture.Contains("build index 3"));
    EXPECT_TRUE(capture.Contains("Moon"));
    // Runs a frame to show that the refused loads left nothing queued.
    runner.Step();
    EXPECT_EQ(ActiveIndex(), 0);
}

TEST_F(SceneLoadTest, TimeSinceLevelLoadRestartsWithTheScene) {
    // Puts half a second on the clock first. If it did not restart with the scene, the two
    // readings would be near 0.5 and 0.75 instead of 0 and 0.25.
    runner.RunFor(0.5f);
    ASSERT_TRUE(runner.scenes().LoadScene(1));
    runner.Step();
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.0f, 1e-6f);
    runner.RunFor(0.25f);
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.25f, 1e-4f);
}

TEST_F(SceneLoadTest, AsyncLoadKeepsTheOldSceneRunningUntilActivation) {
    ASSERT_TRUE(runner.scenes().LoadSceneImmediately(0));
    auto operation = runner.scenes().LoadSceneAsync(2);
    // The old scene's watcher reads the operation from this static, so it is set before the first
    // Step to sample the load from its start.
    LoadWatcher::Operation() = operation;
    EXPECT_FALSE(operation->isDone());
    // Counts the Step that ends the load too, so the later comparison with the updates of "home"
    // requires the old scene to update even in the frame that replaces it.
    int frames = 0;
    while (!operation->isDone()) {
        // Bounds the loop, so a load that never ends fails the test instead of hanging it.
        ASSERT_LT(++frames, 100) << "the load never finished";
        EXPECT_EQ(ActiveIndex(), 0);
        runner.Step();
    }
    EXPECT_EQ(ActiveIndex(), 2);
    EXPECT_FLOAT_EQ(operation->progress(), 1.0f);
    EXPECT_FALSE(operation->failed());
    // The old scene ran every frame of the load.
    EXPECT_EQ(UpdatesByObject()["home"], frames);

    const auto& samples = LoadWatcher::Samples();
    ASSERT_FALSE(samples.empty());
    // Some sample must show 0.9 or more while the load is not done, so the stage just before
    // activation is visible to the running scene. The loops also require that progress never falls
    // and that a done sample reads 1.
    bool sawNinetyPercentBeforeDone = false;
    for (size_t i = 1; i < samples.size(); ++i) EXPECT_GE(samples[i].progress, samples[i - 1].progress);
    for (size_t i = 0; i < samples.size(); ++i) {
        EXPECT_FALSE(samples[i].done && samples[i].progress < 1.0f);
        if (!samples[i].done && samples[i].progress >= 0.9f) sawNinetyPercentBeforeDone = true;
    }
    EXPECT_TRUE(sawNinetyPercentBeforeDone);
}

TEST_F(SceneLoadTest, AsyncLoadOfABadIndexEndsAtOnceAsFailed) {
    LogCapture capture;
    auto operation = runner.scenes().LoadSceneAsync(7);
    // A refused load still returns an operation, already done, so code that waits on isDone() ends
    // without running a frame.
    EXPECT_TRUE(operation->isDone());
    EXPECT_TRUE(operation->failed());
}

TEST(ImmediateReplaceTest, ReplacingTheSceneFromItsOwnUpdateIsSafe) {
    RegisterSceneProbes();
    UpdatesByObject().clear();
    HeadlessRunner runner;
    // "First" has a probe on each side of the replacer. The one before it counts 1; if the one
    // after it were still called, the count would be 2.
    const nlohmann::json before = nlohmann::json::parse(R"({"objects": [
        {"name": "First", "components": [{"type": "SceneProbe"}, {"type": "SceneReplacer"}, {"type": "SceneProbe"}]},
        {"name": "Second", "components": [{"type": "SceneProbe"}]}]})");
    ASSERT_TRUE(runner.scenes().RunSceneData(before, "before"));
    runner.Step();
    // The old scene's remaining behaviours are not called once it has been replaced.
    EXPECT_EQ(UpdatesByObject()["First"], 1);
    EXPECT_EQ(UpdatesByObject()["Second"], 0);
    ASSERT_NE(GameObject::Find("After"), nullptr);
    // Two more frames give exactly 2, so "After" did not update in the frame that created it.
    runner.Step(2);
    EXPECT_EQ(UpdatesByObject()["After"], 2);
}

TEST(SceneEndTest, EveryObjectOfTheOldSceneEndsOnceAndReadsNull) {
    RegisterSceneProbes();
    EndProbe::Log().clear();
    HeadlessRunner runner;
    ASSERT_TRUE(runner.scenes().RunSceneData(nlohmann::json::parse(R"({"objects": [
        {"name": "A", "components": [{"type": "EndProbe"}], "children": [{"name": "A1", "components": [{"type": "EndProbe"}]}]},
        {"name": "Off", "active": false, "components": [{"type": "EndProbe"}]},
        {"name": "B", "components": [{"type": "EndProbe"}]}]})"),
                                             "old"));
    Ref<GameObject> a = GameObject::Find("A");
    Ref<GameObject> child = GameObject::Find("A1");
    ASSERT_TRUE(a && child);
    // The empty array is spelled out because an empty pair of braces would become a JSON null.
    ASSERT_TRUE(runner.scenes().RunSceneData({{"objects", nlohmann::json::array()}}, "new"));
    // Children before their parent, roots in order; an object never active never woke, so it gets nothing.
    EXPECT_EQ(EndProbe::Log(), (std::vector<std::string>{"A1.OnDisable", "A1.OnDestroy", "A.OnDisable", "A.OnDestroy",
                                                         "B.OnDisable", "B.OnDestroy"}));
    EXPECT_FALSE(a);
    EXPECT_FALSE(child);
    EXPECT_TRUE(runner.scene().objects().empty());
    // Further frames must leave the six notes as they are: no end callback comes late or a second
    // time.
    runner.Step(2);
    EXPECT_EQ(EndProbe::Log().size(), 6u);
}

}  // namespace
}  // namespace platform
