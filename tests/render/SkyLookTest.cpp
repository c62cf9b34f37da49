/*
 * Checks the fog curve by numbers and the drawn sky by pixels. The drawing tests share a fixture
 * that opens the demo scene and adds a sky of known colours. A test then changes the sky, the sun
 * or the scene, and has one frame stepped, saved as a PNG and read back. It projects a world point
 * to find the pixel to look at, and measures how far the colour there is from the expected one.
 * Where no rendering context opens, the drawing tests are skipped.
 */
#include "platform/render/SkyLook.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitive.h"
#include "platform/render/Screenshot.h"
#include "platform/render/Shader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tests/support/DemoSceneRendering.h"
#include "tests/support/ScreenShot.h"

namespace platform {
namespace {

TEST(SkyLookFog, RisesSmoothlyFromItsStartToItsEnd) {
    SkyLook sky;
    sky.fogStart = 50.0f;
    sky.fogEnd = 150.0f;
    // The amounts follow t * t * (3 - 2t), with t the way from start to end: at 75 m t is 0.25, so
    // 0.0625 * 2.5 = 0.15625.
    const struct {
        float distance, amount;
    } cases[] = {{0, 0}, {50, 0}, {75, 0.15625f}, {100, 0.5f}, {125, 0.84375f}, {150, 1}, {900, 1}};
    for (const auto& c : cases) EXPECT_NEAR(sky.FogAmount(c.distance), c.amount, 1e-5f) << c.distance << " m";
    // With start equal to end, t would divide by zero, so this case needs a plain step, with the
    // end itself already in full fog.
    sky.fogStart = sky.fogEnd = 80.0f;
    EXPECT_EQ(sky.FogAmount(79.0f), 0.0f) << "a fog with no depth is a wall";
    EXPECT_EQ(sky.FogAmount(80.0f), 1.0f);
}

/// The render demo (a road over a meadow) under a sky of known colours.
class SkyDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        rendering_ = DemoSceneRendering::Open(error);
        // The skip leaves SetUp at once and keeps the test body from running, so neither goes on
        // to use a null rendering_.
        if (!rendering_) GTEST_SKIP() << "no display or GL ES 3 context could be opened here: " << error;
        sky_ = GameObject::Create("Sky")->AddComponent<SkyLook>();
        sky_->zenithColor = {0.1f, 0.2f, 0.8f, 1.0f};
        sky_->horizonColor = {0.9f, 0.6f, 0.5f, 1.0f};
        sky_->sunColor = {1.0f, 1.0f, 0.0f, 1.0f};
        sky_->sunSize = 4.0f;
    }

    ScreenShot Draw(const std::string& name) {
        // Curve values still set from elsewhere would bend the ground away from the flat points
        // that GroundPixel works out.
        for (const char* global : {"_CurvatureX", "_CurvatureY", "_Dist"}) Shader::SetGlobalFloat(global, 0.0f);
        rendering_->runner().Step();
        const std::string file = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / (name + ".png")).string();
        EXPECT_TRUE(SaveScreenshot(file));
        return ScreenShot::Read(file);
    }

    /// Where a point on the ground `ahead` metres in front of the camera and `aside` to its right
    /// shows, as (column, row from the top).
    static std::pair<int, int> GroundPixel(float ahead, float aside) {
        const Camera* camera = Camera::main();
        const Transform* t = camera->transform();
        // Dropping the height and normalising again keeps `ahead` and `aside` in metres along the
        // ground, even when the camera is tilted down.
        const Vector3 flat = Vector3{t->forward().x, 0, t->forward().z}.normalized();
        const Vector3 right = Vector3{t->right().x, 0, t->right().z}.normalized();
        Vector3 point = t->position() + flat * ahead + right * aside;
        point.y = 0.0f;
        const Vector3 screen = camera->WorldToScreenPoint(point);
        // Screen y counts from the bottom and image rows from the top, so y 0 becomes row 719;
        // this holds for a picture 720 rows high.
        return {static_cast<int>(screen.x), 719 - static_cast<int>(screen.y)};
    }

    // Sum of the red, green and blue differences, from 0 for a match up to 765; alpha is left out.
    // The horizon colour, for one, is compared as 229, 153, 127.
    static int Off(const unsigned char* p, Color c) {
        return std::abs(p[0] - static_cast<int>(c.r * 255)) + std::abs(p[1] - static_cast<int>(c.g * 255)) +
               std::abs(p[2] - static_cast<int>(c.b * 255));
    }

    std::unique_ptr<DemoSceneRendering> rendering_;
    SkyLook* sky_ = nullptr;
};

