// Every number that scene data may set, in every component type the game registers, has a range a
// designer would call sound: a value just outside it on either side, and a float beyond what a
// float holds (1e39 would be stored as infinity), is refused at load with one line naming the
// field, and both ends of the range load.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/app/HeadlessRunner.h"
#include "platform/loading/SceneFile.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeRegistry.h"

namespace platform {
namespace {

using nlohmann::json;

struct Number {
    std::string type;   // a concrete type that has the field (the field may be its base's)
    std::string field;  // as scene data names it
    FieldNumber number;

    std::string Name() const {
        std::string name = type + "." + field;
        for (const std::string& step : number.path) name += step == "[]" ? "[]" : "." + step;
        return name;
    }
};

// Each field once, tried on the first concrete type that has it.
std::vector<Number> EveryNumber() {
    std::vector<Number> numbers;
    std::set<const FieldInfo*> seen;
    const TypeRegistry& registry = TypeRegistry::Instance();
    for (const std::string& name : registry.Names()) {
        const TypeInfo* type = registry.Find(name);
        if (!type->create) continue;
        for (const TypeInfo* level = type; level != nullptr; level = level->base) {
            for (const FieldInfo& field : level->fields) {
                if (!seen.insert(&field).second) continue;
                for (const FieldNumber& number : field.numbers) numbers.push_back({name, field.name, number});
            }
        }
    }
    return numbers;
}

json ValueAt(const std::vector<std::string>& path, size_t step, const json& value) {
    if (step == path.size()) return value;
    if (path[step] == "[]") return json::array({ValueAt(path, step + 1, value)});
    return json{{path[step], ValueAt(path, step + 1, value)}};
}

json SceneSetting(const Number& n, const json& value) {
    return json{{"objects",
                 {{{"name", "Probe"},
                   {"components", {{{"type", n.type}, {"fields", {{n.field, ValueAt(n.number.path, 0, value)}}}}}}}}}};
}

// Just outside [least, most], by a step the number's type can tell apart from the bound.
double Below(const FieldNumber& n) { return n.whole ? n.least - 1 : n.least - std::max(1e-3, std::fabs(n.least) * 1e-3); }
double Above(const FieldNumber& n) { return n.whole ? n.most + 1 : n.most + std::max(1e-3, std::fabs(n.most) * 1e-3); }

json AsJson(const FieldNumber& n, double value) {
    if (n.whole) return static_cast<int64_t>(value);
    return value;
}

TEST(FieldRanges, EveryNumberInSceneDataHasARange) {
    std::string unranged;
    for (const Number& n : EveryNumber()) {
        if (!n.number.ranged) unranged += "  " + n.Name() + "\n";
    }
    EXPECT_EQ(unranged, "") << "numbers scene data may set without a range (bind them with least and most):\n" << unranged;
}

TEST(FieldRanges, AValueOutsideTheRangeIsRefusedWithOneLineNamingTheField) {
    HeadlessRunner runner;
    TemplateLibrary templates(CURVED_CONTENT_DIR);
    const std::vector<Number> numbers = EveryNumber();
    ASSERT_FALSE(numbers.empty()) << "no component type was registered";
    for (const Number& n : numbers) {
        if (!n.number.ranged) continue;
        std::vector<json> refused = {AsJson(n.number, Below(n.number)), AsJson(n.number, Above(n.number))};
        if (!n.number.whole) {
            refused.push_back(1e39);
            refused.push_back(-1e39);
        }
        for (const json& value : refused) {
            LogCapture log;
            EXPECT_FALSE(runner.scenes().RunSceneData(SceneSetting(n, value), "ranges.json")) << n.Name() << " = " << value;
            ASSERT_EQ(log.lines.size(), 1u) << n.Name() << " = " << value;
            EXPECT_NE(log.lines[0].text.find("field '" + n.field + "'"), std::string::npos) << log.lines[0].text;
        }
        for (const double end : {n.number.least, n.number.most}) {
            Scene scene;
            EXPECT_NO_THROW(BuildSceneObjects(SceneSetting(n, AsJson(n.number, end)), "ranges.json", scene, templates))
                << n.Name() << " = " << end << " is inside its own range";
        }
    }
}

// The values that once froze the riders demo or filled the memory are refused at load.
TEST(FieldRanges, SizesThatHungOrFilledTheMemoryAreRefused) {
    HeadlessRunner runner;
    json manyGroups = json::array();
    for (int i = 0; i < 100000; ++i) manyGroups.push_back(json::object());
    const struct {
        const char* type;
        const char* field;
        json value;
        const char* refusal;
    } cases[] = {
        {"WaypointRider", "_speed", 1e39, "field '_speed'"},
        {"WaypointRider", "_speed", 2147483647, "field '_speed'"},
        {"ProceduralSpline", "_nodesNumber", 2147483647, "field '_nodesNumber'"},
        {"SplineFormer", "SegmentsNumber", 2147483647, "field 'SegmentsNumber'"},
        {"SplineFormer", "LoftingGroups", manyGroups, "100000 lofting groups; a road lofts at most 256"},
        {"ParticleSystem", "main", {{"maxParticles", 2147483647}}, "field 'main'"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        const json scene = {{"objects", {{{"name", "Probe"}, {"components", {{{"type", c.type}, {"fields", {{c.field, c.value}}}}}}}}}};
        EXPECT_FALSE(runner.scenes().RunSceneData(scene, "sizes.json")) << c.type << "." << c.field;
        ASSERT_EQ(log.lines.size(), 1u) << c.type << "." << c.field;
        EXPECT_NE(log.lines[0].text.find(c.refusal), std::string::npos) << log.lines[0].text;
    }
}

}  // namespace
}  // namespace platform
