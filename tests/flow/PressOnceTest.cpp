/*
 * Builds a single button with two click handlers, one that counts payments and one that spends the
 * button, and taps it repeatedly to see that it pays once and then looks faded and disabled.
 */
#include <gtest/gtest.h>

#include "game/flow/PressOnce.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeBinder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIScript.h"
#include "tests/support/TestTypes.h"

namespace {

/// Counts the calls a button makes.
class RewardProbe : public platform::Behaviour {
    CURVED_COMPONENT(RewardProbe, platform::Behaviour)
    static void Bind(platform::TypeBinder<RewardProbe>& b) { b.Method("Pay", &RewardProbe::Pay); }
    int paid = 0;
    void Pay() { ++paid; }
};

using namespace platform;

TEST(PressOnce, ASpentButtonPaysOutOnceAndLooksSpent) {
    // The click handlers name their component and method as text, so the probe has to be
    // registered before it can be found that way.
    RegisterTestTypes<RewardProbe>();
    HeadlessRunner runner;
    GameObject* object = GameObject::Create("Collect");
    object->transform()->SetPosition({640, 360, 0});
    object->AddComponent<UIRect>()->size = {300, 90};
    auto* image = object->AddComponent<Image>();
    auto* probe = object->AddComponent<RewardProbe>();
    object->AddComponent<PressOnce>();
    auto* button = object->AddComponent<Button>();
    // Pay stands before Spend, so the first tap pays and then closes the button to later ones.
    button->onClick = {{object, "RewardProbe", "Pay", {}}, {object, "PressOnce", "Spend", {}}};
    runner.Step();
    for (int tap = 0; tap < 3; ++tap) {
        // Click still has to report success on the spent button; what must not change is the
        // payment count.
        ASSERT_TRUE(UIScript::Click("Collect"));
        runner.Step(3);
    }
    EXPECT_EQ(probe->paid, 1);
    EXPECT_FALSE(button->interactable);
    EXPECT_LT(image->color.a, 0.5f);
}

}  // namespace
