/*
 * Checks that component types named in the content's JSON files are known to the TypeRegistry. A
 * recursive collector gathers the names into a set; the first test pins down what it picks up on
 * small inline documents, and the second runs it over the content directory and looks each name
 * up. The second result is only as good as the collector, so a new place where files can name a
 * type needs a change there and a case in the table.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/scene/TypeRegistry.h"

using namespace platform;
using nlohmann::json;

namespace {

// Every component type a scene or template file names: entries of "components" and "overrides",
// and the "component" a button binding picks on its target.
void CollectTypeNames(const json& data, std::set<std::string>& names) {
    if (data.is_array()) {
        for (const json& item : data) CollectTypeNames(item, names);
        return;
    }
    if (!data.is_object()) return;
    for (const char* list : {"components", "overrides"}) {
        if (!data.contains(list) || !data[list].is_array()) continue;
        for (const json& entry : data[list]) {
            // Only the "type" of a direct entry in these two lists counts. A "type" elsewhere,
            // such as a light's "Point", is passed over.
            if (entry.is_object() && entry.contains("type") && entry["type"].is_string()) {
                names.insert(entry["type"].get<std::string>());
            }
        }
    }
    // Both keys are required, so a "component" without a "method" beside it is not taken for a
    // button binding.
    if (data.contains("method") && data.contains("component") && data["component"].is_string()) {
        names.insert(data["component"].get<std::string>());
    }
    // Descends into every value, including the lists just read, because a component's fields can
    // hold bindings with type names of their own. The set absorbs repeats.
    for (const auto& [key, value] : data.items()) CollectTypeNames(value, names);
}

std::set<std::string> TypeNamesIn(const char* text) {
    std::set<std::string> names;
    CollectTypeNames(json::parse(text), names);
    return names;
}

TEST(ContentTypeNames, TheCollectorFindsEveryPlaceAFileNamesAType) {
    struct Case {
        const char* name;
        const char* text;
        std::set<std::string> expected;
    };
    const Case cases[] = {
        {"components of an object", R"({"objects": [{"components": [{"type": "A"}, {"type": "B"}]}]})", {"A", "B"}},
        {"components of a child", R"({"objects": [{"children": [{"children": [{"components": [{"type": "C"}]}]}]}]})",
         {"C"}},
        {"a template's object", R"({"object": {"name": "Car", "components": [{"type": "D"}]}})", {"D"}},
        {"overrides of a template copy", R"({"objects": [{"template": "t.json", "overrides": [{"path": "X", "type": "E"}]}]})",
         {"E"}},
        {"a button binding's component",
         R"({"objects": [{"components": [{"type": "Button", "fields": {"onClick": [{"target": "m", "component": "F", "method": "Go"}]}}]}]})",
         {"Button", "F"}},
        {"light kinds and mesh data are not component types",
         R"({"objects": [{"components": [{"type": "Light", "fields": {"type": "Point"}}]}], "type": "G"})", {"Light"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TypeNamesIn(c.text), c.expected) << c.name;
    }
}

// Every type named under content/ must be registered by the registration functions the game's
// main calls, or the file would be refused at load time.
TEST(ContentTypeNames, EveryTypeNamedByAShippedSceneOrTemplateIsRegistered) {
    std::map<std::string, std::string> firstFileOf;
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(CURVED_CONTENT_DIR)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        std::set<std::string> names;
        CollectTypeNames(json::parse(in), names);
        // emplace leaves an existing key alone, so each type keeps the first file met that names
        // it, for the failure message.
        for (const std::string& name : names) firstFileOf.emplace(name, entry.path().string());
        ++files;
    }
    // Guards against a wrong or nearly empty directory, where the loop at the end would have
    // little or nothing to check.
    EXPECT_GT(files, 20);
    std::set<std::string> named;
    for (const auto& [name, file] : firstFileOf) named.insert(name);
    // One type of each library, so a walker that finds nothing cannot pass.
    EXPECT_THAT(named, ::testing::IsSupersetOf({"MeshRenderer", "SplineFormer", "VehicleControl", "level_selection"}));
    for (const auto& [name, file] : firstFileOf) {
        const TypeInfo* type = TypeRegistry::Instance().Find(name);
        // EXPECT lets the loop go on, so one run reports all unregistered types.
        EXPECT_NE(type, nullptr) << name << " (named in " << file << ") is not registered";
    }
}

}  // namespace
