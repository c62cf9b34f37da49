/*
 * Checks that screen size, shader globals and guide shapes, which are reached through static
 * calls, do not leak from one runner to the next.
 */
#include <gtest/gtest.h>

#include "platform/app/HeadlessRunner.h"
#include "platform/display/Screen.h"
#include "platform/render/Gizmos.h"
#include "platform/render/Shader.h"

using namespace platform;

namespace {

// What one run leaves in process-wide values is gone when the next runner starts.
TEST(RunValues, ANewRunnerStartsWithDefaultScreenNoShaderGlobalsAndNoGuideShapes) {
    {
        HeadlessRunner first;
        Screen::SetSize(800, 480);
        Shader::SetGlobalFloat("_CurvatureX", 0.003f);
        Gizmos::SetColor(Color::red());
        Gizmos::DrawLine({0, 0, 0}, {1, 0, 0});
        first.Step();
        // Proves that the first run really left other values behind; without this the checks below
        // could pass on values that were never changed.
        ASSERT_EQ(Screen::width(), 800);
        ASSERT_EQ(Shader::GetGlobalFloat("_CurvatureX"), 0.003f);
    }
    HeadlessRunner second;
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);
    EXPECT_EQ(Shader::GetGlobalFloat("_CurvatureX"), 0.0f);
    EXPECT_TRUE(Gizmos::TakeRecorded().empty());
    // Drawn without setting a colour first, so the recorded shape reveals the current default.
    Gizmos::DrawLine({0, 0, 0}, {1, 0, 0});
    const auto shapes = Gizmos::TakeRecorded();
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes.front().color, Color::white()) << "the guide colour of the last run carried over";
}

}  // namespace
