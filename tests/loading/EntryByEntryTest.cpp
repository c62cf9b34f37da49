/*
 * Runs a table of small scene files through two ways of loading and demands the same outcome from
 * both. The fixture writes the case's text into a content folder behind a one-scene build list;
 * one route loads that scene by its index, the other parses the same text into a JSON document and
 * runs it. Both end in an Outcome of plain text, so the first result can still be compared after
 * the second load has replaced its scene. A second test calls BuildSceneEntries directly, because
 * equal outcomes alone would not show which way a file was read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/app/HeadlessRunner.h"
#include "platform/json/JsonFile.h"
#include "platform/loading/SceneFile.h"
#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "tests/loading/SceneProbes.h"
#include "tests/support/ContentFolder.h"
#include "tests/support/SceneOutline.h"

namespace platform {
namespace {

// Serves as the path on disk and as the name handed to both readers, so the file name in a message
// cannot make the two logs differ. It must match the "file" entry written to build.json.
constexpr const char* kFile = "scenes/case.json";

struct FileCase {
    const char* name;
    std::string scene;
    // False covers two kinds of file: those that load but are not plain, such as
    // "key_with_an_escape", and those that are refused. A case with a refusal therefore has false
    // here.
    bool entryByEntry;     // a plain scene file that builds: read entry by entry, not whole
    const char* refusal;   // part of the one log line of a refused file; null when it loads
};

// GoogleTest finds this function by its name and prints the parameter with it; otherwise a failure
// would show the bytes of the struct.
void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

// The outline, and what the probes' fields were set to (references by the name of their object).
std::string Built(const Scene& scene) {
    std::string text = SceneOutline(scene);
    for (const auto& object : scene.objects()) {
        for (SceneProbe* probe : object->GetComponents<SceneProbe>()) {
            // An unset reference prints as "-", so a null and a wrong target give different text.
            // The case "references_back_and_ahead" yields "A: value=0 other=B others=D,C,B,",
            // which also fixes the order of the list.
            text += object->name + ": value=" + std::to_string(probe->value) +
                    " other=" + (probe->other ? probe->other->name : "-") + " others=";
            for (const auto& other : probe->others) text += (other ? other->name : "-") + ",";
            text += "\n";
        }
    }
    return text;
}

// What loading the file did: what it built, or every log line of its refusal.
struct Outcome {
    bool loaded = false;
    std::string built;
    std::vector<std::string> log;
};

// Reading a scene file entry by entry builds what reading it whole builds, and a file refused
// either way is refused with the message of the whole reading.
class EntryByEntryTest : public ::testing::TestWithParam<FileCase> {
protected:
    EntryByEntryTest() {
        RegisterSceneProbes();
        // The files and the content root have to be in place before LoadBuildList, which looks for
        // build.json under that root.
        content.Write("build.json", R"({"scenes": [{"name": "Case", "file": "scenes/case.json"}]})");
        content.Write(kFile, GetParam().scene);
        runner.scenes().SetContentRoot(content.root());
        runner.scenes().LoadBuildList();
    }

    Outcome FromTheBuildList() {
        Outcome outcome;
        // The capture lives for one call, so lines logged by one reading do not end up in the
        // other's Outcome.
        LogCapture capture;
        outcome.loaded = runner.scenes().LoadSceneImmediately(0);
        if (outcome.loaded) outcome.built = Built(runner.scene());
        for (const LogLine& line : capture.lines) outcome.log.push_back(line.text);
        return outcome;
    }

    Outcome ReadWhole() {
        Outcome outcome;
        LogCapture capture;
        try {
            outcome.loaded = runner.scenes().RunSceneData(ParseJsonText(GetParam().scene, kFile), kFile);
        } catch (const ContentFileError& e) {
            // The parse is called from here and not by the scene manager, so its exception has to
            // be turned into a log line by hand. The prefix must equal the one logged on the build
            // list route, since the test compares the logs word for word.
            outcome.log.push_back(std::string("Scene refused: ") + e.what());
        }
        if (outcome.loaded) outcome.built = Built(runner.scene());
        for (const LogLine& line : capture.lines) outcome.log.push_back(line.text);
        return outcome;
    }

    // Members are destroyed in reverse order, so the runner is gone before the folder its scenes
    // were read from.
    ContentFolder content;
    HeadlessRunner runner;
};

TEST_P(EntryByEntryTest, BuildsWhatAWholeReadingBuilds) {
    const Outcome entries = FromTheBuildList();
    const Outcome whole = ReadWhole();
    EXPECT_EQ(entries.loaded, whole.loaded);
    EXPECT_EQ(entries.built, whole.built);
    EXPECT_EQ(entries.log, whole.log);
    if (GetParam().refusal) {
        // ASSERT ends the test here, because the next line indexes log[0]. Exactly one line also
        // means that a refusal is not reported twice, once per way of reading.
        ASSERT_EQ(entries.log.size(), 1u);
        EXPECT_NE(entries.log[0].find(GetParam().refusal), std::string::npos) << entries.log[0];
    } else {
        EXPECT_TRUE(entries.loaded);
        EXPECT_TRUE(entries.log.empty());
    }
}

// Builds into a scene and a template library of its own, apart from the runner's current scene.
TEST_P(EntryByEntryTest, PlainFilesAreReadEntryByEntry) {
    Scene scene;
    TemplateLibrary templates(content.root());
    EXPECT_EQ(BuildSceneEntries(GetParam().scene, kFile, scene, templates), GetParam().entryByEntry);
}

// A probe on "A" whose fields are `fields`, then the objects `after`.
std::string ProbeFirst(const std::string& fields, const std::string& after) {
    // `after` is pasted straight behind the first object, so it must be empty or begin with a
    // comma.
    return R"({"objects": [{"name": "A", "components": [{"type": "SceneProbe", "fields": )" + fields + "}]}" + after + "]}";
}

// The NUL is appended as a char to a std::string, because a literal holding one would be cut there
// on conversion. Offsets count from zero: 28 bytes precede the first NUL, so it sits at 28; in the
// other case 24 bytes precede it. Where a file has several problems, the expected message shows
// which wins: the unknown component type over the bad position, the syntax error over the
// component type. Case names become test names, so they must be unique and keep to letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, EntryByEntryTest,
    ::testing::Values(
        FileCase{"references_back_and_ahead",
                 R"({"name": "Refs", "objects": [{"id": "b", "name": "B"},
                     {"name": "A", "components": [{"type": "SceneProbe", "fields": {"other": "b", "others": ["d", "c", "b"]}}]},
                     {"id": "c", "name": "C", "position": [1, 2, 3]}, {"id": "d", "name": "D", "active": false}]})",
                 true, nullptr},
        FileCase{"reference_into_a_later_entry_s_children",
                 ProbeFirst(R"({"other": "kit/Panel/Button", "value": 7})",
                            R"(, {"name": "Between", "tag": "Prop"},
                               {"id": "kit", "name": "Kit", "children": [{"name": "Panel", "euler": [0, 90, 0],
                                "children": [{"name": "Button", "components": [{"type": "SceneProbe", "enabled": false}]}]}]})"),
                 true, nullptr},
        FileCase{"no_objects", R"({"objects": []})", true, nullptr},
        FileCase{"name_after_the_objects", " {\n\t\"objects\" : [ {\"name\": \"A\"} ] ,\r\n \"name\": \"L\\u00e9vel\" }\n", true,
                 nullptr},
        // Not plain: read whole, with what a whole reading makes of them.
        FileCase{"key_with_an_escape", R"({"obj\u0065cts": [{"name": "A"}]})", false, nullptr},
        FileCase{"name_not_text", R"({"name": 5, "objects": [{"name": "A"}]})", false, nullptr},
        FileCase{"objects_given_twice", R"({"objects": [{"name": "First"}], "objects": [{"name": "Second"}]})", false,
                 "the key 'objects' is given twice in one object"},
        FileCase{"key_twice_in_an_entry", R"({"objects": [{"name": "A"}, {"name": "B", "tag": "x", "name": "C"}]})", false,
                 "the key 'name' is given twice in one object"},
        FileCase{"field_twice_written_with_an_escape", ProbeFirst(R"({"value": 1, "v\u0061lue": 2})", ""), false,
                 "the key 'value' is given twice in one object"},
        FileCase{"same_key_in_sibling_objects", ProbeFirst(R"({"value": 1})", R"(, {"name": "B", "children": [{"name": "C"}, {"name": "D"}]})"),
                 true, nullptr},
        FileCase{"nul_byte_then_text", std::string(R"({"objects": [{"name": "A"}]})") + '\0' + R"(, "objects": [])", false,
                 "a NUL byte at offset 28"},
        FileCase{"nul_byte_inside_an_entry", std::string(R"({"objects": [{"name": "A)") + '\0' + R"("}]})", false, "a NUL byte at offset 24"},
        // A reference reads a slash as a path: an id with one would name two objects.
        FileCase{"id_with_a_slash_defined_later",
                 ProbeFirst(R"({"other": "kit/Panel"})",
                            R"(, {"id": "kit", "name": "Kit", "children": [{"name": "Panel"}]}, {"id": "kit/Panel", "name": "Exact"})"),
                 false, "id 'kit/Panel' has a '/'"},
        FileCase{"entry_not_an_object", R"({"objects": [{"name": "A"}, 5]})", false, "an object entry must be a JSON object"},
        FileCase{"unknown_key_at_the_top", R"({"objects": [{"name": "A"}], "extra": 1})", false, "unknown key 'extra'"},
        // Several problems: the whole reading's order decides which one is reported.
        FileCase{"setting_error_before_an_object_error",
                 R"({"objects": [{"name": "A", "position": "up"}, {"name": "B", "components": [{"type": "Warp"}]}]})", false,
                 "unknown component type"},
        FileCase{"object_error_before_a_syntax_error",
                 R"({"objects": [{"name": "A", "components": [{"type": "Warp"}]}, {"name": ]})", false, "not valid JSON"},
        FileCase{"error_inside_an_entry_looked_ahead_to",
                 ProbeFirst(R"({"other": "b"})", R"(, {"id": "b", "name": "B", "layer": "high"})"), false, "field 'layer'"},
        FileCase{"reference_to_no_object", ProbeFirst(R"({"other": "ghost"})", R"(, {"id": "b", "name": "B"})"), false,
                 "dangling reference to object id 'ghost'"},
        FileCase{"text_after_the_file", R"({"objects": [{"name": "A"}]} x)", false, "not valid JSON"},
        FileCase{"number_too_large_in_a_later_entry", R"({"objects": [{"name": "A"}, {"name": "B", "position": [1e999, 0, 0]}]})",
                 false, "1e999"}),
    [](const ::testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform
