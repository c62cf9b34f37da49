#include <gtest/gtest.h>

#include "platform/app/HeadlessRunner.h"
#include "platform/render/RenderSystem.h"

namespace platform {
namespace {

struct ScaleCase {
    int asked;
    int kept;
};

class RenderScaleSetting : public ::testing::TestWithParam<ScaleCase> {};

// The preference store reads 0 for a key never written: that, and anything out of range, is full size.
TEST_P(RenderScaleSetting, KeepsAPercentFromTheSmallestToFull) {
    HeadlessRunner runner;
    RenderSystem& render = runner.engine().GetOrAddSystem<RenderSystem>();
    EXPECT_EQ(render.renderScale(), 100);
    render.SetRenderScale(GetParam().asked);
    EXPECT_EQ(render.renderScale(), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Table, RenderScaleSetting,
                         ::testing::Values(ScaleCase{0, 100}, ScaleCase{24, 100}, ScaleCase{25, 25}, ScaleCase{60, 60},
                                           ScaleCase{100, 100}, ScaleCase{150, 100}));

}  // namespace
}  // namespace platform
