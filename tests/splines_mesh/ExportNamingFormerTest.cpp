#include <gtest/gtest.h>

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

TEST_F(ExportNaming, AGroupOutsideTheListReadsMinusOne) {
    LoftingGroup stray;
    EXPECT_EQ("Road Lg#-1 result", options().GetName(*spline.former, &stray));
    auto second = std::make_shared<LoftingGroup>();
    spline.former->LoftingGroups->push_back(second);
    EXPECT_EQ("Road Lg#1 result", options().GetName(*spline.former, second.get()));
}

TEST_F(ExportNaming, DateAndTimeArriveCleaned) {
    options().ExtendedNaming = true;
    options().AddObjectName = false;
    options().AddLoftingGroupIndex = false;
    options().CustomName = "";
    options().AddDateTime = true;
    const std::string name = NameOfFirst();
    EXPECT_FALSE(name.empty());
    EXPECT_EQ(std::string::npos, name.find('/'));
}
