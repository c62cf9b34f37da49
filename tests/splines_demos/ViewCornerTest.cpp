#include <gtest/gtest.h>

#include <string>

#include "platform/app/HeadlessRunner.h"
#include "platform/display/Screen.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "splines/demos/ViewCorner.h"

using namespace platform;
using Curvato::Demos::Scripts::ViewCorner;

namespace {

struct CornerCase {
    const char* name;
    int width;
    int height;
    float minimumWidthOfView;  // degrees across; 0 keeps the vertical field of view as set
};

void PrintTo(const CornerCase& c, std::ostream* os) { *os << c.name; }

class ViewCornerPlacement : public ::testing::TestWithParam<CornerCase> {
protected:
    void TearDown() override { Screen::SetSize(1280, 720); }
    HeadlessRunner runner_;
};

// The corner object's pivot is its top right: it must land a margin in from the screen's top-right
// corner at every screen shape, also where the camera opens its view for a tall screen.
TEST_P(ViewCornerPlacement, ThePivotSitsAMarginInFromTheTopRightOfTheScreen) {
    const CornerCase& c = GetParam();
    Screen::SetSize(c.width, c.height);
    GameObject* eye = GameObject::Create("Camera");
    auto* camera = eye->AddComponent<Camera>();
    camera->fieldOfView = 60.0f;
    camera->minimumHorizontalFieldOfView = c.minimumWidthOfView;
    GameObject* panel = GameObject::Create("Panel");
    panel->transform()->SetParent(eye->transform(), false);
    auto* corner = panel->AddComponent<ViewCorner>();
    corner->distance = 3.0f;
    corner->size = {1.4f, 1.5f};
    corner->margin = 0.03f;
    corner->widthShare = 0.4f;
    runner_.Step(2);

    const Vector3 onScreen = camera->WorldToScreenPoint(panel->transform()->position());
    const float gap = corner->margin * static_cast<float>(c.height);
    EXPECT_NEAR(onScreen.x, static_cast<float>(c.width) - gap, 1.0f);
    EXPECT_NEAR(onScreen.y, static_cast<float>(c.height) - gap, 1.0f);
    EXPECT_NEAR(onScreen.z, corner->distance, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Screens, ViewCornerPlacement,
                         ::testing::Values(CornerCase{"Landscape", 1280, 720, 0.0f}, CornerCase{"LandscapeWideEnough", 1280, 720, 64.0f},
                                           CornerCase{"Portrait", 400, 700, 0.0f}, CornerCase{"PortraitOpened", 400, 700, 64.0f},
                                           CornerCase{"TallPhoneOpened", 720, 1600, 90.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
