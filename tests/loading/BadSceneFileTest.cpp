#include <gtest/gtest.h>

#include <vector>

#include "platform/app/HeadlessRunner.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "tests/support/ContentFolder.h"
#include "tests/loading/SceneProbes.h"

namespace platform {
namespace {

struct BadFile {
    const char* name;
    const char* scene;
    std::vector<const char*> mentions;  // besides the file's own name
    const char* templateFile = nullptr;
};

void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

// Scene 0 is good and running; scene 1 is the bad file under test.
class BadSceneFileTest : public ::testing::TestWithParam<BadFile> {
protected:
    BadSceneFileTest() {
        RegisterSceneProbes();
        UpdatesByObject().clear();
        content.Write("build.json", R"({"scenes": [{"name": "Good", "file": "scenes/good.json"},
                                                   {"name": "Bad", "file": "scenes/bad.json"}]})");
        content.Write("scenes/good.json", R"({"objects": [{"name": "Keeper", "components": [{"type": "SceneProbe"}]}]})");
        content.Write("scenes/bad.json", GetParam().scene);
        if (GetParam().templateFile) content.Write("templates/broken.json", GetParam().templateFile);
        runner.scenes().SetContentRoot(content.root());
        runner.scenes().LoadBuildList();
        runner.scenes().LoadSceneImmediately(0);
    }

    void ExpectOneClearError(const LogCapture& capture) {
        ASSERT_EQ(capture.lines.size(), 1u);
        const LogLine& line = capture.lines[0];
        EXPECT_EQ(line.kind, LogKind::Error);
        EXPECT_NE(line.text.find("scenes/bad.json"), std::string::npos) << line.text;
        for (const char* mention : GetParam().mentions) {
            EXPECT_NE(line.text.find(mention), std::string::npos) << "no '" << mention << "' in: " << line.text;
        }
    }
    void ExpectStillInTheGoodScene() {
        EXPECT_EQ(runner.scenes().GetActiveScene().buildIndex(), 0);
        const int before = UpdatesByObject()["Keeper"];
        runner.Step();
        EXPECT_EQ(UpdatesByObject()["Keeper"], before + 1);
    }

    ContentFolder content;
    HeadlessRunner runner;
};

TEST_P(BadSceneFileTest, LoadIsRefusedWithOneClearLine) {
    LogCapture capture;
    EXPECT_FALSE(runner.scenes().LoadScene(1));
    ExpectOneClearError(capture);
    runner.Step();
    ExpectStillInTheGoodScene();
}

TEST_P(BadSceneFileTest, AsyncLoadFailsAndTheGameStays) {
    LogCapture capture;
    auto operation = runner.scenes().LoadSceneAsync(1);
    for (int frame = 0; frame < 10 && !operation->isDone(); ++frame) runner.Step();
    EXPECT_TRUE(operation->isDone());
    EXPECT_TRUE(operation->failed());
    ExpectOneClearError(capture);
    ExpectStillInTheGoodScene();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadSceneFileTest,
    ::testing::Values(
        BadFile{"bad_json", R"({"objects": [ {"name": "Car", )", {"not valid JSON"}},
        BadFile{"not_a_scene", R"({"things": []})", {"objects"}},
        BadFile{"unknown_component_type", R"({"objects": [{"name": "Car", "components": [{"type": "Warp"}]}]})",
                {"'Car'", "Warp", "unknown component type"}},
        BadFile{"unknown_field",
                R"({"objects": [{"name": "Car", "components": [{"type": "SceneProbe", "fields": {"speeed": 1}}]}]})",
                {"'Car'", "SceneProbe", "speeed"}},
        BadFile{"wrong_field_type",
                R"({"objects": [{"name": "Car", "components": [{"type": "SceneProbe", "fields": {"value": "ten"}}]}]})",
                {"'Car'", "field 'value'", "\"ten\""}},
        BadFile{"wrong_object_setting_type", R"({"objects": [{"name": "Car", "position": "up"}]})",
                {"'Car'", "field 'position'"}},
        BadFile{"name_not_text", R"({"objects": [{"name": 5}]})", {"name"}},
        BadFile{"dangling_reference",
                R"({"objects": [{"name": "Car", "components": [{"type": "SceneProbe", "fields": {"other": "ghost"}}]}]})",
                {"'Car'", "field 'other'", "ghost"}},
        BadFile{"duplicate_id", R"({"objects": [{"id": "a", "name": "One"}, {"id": "a", "name": "Two"}]})",
                {"'Two'", "'a'", "twice"}},
        BadFile{"template_missing", R"({"objects": [{"name": "Car", "template": "templates/nope.json"}]})",
                {"templates/nope.json", "cannot open"}},
        BadFile{"template_reference_missing",
                R"({"objects": [{"name": "Spawner", "components": [{"type": "SceneProbe",
                    "fields": {"prefab": {"template": "templates/nope.json"}}}]}]})",
                {"'Spawner'", "field 'prefab'", "templates/nope.json"}},
        BadFile{"error_inside_a_template", R"({"objects": [{"template": "templates/broken.json"}]})",
                {"templates/broken.json", "'Coin'", "field 'value'"},
                R"({"object": {"name": "Coin", "components": [{"type": "SceneProbe", "fields": {"value": true}}]}})"}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

TEST(MissingSceneFileTest, IsRefusedNamingTheFile) {
    RegisterSceneProbes();
    ContentFolder content;
    content.Write("build.json", R"({"scenes": [{"name": "Gone", "file": "scenes/gone.json"}]})");
    HeadlessRunner runner;
    runner.scenes().SetContentRoot(content.root());
    ASSERT_TRUE(runner.scenes().LoadBuildList());
    LogCapture capture;
    EXPECT_FALSE(runner.scenes().LoadScene(0));
    ASSERT_EQ(capture.lines.size(), 1u);
    EXPECT_NE(capture.lines[0].text.find("scenes/gone.json"), std::string::npos);
}

TEST(BuildListFileTest, BadBuildListIsReported) {
    RegisterSceneProbes();
    ContentFolder content;
    content.Write("build.json", R"({"scenes": [{"name": "NoFile"}]})");
    HeadlessRunner runner;
    runner.scenes().SetContentRoot(content.root());
    LogCapture capture;
    EXPECT_FALSE(runner.scenes().LoadBuildList());
    EXPECT_TRUE(capture.Contains("build.json"));
}

}  // namespace
}  // namespace platform
