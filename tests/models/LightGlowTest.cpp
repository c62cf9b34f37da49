/*
 * Checks that the glow writes the light's colour to the lens material, with the greater of the
 * light's level and the resting glow as alpha. Each case builds one lamp, calls LateUpdate once
 * directly and reads the colour back from the renderer's material.
 */
#include <gtest/gtest.h>

#include "game/models/LightGlow.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/render/Material.h"

using namespace platform;

namespace {

struct GlowCase {
    const char* what;
    bool lightEnabled;
    float intensity;
    float restingGlow;
    float shown;  // the lens colour's alpha expected
};

class LightGlowLevels : public ::testing::TestWithParam<GlowCase> {
protected:
    // As a fixture member it is built before the test body and destroyed after it, so the lamp is
    // created while it exists.
    HeadlessRunner runner;
};

TEST_P(LightGlowLevels, ShowTheBrighterOfTheLightAndTheRestingGlow) {
    const GlowCase& c = GetParam();
    GameObject* lamp = GameObject::Create("Brake Light");
    auto* light = lamp->AddComponent<Light>();
    light->color = Color(1.0f, 0.1f, 0.05f, 1.0f);
    light->intensity = c.intensity;
    light->SetEnabled(c.lightEnabled);
    auto* renderer = lamp->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(std::make_shared<Material>("Lens"));
    auto* glow = lamp->AddComponent<LightGlow>();
    glow->light = light;
    glow->lens = renderer;
    glow->restingGlow = c.restingGlow;
    glow->LateUpdate();
    const Color shown = renderer->sharedMaterial()->color;
    EXPECT_NEAR(shown.a, c.shown, 1e-5f);
    EXPECT_EQ(shown.r, 1.0f) << "in the light's own colour";
    EXPECT_NEAR(shown.g, 0.1f, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, LightGlowLevels,
    ::testing::Values(GlowCase{"DarkLampStaysClear", true, 0.0f, 0.0f, 0.0f}, GlowCase{"DarkTailLampGlowsDimly", true, 0.0f, 0.4f, 0.4f},
                      GlowCase{"HalfBrakingOutshinesTheTailLamp", true, 4.0f, 0.4f, 0.5f},
                      GlowCase{"DimBrakingBelowTheTailLampKeepsIt", true, 1.0f, 0.4f, 0.4f},
                      GlowCase{"FullBraking", true, 8.0f, 0.4f, 1.0f}, GlowCase{"OverBrightIsFull", true, 30.0f, 0.0f, 1.0f},
                      GlowCase{"SwitchedOffLightKeepsOnlyTheTailLamp", false, 8.0f, 0.4f, 0.4f}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
