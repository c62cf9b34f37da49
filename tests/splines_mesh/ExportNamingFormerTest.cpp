/*
 * Checks the names and paths that the export options build for a lofting group of a two-node
 * spline. The fixture's helpers reach the options through the former, so a test changes an option
 * or the object's name and asks for the name again. Later tests cover the running number, dates
 * under an unknown locale, and object names that could lead out of the export folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <stdexcept>

#include "SplineFixture.h"
#include "splines/former/ExportOptionsContainer.h"

using namespace platform;

class ExportNaming : public testing::Test {
protected:
    SplineFixture spline{{{0, 0, 0}, {0, 0, 10}}};
    ExportOptionsContainer& options() { return *spline.former->ExportOptions; }
    std::string NameOfFirst() { return options().GetName(*spline.former, &spline.group()); }
};

TEST_F(ExportNaming, FixedPatternUsesTheObjectNameUncleaned) {
    EXPECT_EQ("Road Lg#0 result", NameOfFirst());
    spline.object->name = "a/b";
    EXPECT_EQ("a/b Lg#0 result", NameOfFirst());
    options().ExtendedNaming = true;
    EXPECT_EQ("a_b Lg#0 result", NameOfFirst());
}

// Parts are joined with single spaces in the order object name, group index, custom text, number.
// The number moves on with each request, so asking twice gives 1 and then 2. With all parts off
// and no custom text the name is empty.
TEST_F(ExportNaming, ExtendedNamingJoinsTheSelectedParts) {
    options().ExtendedNaming = true;
    EXPECT_EQ("Road Lg#0 result", NameOfFirst());
    options().AddAutoIncrementNumber = true;
    EXPECT_EQ("Road Lg#0 result 1", NameOfFirst());
    EXPECT_EQ("Road Lg#0 result 2", NameOfFirst());
    options().AddObjectName = false;
    options().AddLoftingGroupIndex = false;
    options().AddAutoIncrementNumber = false;
    options().CustomName = "my road";
    EXPECT_EQ("my road", NameOfFirst());
    options().CustomName = "";
    EXPECT_EQ("", NameOfFirst());
}

// The index is the group's position in the former's list, so a group added after the first reads 1
// and one that was never added reads -1.
TEST_F(ExportNaming, AGroupOutsideTheListReadsMinusOne) {
    LoftingGroup stray;
    EXPECT_EQ("Road Lg#-1 result", options().GetName(*spline.former, &stray));
    auto second = std::make_shared<LoftingGroup>();
    spline.former->LoftingGroups->push_back(second);
    EXPECT_EQ("Road Lg#1 result", options().GetName(*spline.former, second.get()));
}

TEST_F(ExportNaming, DateAndTimeArriveCleaned) {
    options().ExtendedNaming = true;
    // Leaves the date and time as the sole part, so a non-empty name can come from nothing else.
    options().AddObjectName = false;
    options().AddLoftingGroupIndex = false;
    options().CustomName = "";
    options().AddDateTime = true;
    const std::string name = NameOfFirst();
    EXPECT_FALSE(name.empty());
    EXPECT_EQ(std::string::npos, name.find('/'));
}

// Reads saved scene data that names no other object or file.
struct SavedData final : ReadContext {
    // Always throws, and the noreturn mark is what lets the two overrides below end without
    // returning a value.
    [[noreturn]] void Fail(const std::string& problem) override { throw std::runtime_error(problem); }
    GameObject* FindById(const std::string&) override { return nullptr; }
    GameObject* LoadTemplate(const std::string& path) override { Fail("no templates here: " + path); }
    std::filesystem::path ContentPath(const std::string& path) override { Fail("no files here: " + path); }
};

TEST_F(ExportNaming, TheRunningNumberStopsAtTheTopOfItsRange) {
    options().ExtendedNaming = true;
    options().AddAutoIncrementNumber = true;
    SavedData context;
    // Loads the counter as 2147483646. The first name raises it to 2147483647, the largest int,
    // and the second must repeat that value, since one more step would overflow.
    ReadField(nlohmann::json{{"_uk", std::numeric_limits<int>::max() - 1}}, options(), context);
    EXPECT_EQ("Road Lg#0 result 2147483647", NameOfFirst());
    EXPECT_EQ("Road Lg#0 result 2147483647", NameOfFirst());
}

TEST_F(ExportNaming, ADateUnderALocaleThatIsNotInstalledStillArrives) {
    options().ExtendedNaming = true;
    options().CustomName = "";
    options().AddDateTime = true;
    const char* before = std::getenv("LC_ALL");
    // Copied at once, because setenv may invalidate the pointer that getenv returned. The pointer
    // itself then tells only whether the variable was set.
    const std::string saved = before ? before : "";
    setenv("LC_ALL", "xx_NOWHERE.UTF-8", 1);
    std::string name;
    EXPECT_NO_THROW(name = NameOfFirst());
    // Puts the environment back for later tests in this process; a variable that was unset must be
    // removed, not left as an empty string.
    if (before) {
        setenv("LC_ALL", saved.c_str(), 1);
    } else {
        unsetenv("LC_ALL");
    }
    EXPECT_TRUE(name.starts_with("Road Lg#0 ")) << name;
}

struct EscapingName {
    const char* objectName;
    bool extended;
};

// GoogleTest finds this overload by argument type and uses it to show the parameter in readable
// form.
void PrintTo(const EscapingName& name, std::ostream* os) {
    *os << name.objectName << (name.extended ? " (extended)" : "");
}

class ExportPathStaysInItsFolder : public ExportNaming, public testing::WithParamInterface<EscapingName> {};

TEST_P(ExportPathStaysInItsFolder, WhateverTheObjectIsCalled) {
    spline.object->name = GetParam().objectName;
    options().ExtendedNaming = GetParam().extended;
    // Drops the other parts so that the object's name stands alone; otherwise ".." would become a
    // harmless longer name such as ".. Lg#0".
    if (GetParam().extended) {
        options().AddLoftingGroupIndex = false;
        options().CustomName = "";
    }
    const std::filesystem::path path = options().ExportPath(*spline.former, &spline.group());
    // A file called ".." would still pass this check, as the parent of "Generated/Splines/.." is
    // "Generated/Splines". The file name and the normalised path are therefore checked as well.
    EXPECT_EQ(path.parent_path(), std::filesystem::path("Generated/Splines")) << path;
    EXPECT_NE(path.filename(), "..");
    EXPECT_NE(path.filename(), ".");
    EXPECT_EQ(path.lexically_normal().parent_path(), std::filesystem::path("Generated/Splines")) << path;
}

// The absolute name matters because appending an absolute path to a folder with the path operator
// discards the folder.
INSTANTIATE_TEST_SUITE_P(Cases, ExportPathStaysInItsFolder,
                         testing::Values(EscapingName{"../../Road", false}, EscapingName{"../../Road", true},
                                         EscapingName{"..", true}, EscapingName{"/etc/Road", false},
                                         EscapingName{".", true}));
