/*
 * Builds the lit shader for each allowed mix of light counts, texture and fog in a real GL
 * context, then reads the uniform locations to see which parts were kept. The window comes first,
 * since shaders cannot be compiled without its context, and where none can be opened the test is
 * skipped. LitPrograms::Get hands out one Variant per LitFeatures, and the test relies on the
 * pointer to tell variants apart.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "platform/app/Window.h"
#include "platform/render/LitPrograms.h"
#include "tests/support/MesaLeaks.h"

namespace platform {
namespace {

using WorldShaderSource::LitFeatures;

// Every variant the renderer may ask for builds, is built once, and holds only the parts its
// features need: a count of zero or a switch turned off leaves nothing behind in the shader.
TEST(LitPrograms, EveryVariantBuildsWithOnlyTheUniformsItsFeaturesNeed) {
    std::string error;
    auto window = Window::OpenOffscreen(64, 64, error);
    if (!window) GTEST_SKIP() << "no display or GL ES 3 context could be opened here: " << error;
    PinMesaLibraries();
    // Declared after the window and so destroyed before it, while the context is still there.
    LitPrograms programs;
    std::set<const LitPrograms::Variant*> seen;
    for (int directional = 0; directional <= WorldShaderSource::kMaxDirectionalLights; ++directional) {
        for (int point = 0; point <= WorldShaderSource::kMaxPointLights; ++point) {
            for (const bool textured : {false, true}) {
                // Three pairs and not four: fog per pixel without any fog is not a combination
                // asked for here.
                for (const auto& [fogged, pixelFog] : {std::pair{false, false}, {true, false}, {true, true}}) {
                    const LitFeatures features{directional, point, textured, fogged, pixelFog};
                    SCOPED_TRACE(testing::Message() << directional << " directional, " << point << " point, textured "
                                                    << textured << ", fogged " << fogged << ", per pixel " << pixelFog);
                    LitPrograms::Variant* variant = programs.Get(features, error);
                    ASSERT_NE(variant, nullptr) << error;
                    EXPECT_EQ(programs.Get(features, error), variant) << "built once";
                    // The insert fails if an earlier combination was given the same variant.
                    EXPECT_TRUE(seen.insert(variant).second) << "a variant of its own";
                    const WorldUniforms& u = variant->uniforms;
                    EXPECT_NE(u.model, -1);
                    EXPECT_NE(u.ambient, -1);
                    // GL reports -1 for a uniform that is not active in the linked program.
                    // Comparing with the feature checks both ways: present when needed, gone when
                    // not.
                    EXPECT_EQ(u.directionalColor != -1, directional > 0);
                    EXPECT_EQ(u.pointColor != -1, point > 0);
                    EXPECT_EQ(u.texture != -1, textured);
                    EXPECT_EQ(u.fogColor != -1, fogged);
                    EXPECT_EQ(u.fogRange != -1, fogged);
                }
            }
        }
    }
}

}  // namespace
}  // namespace platform
