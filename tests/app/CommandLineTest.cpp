/*
 * Checks how a list of arguments becomes a CommandLine: which values land in which fields, what
 * holds when an option is absent and what a refused line says. Parse reports trouble through the
 * error text of its result, which is empty for an accepted line, so the tests read that field.
 * Refused lines are rows of a table run through one parameterised test, and accepted lines have
 * tests of their own.
 */
#include "platform/app/CommandLine.h"

#include <gtest/gtest.h>

using platform::CommandLine;

namespace {

// Pairs the arguments, without a program name, with a piece of text the error must contain. It
// need not be the whole message, so wording around it can change.
struct RefusedLine {
    std::vector<std::string> arguments;
    std::string errorMentions;
};

// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the namespace
// of RefusedLine. The quotes keep an empty argument visible as ''.
void PrintTo(const RefusedLine& line, std::ostream* os) {
    for (const auto& argument : line.arguments) *os << "'" << argument << "' ";
}

class RefusedCommandLine : public testing::TestWithParam<RefusedLine> {};

TEST_P(RefusedCommandLine, SaysWhatIsWrong) {
    const CommandLine line = CommandLine::Parse(GetParam().arguments);
    EXPECT_NE(line.error.find(GetParam().errorMentions), std::string::npos) << "error: '" << line.error << "'";
    // Holds for every row, so a malformed --mouse value must leave the pointer unset and not half
    // filled.
    EXPECT_FALSE(line.mouse);
}

// Rows sit just outside the limits: 24 and 101 around 25 to 100, and 16385 one past 16384.
// --headless with --screenshot appears in both orders and also with a frame count, so neither the
// order nor --frames may lift the refusal.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedCommandLine,
    testing::Values(RefusedLine{{"--frames", "-5"}, "--frames"}, RefusedLine{{"--frames", "0"}, "--frames"},
                    RefusedLine{{"--headless", "--screenshot", "shot.png"}, "--screenshot"},
                    RefusedLine{{"--screenshot", "shot.png", "--frames", "3", "--headless"}, "--screenshot"},
                    RefusedLine{{"--data-dir", ""}, "--data-dir"}, RefusedLine{{"--content", ""}, "--content"},
                    RefusedLine{{"--screenshot", ""}, "--screenshot"}, RefusedLine{{"--frames"}, "--frames"},
                    RefusedLine{{"--frames", "2x"}, "--frames"}, RefusedLine{{"--bogus"}, "--bogus"},
                    RefusedLine{{"--mouse"}, "--mouse needs a value"},
                    RefusedLine{{"--mouse", "640"}, "--mouse needs X,Y"},
                    RefusedLine{{"--mouse", "640,"}, "--mouse needs X,Y"},
                    RefusedLine{{"--mouse", ",300"}, "--mouse needs X,Y"},
                    RefusedLine{{"--mouse", "a,b"}, "--mouse needs X,Y"},
                    RefusedLine{{"--mouse", "1.5,2"}, "--mouse needs X,Y"},
                    RefusedLine{{"--mouse", "3,4,5"}, "--mouse needs X,Y"},
                    RefusedLine{{"--render-scale", "24"}, "--render-scale needs a percent from 25 to 100, not 24"},
                    RefusedLine{{"--render-scale", "101"}, "--render-scale needs a percent from 25 to 100, not 101"},
                    RefusedLine{{"--render-scale", "0.5"}, "--render-scale needs a whole number, not '0.5'"},
                    RefusedLine{{"--width", "0"}, "--width needs a size of 1 pixel or more, not 0"},
                    RefusedLine{{"--height", "0"}, "--height needs a size of 1 pixel or more, not 0"},
                    RefusedLine{{"--width", "-640"}, "--width needs a size of 1 pixel or more, not -640"},
                    RefusedLine{{"--width", "100000"}, "--width 100000 is too large: at most 16384 pixels"},
                    RefusedLine{{"--height", "16385"}, "--height 16385 is too large"},
                    RefusedLine{{"--screenshot", "shot.png"}, "--screenshot needs --frames N"}));

TEST(CommandLine, AcceptsAWellFormedLine) {
    const CommandLine line = CommandLine::Parse({"--frames", "3", "--screenshot", "shot.png", "--data-dir", "/tmp/d"});
    EXPECT_EQ(line.error, "");
    EXPECT_EQ(line.frames, 3);
    EXPECT_EQ(line.screenshot, "shot.png");
    EXPECT_EQ(line.dataFolder, "/tmp/d");
    EXPECT_FALSE(line.headless);
}

TEST(CommandLine, RenderScaleIsAPercentForThisRun) {
    const CommandLine line = CommandLine::Parse({"--render-scale", "50"});
    EXPECT_EQ(line.error, "");
    EXPECT_EQ(line.renderScale, 50);
    EXPECT_FALSE(CommandLine::Parse({}).renderScale) << "unset: the saved setting decides";
    // A percent out of range leaves the field unset; it is not clamped to 100.
    EXPECT_FALSE(CommandLine::Parse({"--render-scale", "101"}).renderScale);
}

TEST(CommandLine, HeadlessWithoutFramesRunsTheDefaultLength) {
    const CommandLine line = CommandLine::Parse({"--headless"});
    EXPECT_EQ(line.error, "");
    // Stands for no count given. It cannot be mistaken for a real count, as zero and negative
    // counts are refused.
    EXPECT_EQ(line.frames, -1);
}

TEST(CommandLine, MousePlacesThePointerForAScreenshot) {
    const CommandLine line = CommandLine::Parse({"--scene", "27", "--mouse", "640,300", "--frames", "30", "--screenshot", "x.png"});
    EXPECT_TRUE(line.error.empty()) << line.error;
    // Has to stop the test on failure, because the next lines dereference the optional.
    ASSERT_TRUE(line.mouse);
    EXPECT_EQ(line.mouse->first, 640);
    EXPECT_EQ(line.mouse->second, 300);
    EXPECT_FALSE(CommandLine::Parse({}).mouse);
}

TEST(CommandLine, AutopilotIsADebugSwitchOffByDefault) {
    const CommandLine line = CommandLine::Parse({"--scene", "5", "--autopilot"});
    EXPECT_TRUE(line.error.empty()) << line.error;
    EXPECT_TRUE(line.autopilot);
    EXPECT_EQ(line.sceneIndex, 5);
    EXPECT_FALSE(CommandLine::Parse({"--scene", "5"}).autopilot);
    // The usage text must name the switch, so renaming it means changing both.
    EXPECT_NE(std::string(CommandLine::Usage()).find("--autopilot"), std::string::npos);
}

}  // namespace
