#include <gtest/gtest.h>

#include "platform/app/CommandLine.h"

using platform::CommandLine;

namespace {

TEST(CommandLine, MousePlacesThePointerForAScreenshot) {
    const CommandLine line = CommandLine::Parse({"--scene", "27", "--mouse", "640,300", "--screenshot", "x.png"});
    EXPECT_TRUE(line.error.empty()) << line.error;
    ASSERT_TRUE(line.mouse);
    EXPECT_EQ(line.mouse->first, 640);
    EXPECT_EQ(line.mouse->second, 300);
    EXPECT_FALSE(CommandLine::Parse({}).mouse);
}


class CommandLineBadMouse : public ::testing::TestWithParam<const char*> {};

TEST_P(CommandLineBadMouse, IsRefusedWithTheReason) {
    const CommandLine line = CommandLine::Parse({"--mouse", GetParam()});
    EXPECT_FALSE(line.mouse);
    EXPECT_NE(line.error.find("--mouse needs X,Y"), std::string::npos) << line.error;
}

INSTANTIATE_TEST_SUITE_P(Table, CommandLineBadMouse, ::testing::Values("640", "640,", ",300", "a,b", "1.5,2", "3,4,5"));

TEST(CommandLine, MouseWithoutAValueIsRefused) {
    const CommandLine line = CommandLine::Parse({"--mouse"});
    EXPECT_EQ(line.error, "--mouse needs a value");
}

}  // namespace