TEST_F(SkyDrawing, GradesFromTheHorizonUpAndPutsTheSunWhereItsLightComesFrom) {
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    // The sun 12 degrees above the view's centre line, so it is in the picture.
    const Vector3 forward = camera->transform()->forward();
    // Up is at right angles to the unit forward vector, so adding tan(12°), about 0.21 of it,
    // turns the direction by exactly 12 degrees.
    const Vector3 towardsSun = (forward + camera->transform()->up() * std::tan(12.0f * 3.14159265f / 180.0f)).normalized();
    Light* sun = nullptr;
    for (Light* light : rendering_->runner().scene().FindObjectsOfType<Light>()) {
        if (light->type == Light::Type::Directional) sun = light;
    }
    ASSERT_NE(sun, nullptr);
    // The light shines along its forward axis, so it has to look away from the place where the sun
    // should appear.
    sun->transform()->SetRotation(Quaternion::LookRotation(-towardsSun));
    const ScreenShot shot = Draw("sky_gradient_sun");
    ASSERT_EQ(shot.width, 1280);
    // Measured from the camera's own position, any distance along this direction lands on the same
    // pixel; 100 m is just a handy one.
    const Vector3 disc = camera->WorldToScreenPoint(camera->transform()->position() + towardsSun * 100.0f);
    const int sunX = static_cast<int>(disc.x), sunY = shot.height - 1 - static_cast<int>(disc.y);
    EXPECT_LT(Off(shot.at(sunX, sunY), sky_->sunColor), 20) << "the sun disc at " << sunX << ", " << sunY;
    // Away from the sun: bluer towards the top, warmer towards the horizon.
    const unsigned char* top = shot.at(60, 2);
    // Ground 100 km ahead is as good as the horizon, and four rows higher is surely sky. Column 60
    // stays well clear of the sun, which is near the middle.
    const unsigned char* low = shot.at(60, GroundPixel(100000.0f, 0.0f).second - 4);
    // Blue minus red is about 178 in the zenith colour and -102 in the horizon colour, so a margin
    // of 40 leaves plenty of room.
    EXPECT_GT(top[2] - top[0], low[2] - low[0] + 40) << "the zenith's blue above the horizon's warmth";
    EXPECT_LT(Off(low, sky_->horizonColor), 60) << "the horizon colour just above the ground";
}

TEST_F(SkyDrawing, FogTurnsTheFarGroundIntoTheHorizonColour) {
    sky_->sunSize = 0.0f;
    sky_->fogStart = 5.0f;
    sky_->fogEnd = 40.0f;
    const ScreenShot fogged = Draw("sky_fog");
    // The meadow 60 m ahead, beside the road: beyond the fog's end.
    const auto [x, y] = GroundPixel(60.0f, -12.0f);
    EXPECT_LT(Off(fogged.at(x, y), sky_->horizonColor), 12) << "at " << x << ", " << y;
    // Reading the same pixel without the sky shows that the match above came from the fog and not
    // from a meadow that happens to have the horizon's colour.
    sky_->SetEnabled(false);
    const ScreenShot clear = Draw("sky_none");
    EXPECT_GT(Off(clear.at(x, y), sky_->horizonColor), 100) << "without a sky: no fog, the meadow's own colour";
}

// One box stretched 2 km along the view (as a river under the road is made): its corners lie deep
// in the fog, yet its near part keeps its own colour and only its far part fades.
TEST_F(SkyDrawing, ALongFaceIsFoggedByItsOwnDistanceNotByItsCorners) {
    sky_->sunSize = 0.0f;
    sky_->fogStart = 20.0f;
    sky_->fogEnd = 200.0f;
    const Transform* eye = Camera::main()->transform();
    const Vector3 flat = Vector3{eye->forward().x, 0, eye->forward().z}.normalized();
    const Vector3 right = Vector3{eye->right().x, 0, eye->right().z}.normalized();
    GameObject* river = CreatePrimitive(PrimitiveType::Cube);
    // Half of the 2000 m length reaches back from this centre, so the box begins level with the
    // camera. The 12 m to the left matches the -12 given to GroundPixel below.
    Vector3 centre = eye->position() + flat * 1000.0f - right * 12.0f;
    centre.y = 0.1f;
    river->transform()->SetPosition(centre);
    river->transform()->SetRotation(Quaternion::LookRotation(flat));
    river->transform()->SetLocalScale({6.0f, 0.2f, 2000.0f});
    river->GetComponent<MeshRenderer>()->material()->color = Color::blue();
    const ScreenShot shot = Draw("sky_fog_long_face");
    const auto [nearX, nearY] = GroundPixel(12.0f, -12.0f);
    EXPECT_GT(Off(shot.at(nearX, nearY), sky_->horizonColor), 250) << "12 m ahead, before the fog: blue, at " << nearX << ", " << nearY;
    const auto [farX, farY] = GroundPixel(400.0f, -12.0f);
    // This is a fifth of the way along the box: fog blended between a clear near end and a fogged
    // far end would reach only 0.2 here.
    EXPECT_LT(Off(shot.at(farX, farY), sky_->horizonColor), 12) << "400 m ahead, past the fog's end, at " << farX << ", " << farY;
}

}  // namespace
}  // namespace platform
