/*
 * Gives broken content to the scene loader and checks that it is refused with a clear error while
 * the running scene goes on. The fixture writes a good scene 0 and a bad scene 1, starts the good
 * one, and each row of the table is then loaded both directly and asynchronously. The tests after
 * the table need a different set-up: a scene file that does not exist, a faulty build list, and a
 * link that leads out of the content folder. Scene probes have to be registered before a scene
 * that uses them is loaded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/app/HeadlessRunner.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "tests/support/ContentFolder.h"
#include "tests/loading/SceneProbes.h"

namespace platform {
namespace {

struct BadFile {
    // Also becomes the end of the test's name, so it must be unique and made of letters, digits
    // and underscores.
    const char* name;
    std::string scene;
    std::vector<const char*> mentions;  // besides the file's own name
    // When null, templates/broken.json is not written; a row whose scene refers to that file has
    // to supply its text here.
    const char* templateFile = nullptr;
    std::vector<std::pair<std::string, std::string>> otherFiles = {};  // content path, text
};

// {"objects": [[[[...]]]]}: arrays nested `depth` deep where an object belongs.
std::string DeepArrays(int depth) {
    // The brackets go inside the objects array, so DeepArrays(3) gives {"objects": [[[[]]]]}.
    return R"({"objects": [)" + std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']') +
           "]}";
}

// One object whose children nest `depth` objects deep. Written with the fewest characters per
// level, so the parser's depth bound is what is tried, not the size of the file.
std::string DeepChildren(int depth) {
    // DeepChildren(2) gives {"objects": [{"children": [{"children": []}]}]}. Each step adds an
    // object and an array, so the JSON nests twice as deep as the objects do.
    std::string text = R"({"objects": [)";
    for (int i = 0; i < depth; ++i) text += R"({"children": [)";
    for (int i = 0; i < depth; ++i) text += "]}";
    return text + "]}";
}

// A scene with one object carrying one component entry.
std::string OneComponent(const std::string& component) {
    // The component text is pasted in as it stands, so it must be a complete JSON object. The
    // scene object is called Car.
    return R"({"objects": [{"name": "Car", "components": [)" + component + "]}]}";
}

void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

// Scene 0 is good and running; scene 1 is the bad file under test.
class BadSceneFileTest : public ::testing::TestWithParam<BadFile> {
protected:
    // The order matters: the probes are registered before good.json, which uses one, is loaded,
    // and the files are written before the build list is read. The update counts outlive a single
    // test, so they are cleared to keep an earlier Keeper out of this one.
    BadSceneFileTest() {
        RegisterSceneProbes();
        UpdatesByObject().clear();
        content.Write("build.json", R"({"scenes": [{"name": "Good", "file": "scenes/good.json"},
                                                   {"name": "Bad", "file": "scenes/bad.json"}]})");
        content.Write("scenes/good.json", R"({"objects": [{"name": "Keeper", "components": [{"type": "SceneProbe"}]}]})");
        content.Write("scenes/bad.json", GetParam().scene);
        if (GetParam().templateFile) content.Write("templates/broken.json", GetParam().templateFile);
        for (const auto& [path, text] : GetParam().otherFiles) content.Write(path, text);
        runner.scenes().SetContentRoot(content.root());
        runner.scenes().LoadBuildList();
        runner.scenes().LoadSceneImmediately(0);
    }

    void ExpectOneClearError(const LogCapture& capture) {
        // Stops this helper before lines[0] is read from an empty list. It also holds the loader
        // to a single line, so a fault reported once by a template and again by its scene would
        // fail.
        ASSERT_EQ(capture.lines.size(), 1u);
        const LogLine& line = capture.lines[0];
        EXPECT_EQ(line.kind, LogKind::Error);
        // The scene file must be named even when the fault lies in a template, mesh or material;
        // the row's mentions then ask for the inner file as well.
        EXPECT_NE(line.text.find("scenes/bad.json"), std::string::npos) << line.text;
        for (const char* mention : GetParam().mentions) {
            EXPECT_NE(line.text.find(mention), std::string::npos) << "no '" << mention << "' in: " << line.text;
        }
    }
    void ExpectStillInTheGoodScene() {
        EXPECT_EQ(runner.scenes().GetActiveScene().buildIndex(), 0);
        // The index alone would not show that the scene still runs. One frame must raise Keeper's
        // count by exactly one: no rise means its updates stopped, and a rise of two would mean it
        // was updated twice.
        const int before = UpdatesByObject()["Keeper"];
        runner.Step();
        EXPECT_EQ(UpdatesByObject()["Keeper"], before + 1);
    }

    // Declared before the runner, so it is destroyed after it and the content folder outlasts the
    // scenes loaded from it.
    ContentFolder content;
    HeadlessRunner runner;
};

TEST_P(BadSceneFileTest, LoadIsRefusedWithOneClearLine) {
    // Capturing starts after the fixture has loaded the good scene, so only messages from the bad
    // load are counted.
    LogCapture capture;
    EXPECT_FALSE(runner.scenes().LoadScene(1));
    ExpectOneClearError(capture);
    // An extra frame gives a load that was queued in spite of the refusal the chance to take
    // effect before the scene is checked.
    runner.Step();
    ExpectStillInTheGoodScene();
}

TEST_P(BadSceneFileTest, AsyncLoadFailsAndTheGameStays) {
    LogCapture capture;
    auto operation = runner.scenes().LoadSceneAsync(1);
    // The limit of ten frames turns a load that never finishes into a failed check instead of an
    // endless loop.
    for (int frame = 0; frame < 10 && !operation->isDone(); ++frame) runner.Step();
    EXPECT_TRUE(operation->isDone());
    // A failed load must report both done and failed, so code that waits on isDone() alone does
    // not wait forever.
    EXPECT_TRUE(operation->failed());
    ExpectOneClearError(capture);
    ExpectStillInTheGoodScene();
}

// Several values are chosen to slip through a careless conversion. 1e999 is beyond the largest
// double, about 1.8e308; 4294967297 is 2^32 + 1 and would become 1 if cut to 32 bits; 65536 x
// 65536 cells is 2^32, which would wrap to 0. DeepChildren is tried at 10000 and at 40, and the
// smaller one must give the message about children. The two strings with explicit lengths, 9 and
// 33, contain zero bytes, at which a plain literal would be cut short.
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
                R"({"object": {"name": "Coin", "components": [{"type": "SceneProbe", "fields": {"value": true}}]}})"},
        // What a hostile author or a damaged disk can put in a file: refused like any other error.
        BadFile{"number_too_large", R"({"objects": [{"name": "Car", "position": [1e999, 0, 0]}]})", {"1e999"}},
        BadFile{"number_too_large_in_a_template", R"({"objects": [{"template": "templates/broken.json"}]})",
                {"templates/broken.json", "1e999"}, R"({"object": {"name": "Coin", "position": [0, 1e999, 0]}})"},
        BadFile{"number_too_large_in_a_mesh_file", OneComponent(R"({"type": "MeshFilter", "fields": {"mesh": "meshes/huge.json"}})"),
                {"meshes/huge.json", "1e999"}, nullptr, {{"meshes/huge.json", R"({"vertices": [[1e999, 0, 0]]})"}}},
        BadFile{"number_too_large_in_a_material_file",
                OneComponent(R"({"type": "MeshRenderer", "fields": {"materials": ["materials/huge.json"]}})"),
                {"materials/huge.json", "1e999"}, nullptr, {{"materials/huge.json", R"({"color": [1e999, 0, 0, 1]})"}}},
        BadFile{"arrays_nested_too_deep", DeepArrays(50000), {"nested deeper"}},
        BadFile{"children_nested_too_deep", DeepChildren(10000), {"nested deeper"}},
        BadFile{"children_built_too_deep", DeepChildren(40), {"children nested deeper"}},
        BadFile{"whole_number_out_of_range", R"({"objects": [{"name": "Car", "layer": 4294967297}]})",
                {"'Car'", "field 'layer'", "4294967297"}},
        BadFile{"whole_number_below_range",
                OneComponent(R"({"type": "SceneProbe", "fields": {"value": -9223372036854775808}})"),
                {"field 'value'", "-9223372036854775808"}},
        BadFile{"plane_cells_overflow", OneComponent(R"({"type": "MeshFilter", "fields": {"mesh": "builtin:plane:65536x65536"}})"),
                {"builtin:plane:65536x65536", "250000"}},
        BadFile{"noise_too_long", OneComponent(R"({"type": "AudioSource", "fields": {"clip": "noise:40000"}})"),
                {"noise:40000", "seconds"}},
        BadFile{"noise_seed_not_whole", OneComponent(R"({"type": "AudioSource", "fields": {"clip": "noise:1:1e30"}})"),
                {"noise:1:1e30", "seed"}},
        BadFile{"mesh_from_a_device", OneComponent(R"({"type": "MeshFilter", "fields": {"mesh": "/dev/zero"}})"),
                {"/dev/zero", "absolute"}},
        BadFile{"mesh_folder_instead_of_file", OneComponent(R"({"type": "MeshFilter", "fields": {"mesh": "meshes"}})"),
                {"meshes", "not a regular file"}, nullptr, {{"meshes/keep.json", "{}"}}},
        BadFile{"template_outside_the_content_folder", R"({"objects": [{"template": "../outside.json"}]})",
                {"../outside.json", "out of the content folder"}},
        BadFile{"template_by_absolute_path", R"({"objects": [{"template": "/etc/passwd"}]})", {"/etc/passwd", "absolute"}},
        BadFile{"sound_outside_the_content_folder",
                OneComponent(R"({"type": "AudioSource", "fields": {"clip": "sounds/../../horn.wav"}})"),
                {"sounds/../../horn.wav", "out of the content folder"}},
        BadFile{"texture_not_png",
                OneComponent(R"({"type": "MeshRenderer", "fields": {"materials": [{"texture": "paint.jpg"}]}})"),
                {"paint.jpg", "not a PNG"}, nullptr,
                {{"paint.jpg", std::string("\xFF\xD8\xFF\xC4\x00\x05\x00\x11\x00", 9)}}},
        BadFile{"texture_of_zero_size",
                OneComponent(R"({"type": "MeshRenderer", "fields": {"materials": [{"texture": "empty.ppm"}]}})"),
                {"empty.ppm", "not a PNG"}, nullptr, {{"empty.ppm", "P6\n0 0\n255\n"}}},
        // A PNG header asking for a side no phone's GPU takes: refused before anything is decoded.
        BadFile{"texture_too_wide",
                OneComponent(R"({"type": "MeshRenderer", "fields": {"materials": [{"texture": "wide.png"}]}})"),
                {"wide.png", "5000x1 pixels"}, nullptr,
                {{"wide.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x13\x88\0\0\0\x01\x08\x06\0\0\0\0\0\0\0", 33)}}}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

TEST(MissingSceneFileTest, IsRefusedNamingTheFile) {
    RegisterSceneProbes();
    ContentFolder content;
    content.Write("build.json", R"({"scenes": [{"name": "Gone", "file": "scenes/gone.json"}]})");
    HeadlessRunner runner;
    runner.scenes().SetContentRoot(content.root());
    // The build list loads even though the scene file it names does not exist; the error is due
    // only when that scene is loaded, and capturing starts after this point.
    ASSERT_TRUE(runner.scenes().LoadBuildList());
    LogCapture capture;
    EXPECT_FALSE(runner.scenes().LoadScene(0));
    ASSERT_EQ(capture.lines.size(), 1u);
    EXPECT_NE(capture.lines[0].text.find("scenes/gone.json"), std::string::npos);
}

TEST(BuildListFileTest, ANumberOutOfRangeIsReportedWithTheFileName) {
    ContentFolder content;
    // The name and file are in order and only the extra number is out of range, yet the whole list
    // must be refused, with the number quoted as written.
    content.Write("build.json", R"({"scenes": [{"name": "Home", "file": "scenes/home.json", "weight": 1e999}]})");
    HeadlessRunner runner;
    runner.scenes().SetContentRoot(content.root());
    LogCapture capture;
    EXPECT_FALSE(runner.scenes().LoadBuildList());
    ASSERT_EQ(capture.lines.size(), 1u);
    EXPECT_NE(capture.lines[0].text.find("build.json"), std::string::npos) << capture.lines[0].text;
    EXPECT_NE(capture.lines[0].text.find("1e999"), std::string::npos) << capture.lines[0].text;
}

TEST(ContentPathTest, ALinkLeadingOutOfTheContentFolderIsRefused) {
    ContentFolder outside;
    // This is a valid template, so following the link would create an object called Secret, which
    // the last check looks for.
    outside.Write("secret.json", R"({"object": {"name": "Secret"}})");
    ContentFolder content;
    std::filesystem::create_symlink(outside.root(), content.root() / "elsewhere");
    HeadlessRunner runner;
    runner.scenes().SetContentRoot(content.root());
    LogCapture capture;
    // The template path is relative and has no ".." in it, so its text alone looks acceptable;
    // only resolving the link shows that it leaves the folder.
    EXPECT_FALSE(runner.scenes().RunSceneData(
        nlohmann::json::parse(R"({"objects": [{"template": "elsewhere/secret.json"}]})"), "linked.json"));
    ASSERT_EQ(capture.lines.size(), 1u);
    EXPECT_NE(capture.lines[0].text.find("leads out of the content folder"), std::string::npos) << capture.lines[0].text;
    EXPECT_EQ(GameObject::Find("Secret"), nullptr);
}

TEST(BuildListFileTest, BadBuildListIsReported) {
    RegisterSceneProbes();
    ContentFolder content;
    // The entry has a name but no file, so the JSON is valid and the refusal has to come from
    // checking the entry itself.
    content.Write("build.json", R"({"scenes": [{"name": "NoFile"}]})");
    HeadlessRunner runner;
    runner.scenes().SetContentRoot(content.root());
    LogCapture capture;
    EXPECT_FALSE(runner.scenes().LoadBuildList());
    EXPECT_TRUE(capture.Contains("build.json"));
}

}  // namespace
}  // namespace platform
