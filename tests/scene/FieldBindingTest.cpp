/*
 * Feeds JSON scene data through the scene loader and checks what arrives in FieldHolder's bound
 * fields. Load wraps a test's fields in a small fixed scene, runs it and hands back the holder, or
 * null if the loader refuses the data. The first tests compare converted values and resolved
 * references; BadFieldTest reuses Load with one bad value per case and expects a refusal with a
 * single telling log line.
 */
#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "tests/support/MathExpectations.h"
#include "tests/scene/SceneFixture.h"

namespace platform {
namespace {

using nlohmann::json;

class FieldBindingTest : public SceneTest {
protected:
    // The scene gives references three kinds of target: Pin is a child of Holder and has a probe,
    // Far is a separate root without one, and other ids do not exist. A test may call Load again,
    // and must then use the newly returned holder.
    FieldHolder* Load(const json& fields) {
        const json scene = {{"objects",
                             {{{"id", "holder"},
                               {"name", "Holder"},
                               {"components", {{{"type", "FieldHolder"}, {"fields", fields}}}},
                               {"children", {{{"id", "pin"}, {"name", "Pin"}, {"components", {{{"type", "CallbackProbe"}}}}}}}},
                              {{"id", "far"}, {"name", "Far"}}}}};
        if (!runner.scenes().RunSceneData(scene, "binding.json")) return nullptr;
        return runner.scene().FindObjectOfType<FieldHolder>();
    }
};

TEST_F(FieldBindingTest, PlainFields) {
    FieldHolder* holder = Load({{"count", 3}, {"speed", 4}, {"flag", true}, {"label", "go"}});
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->count, 3);
    EXPECT_FLOAT_EQ(holder->speed, 4.0f);  // a whole number is a number too
    EXPECT_TRUE(holder->flag);
    EXPECT_EQ(holder->label, "go");
}

TEST_F(FieldBindingTest, VectorsRotationsAndColours) {
    FieldHolder* holder =
        Load({{"offset", {1, 2, 3}}, {"turn", {{"euler", {0, 90, 0}}}}, {"tint", {0.5, 0.25, 1}}});
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->offset, Vector3(1, 2, 3));
    ExpectSameRotation(holder->turn, Quaternion::AngleAxis(90, Vector3::up()));
    // Three numbers leave alpha at 1; the four-number form below sets it.
    EXPECT_EQ(holder->tint, Color(0.5f, 0.25f, 1.0f, 1.0f));
    // Four plain numbers are the quaternion's own components. Here the length is 2, so (0, 0, 0,
    // 2) becomes (0, 0, 0, 1).
    holder = Load({{"turn", {0, 0, 0, 2}}, {"tint", {1, 1, 1, 0.5}}});
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->turn, Quaternion::identity());  // normalised
    EXPECT_EQ(holder->tint.a, 0.5f);
}

TEST_F(FieldBindingTest, EnumsByNameOrNumber) {
    // The default gear is Neutral, so both Drive and Reverse show that the value was really
    // written.
    EXPECT_EQ(Load({{"gear", "Drive"}})->gear, Gear::Drive);
    EXPECT_EQ(Load({{"gear", 0}})->gear, Gear::Reverse);
}

TEST_F(FieldBindingTest, ListsAndRecords) {
    FieldHolder* holder = Load({{"numbers", {4, 5, 6}},
                                {"tags", {{{"label", "a"}, {"price", 10}, {"marker", "pin"}}, {{"label", "b"}}}}});
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->numbers, (std::vector<int>{4, 5, 6}));
    ASSERT_EQ(holder->tags.size(), 2u);
    EXPECT_EQ(holder->tags[0].label, "a");
    EXPECT_EQ(holder->tags[0].price, 10);
    EXPECT_EQ(holder->tags[0].marker.get(), GameObject::Find("Pin"));
    EXPECT_EQ(holder->tags[1].label, "b");
    // The second record gives only a label, so its marker keeps the empty default.
    EXPECT_EQ(holder->tags[1].marker.get(), nullptr);
}

TEST_F(FieldBindingTest, ReferencesByIdToObjectsAndComponents) {
    // Covers the accepted spellings: an object with a "ref" key, a bare id, and null for an empty
    // slot. The probe field names an object's id but receives the CallbackProbe found on that
    // object.
    FieldHolder* holder =
        Load({{"target", {{"ref", "far"}}}, {"probe", "pin"}, {"targets", {"pin", "far", nullptr}}});
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->target.get(), GameObject::Find("Far"));
    EXPECT_EQ(holder->probe.get(), GameObject::Find("Pin")->GetComponent<CallbackProbe>());
    ASSERT_EQ(holder->targets.size(), 3u);
    EXPECT_EQ(holder->targets[0].get(), GameObject::Find("Pin"));
    EXPECT_EQ(holder->targets[1].get(), GameObject::Find("Far"));
    EXPECT_EQ(holder->targets[2].get(), nullptr);
    // References resolve before Awake runs.
    EXPECT_FALSE(holder->targetWasInsideAtAwake);
    // Pin sits under Holder while Far does not, so the flag can turn true only if target was
    // filled in before Awake looked at it.
    EXPECT_TRUE(Load({{"target", "pin"}})->targetWasInsideAtAwake);
}

struct BadField {
    const char* name;
    json fields;
    const char* fragment;
};

// GoogleTest picks this up by argument-dependent lookup when it prints a parameter, so a failure
// shows the case name.
void PrintTo(const BadField& c, std::ostream* os) { *os << c.name; }

class BadFieldTest : public FieldBindingTest, public ::testing::WithParamInterface<BadField> {};

TEST_P(BadFieldTest, IsRefusedNamingTheField) {
    LogCapture capture;
    EXPECT_EQ(Load(GetParam().fields), nullptr);
    // One bad value must give one message, not a chain of them. The assert also guards the index
    // below.
    ASSERT_EQ(capture.lines.size(), 1u);
    const std::string& line = capture.lines[0].text;
    EXPECT_NE(line.find("binding.json"), std::string::npos) << line;
    EXPECT_NE(line.find("'Holder'"), std::string::npos) << line;
    EXPECT_NE(line.find(GetParam().fragment), std::string::npos) << line;
}

// The case names become test name suffixes, so they must be unique and use only letters, digits
// and underscores. Where the fault lies inside a record or in an id, the fragment is that inner
// name or id: "colour" rather than "tags".
INSTANTIATE_TEST_SUITE_P(
    Cases, BadFieldTest,
    ::testing::Values(BadField{"text_for_an_int", {{"count", "three"}}, "field 'count'"},
                      BadField{"fraction_for_an_int", {{"count", 1.5}}, "field 'count'"},
                      BadField{"number_for_a_bool", {{"flag", 1}}, "field 'flag'"},
                      BadField{"unknown_enum_name", {{"gear", "Fly"}}, "field 'gear'"},
                      BadField{"short_vector", {{"offset", {1, 2}}}, "field 'offset'"},
                      BadField{"unknown_record_field", {{"tags", {{{"colour", 1}}}}}, "colour"},
                      BadField{"dangling_reference", {{"target", "nowhere"}}, "nowhere"},
                      BadField{"reference_to_an_object_without_the_component", {{"probe", "far"}}, "field 'probe'"}),
    [](const ::testing::TestParamInfo<BadField>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform
