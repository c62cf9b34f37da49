/*
 * Checks the camera's mapping between world, view, clip and screen space in both directions, the
 * choice of Camera::main() and the widening of the view on narrow screens. The fixture supplies
 * one camera with default settings, and the tests move it or change its lens and compare the
 * results with values worked out by trigonometry. Screen points carry pixels in x and y and the
 * distance along the view axis in z. The expected pixels rest on a 1280 × 720 screen, so a test
 * that resizes it must put it back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/app/HeadlessRunner.h"
#include "platform/display/Screen.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"

using namespace platform;

namespace {

constexpr float kHalfTan = 0.57735027f;  // tan(30°): half of the default 60° field of view
constexpr float kAspect = 1280.0f / 720.0f;

class CameraProjection : public ::testing::Test {
protected:
    void SetUp() override {
        camera = GameObject::Create("Camera")->AddComponent<Camera>();
    }
    void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
        EXPECT_NEAR(actual.x, expected.x, tolerance);
        EXPECT_NEAR(actual.y, expected.y, tolerance);
        EXPECT_NEAR(actual.z, expected.z, tolerance);
    }
    HeadlessRunner runner;
    Camera* camera = nullptr;
};

TEST_F(CameraProjection, DefaultsMatchTheEngineCamera) {
    EXPECT_EQ(camera->fieldOfView, 60.0f);
    EXPECT_EQ(camera->nearClipPlane, 0.3f);
    EXPECT_EQ(camera->farClipPlane, 1000.0f);
    EXPECT_EQ(camera->pixelWidth(), 1280);
    EXPECT_EQ(camera->pixelHeight(), 720);
    EXPECT_FLOAT_EQ(camera->aspect(), kAspect);
}

TEST_F(CameraProjection, AxisAndFrustumCornersLandOnTheScreenCentreAndCorners) {
    struct Case {
        const char* what;
        float right, up;  // multiples of the half-extent of the view at that distance
        Vector3 screen;   // x, y; z is the distance
    };
    // Pixel (0, 0) is the bottom left corner and y grows upwards. The z given here is a filler;
    // the check below uses the distance instead.
    const Case cases[] = {
        {"centre", 0, 0, {640, 360, 0}},        {"top right", 1, 1, {1280, 720, 0}}, {"bottom left", -1, -1, {0, 0, 0}},
        {"top left", -1, 1, {0, 720, 0}},       {"bottom right", 1, -1, {1280, 0, 0}}, {"half right", 0.5f, 0, {960, 360, 0}},
    };
    for (float distance : {1.0f, 10.0f, 250.0f}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(distance));
            // At distance 10 the view's half-height is 10 × 0.577 = 5.77 and its half-width 5.77 ×
            // 1.778 = 10.26, so the top right case is the point (10.26, 5.77, 10).
            const Vector3 world{c.right * distance * kHalfTan * kAspect, c.up * distance * kHalfTan, distance};
            // The tolerance is 0.02 up to distance 10 and grows with it beyond, to 0.5 at 250, to
            // leave room for float rounding.
            ExpectNear(camera->WorldToScreenPoint(world), {c.screen.x, c.screen.y, distance}, 0.02f * std::max(1.0f, distance / 10));
        }
    }
}

TEST_F(CameraProjection, FollowsThePlacementOfTheCameraObject) {
    // Turned to look along +x: the world's −z is then on the camera's right.
    camera->transform()->SetPosition({5, 2, -3});
    camera->transform()->SetEulerAngles({0, 90, 0});
    ExpectNear(camera->WorldToScreenPoint({15, 2, -3}), {640, 360, 10}, 0.01f);
    EXPECT_GT(camera->WorldToScreenPoint({15, 2, -5}).x, 640.0f);
    EXPECT_GT(camera->WorldToScreenPoint({15, 4, -3}).y, 360.0f);
    // Behind the camera: negative distance.
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 2, -3}).z, -5.0f, 1e-4f);
}

TEST_F(CameraProjection, ViewMatrixLooksDownNegativeZAndProjectionMapsClipPlanesToDepthLimits) {
    camera->transform()->SetPosition({1, 2, 3});
    const Vector3 view = camera->worldToCameraMatrix().MultiplyPoint3x4({1, 2, 13});
    ExpectNear(view, {0, 0, -10}, 1e-5f);
    // View space has its forward direction along −z, so points on the clip planes have negative z.
    // After the perspective divide, depth runs from −1 at the near plane to 1 at the far plane.
    const Matrix4x4 projection = camera->projectionMatrix();
    EXPECT_NEAR(projection.MultiplyPoint({0, 0, -camera->nearClipPlane}).z, -1.0f, 1e-4f);
    EXPECT_NEAR(projection.MultiplyPoint({0, 0, -camera->farClipPlane}).z, 1.0f, 1e-4f);
}

TEST_F(CameraProjection, ScreenPointToRayRoundTrip) {
    camera->transform()->SetPosition({3, 4, -20});
    camera->transform()->SetEulerAngles({15, 30, 0});
    camera->fieldOfView = 45.0f;
    const Vector3 pixels[] = {{640, 360, 0}, {0, 0, 0}, {1280, 720, 0}, {100, 600, 0}, {1100, 50, 0}};
    for (const Vector3& pixel : pixels) {
        SCOPED_TRACE(std::to_string(pixel.x) + "," + std::to_string(pixel.y));
        const Ray ray = camera->ScreenPointToRay(pixel);
        EXPECT_NEAR(ray.direction.magnitude(), 1.0f, 1e-5f);
        // The ray starts on the near plane and every point along it shows at the same pixel.
        EXPECT_NEAR(camera->WorldToScreenPoint(ray.origin).z, camera->nearClipPlane, 1e-4f);
        // The direction has unit length, so t is the distance from the ray's origin.
        for (float t : {0.0f, 5.0f, 80.0f}) {
            const Vector3 back = camera->WorldToScreenPoint(ray.GetPoint(t));
            EXPECT_NEAR(back.x, pixel.x, 0.05f);
            EXPECT_NEAR(back.y, pixel.y, 0.05f);
        }
    }
}

TEST_F(CameraProjection, ScreenToWorldPointInvertsWorldToScreenPoint) {
    camera->transform()->SetPosition({-2, 1, 7});
    camera->transform()->SetEulerAngles({-10, 200, 0});
    // Offsets in the camera's own axes, all in front of it.
    const Vector3 offsets[] = {{0, 0, 1}, {-5, 3, 10}, {10, -2, 40}, {0.5f, 0.5f, 900}};
    for (const Vector3& offset : offsets) {
        const Vector3 world = camera->transform()->TransformPoint(offset);
        const Vector3 screen = camera->WorldToScreenPoint(world);
        // z is the depth along the camera's axis, not the straight-line distance: the offset (-5,
        // 3, 10) must give 10, although its length is about 11.6. ScreenToWorldPoint needs that
        // same depth to find the point again.
        EXPECT_NEAR(screen.z, offset.z, 1e-3f * offset.z);
        ExpectNear(camera->ScreenToWorldPoint(screen), world, 1e-3f * offset.z);
    }
}

// No Step runs between the changes, so main() has to reflect tags, enabled flags and active
// objects at the moment of the call. A disabled tagged camera gives way to an enabled untagged
// one, and with none left the result is null.
TEST_F(CameraProjection, MainPrefersTheFirstEnabledCameraTaggedMainCamera) {
    auto* tagged = GameObject::Create("Tagged")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), camera) << "no tag yet: the first enabled camera";
    tagged->gameObject()->tag = "MainCamera";
    EXPECT_EQ(Camera::main(), tagged);
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), camera);
    camera->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace

// Angles are in degrees: fieldOfView is vertical, minimumAcross horizontal, and a minimumAcross of
// 0 asks for no widening.
struct WideningCase {
    const char* what;
    int width, height;
    float fieldOfView, minimumAcross;
    float drawn;  // the vertical field of view expected, degrees
};

// The parameter comes through WithParamInterface because CameraProjection already derives from
// testing::Test; TestWithParam would bring in a second Test base.
class CameraWidening : public CameraProjection, public ::testing::WithParamInterface<WideningCase> {
protected:
    // The screen size is set through a static call and belongs to no fixture, so it is restored
    // for tests that count on 1280 × 720.
    void TearDown() override { Screen::SetSize(1280, 720); }
};

// Where the view is wide enough it stays as set; where it is not, a point at half the minimum
// angle off the axis lands on the screen's side edge.
TEST_P(CameraWidening, OpensTheViewOnlyAsFarAsTheScreenNeeds) {
    const WideningCase& c = GetParam();
    Screen::SetSize(c.width, c.height);
    camera->fieldOfView = c.fieldOfView;
    camera->minimumHorizontalFieldOfView = c.minimumAcross;
    EXPECT_NEAR(camera->drawnFieldOfView(), c.drawn, 0.01f);
    const float halfV = std::tan(c.drawn * Mathf::Deg2Rad * 0.5f);
    ExpectNear(camera->WorldToScreenPoint({0, 10 * halfV, 10}), {c.width * 0.5f, static_cast<float>(c.height), 10}, 0.05f);
    // The side edge matches the minimum only when the view was widened and not capped. An
    // unwidened view may already show more, and a capped one shows less.
    if (c.drawn > c.fieldOfView && c.drawn < Camera::kWidestFieldOfView) {
        const float halfH = std::tan(c.minimumAcross * Mathf::Deg2Rad * 0.5f);
        EXPECT_NEAR(camera->WorldToScreenPoint({10 * halfH, 0, 10}).x, static_cast<float>(c.width), 0.05f);
    }
}

// For the widened portrait, half of 70° gives tan 35° = 0.700; divided by the aspect 400/700 that
// is 1.225, whose arctangent doubled is 101.565°. The landscape case already sees about 91° across
// and the 110° portrait about 78°, so both stay as set. The needle would need about 178.9° and is
// held at the widest.
INSTANTIATE_TEST_SUITE_P(
    Shapes, CameraWidening,
    ::testing::Values(WideningCase{"LandscapeWideEnough", 1280, 720, 60, 70, 60},
                      WideningCase{"PortraitWidened", 400, 700, 60, 70, 101.565f},
                      WideningCase{"PortraitWithoutAMinimum", 400, 700, 60, 0, 60},
                      WideningCase{"PortraitAlreadyWide", 400, 700, 110, 70, 110},
                      WideningCase{"NeedleThinStopsAtTheWidest", 10, 1000, 60, 90, Camera::kWidestFieldOfView}),
    [](const auto& info) { return std::string(info.param.what); });
