/*
 * Checks two pieces of program-wide state: shader globals, which keep the last value set under
 * each exact name, and the screen size, which is held at one pixel or more each way.
 */
#include <gtest/gtest.h>

#include "platform/app/HeadlessRunner.h"
#include "platform/display/Screen.h"
#include "platform/render/Shader.h"

using namespace platform;

namespace {

TEST(ShaderGlobals, ReadBackWhatWasSetAndZeroForNamesNeverSet) {
    // The globals are static and can outlive whatever set them, so the zero check below needs a
    // cleared table first.
    Shader::ClearGlobals();
    EXPECT_EQ(Shader::GetGlobalFloat("_CurvatureX"), 0.0f);
    Shader::SetGlobalFloat("_CurvatureX", 0.002f);
    Shader::SetGlobalFloat("_Dist", 30.0f);
    Shader::SetGlobalFloat("_CurvatureX", -0.001f);
    EXPECT_EQ(Shader::GetGlobalFloat("_CurvatureX"), -0.001f);
    EXPECT_EQ(Shader::GetGlobalFloat("_Dist"), 30.0f);
    EXPECT_EQ(Shader::GetGlobalFloat("_curvaturex"), 0.0f) << "names are case-sensitive";
    Shader::ClearGlobals();
    EXPECT_EQ(Shader::GetGlobalFloat("_Dist"), 0.0f);
}

TEST(ScreenSize, KeepsWhatTheWindowSetsAndAtLeastOnePixel) {
    HeadlessRunner runner;  // the size belongs to the run: its end puts the default back
    Screen::SetSize(640, 360);
    EXPECT_EQ(Screen::width(), 640);
    EXPECT_EQ(Screen::height(), 360);
    Screen::SetSize(0, -5);  // a minimised window
    EXPECT_EQ(Screen::width(), 1);
    EXPECT_EQ(Screen::height(), 1);
}

}  // namespace
