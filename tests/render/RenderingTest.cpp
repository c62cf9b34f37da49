#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/render/Screenshot.h"
#include "platform/render/Shader.h"
#include "tests/render/DemoSceneRendering.h"

namespace platform {
namespace {

/// A decoded PNG, rows top-down.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;

    const unsigned char* at(int x, int yFromTop) const { return &rgba[static_cast<size_t>((yFromTop * width + x) * 4)]; }
    int Distance(int x0, int y0, int x1, int y1) const {
        int sum = 0;
        for (int c = 0; c < 3; ++c) sum += std::abs(at(x0, y0)[c] - at(x1, y1)[c]);
        return sum;
    }
};

std::filesystem::path OutputFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

class RenderingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Shader::ClearGlobals();
        std::string error;
        rendering_ = DemoSceneRendering::Open(error);
        if (!rendering_) GTEST_SKIP() << "no display or GL ES 3 context could be opened here: " << error;
    }
    void TearDown() override { Shader::ClearGlobals(); }

    /// One frame drawn with these curve values, saved as a PNG and read back from the file.
    Image Draw(const std::string& name, float curvatureX, float curvatureY, float distance) {
        Shader::SetGlobalFloat("_CurvatureX", curvatureX);
        Shader::SetGlobalFloat("_CurvatureY", curvatureY);
        Shader::SetGlobalFloat("_Dist", distance);
        rendering_->runner().Step();
        const std::string path = (OutputFolder() / (name + ".png")).string();
        EXPECT_TRUE(SaveScreenshot(path));
        Image image;
        int channels = 0;
        unsigned char* data = stbi_load(path.c_str(), &image.width, &image.height, &channels, 4);
        EXPECT_NE(data, nullptr) << path;
        if (data) {
            image.rgba.assign(data, data + static_cast<size_t>(image.width * image.height * 4));
            stbi_image_free(data);
        }
        return image;
    }

    /// The first row from the top, in column x, whose colour is no longer the sky's.
    static int HorizonRow(const Image& image, int x) {
        for (int y = 0; y < image.height; ++y) {
            if (image.Distance(x, y, x, 0) > 30) return y;
        }
        return image.height;
    }

    std::unique_ptr<DemoSceneRendering> rendering_;
};

TEST_F(RenderingTest, DrawsSkyAboveAndRoadBelowIntoThePng) {
    const Image image = Draw("render_demo", 0, 0, 0);
    ASSERT_EQ(image.width, 1280);
    ASSERT_EQ(image.height, 720);
    const unsigned char* sky = image.at(640, 10);
    // The camera's background colour (0.45, 0.70, 0.95) is the sky.
    EXPECT_NEAR(sky[0], 115, 3);
    EXPECT_NEAR(sky[1], 179, 3);
    EXPECT_NEAR(sky[2], 242, 3);
    const unsigned char* road = image.at(640, 700);
    EXPECT_GT(image.Distance(640, 10, 640, 700), 150) << "road " << int(road[0]) << "," << int(road[1]) << "," << int(road[2]);
    // Grey road, green ground beside it.
    EXPECT_LT(std::abs(road[0] - road[2]), 25);
    EXPECT_GT(image.Distance(640, 700, 20, 500), 60);
}

TEST_F(RenderingTest, StraightHorizonWithoutCurvature) {
    const Image image = Draw("render_flat", 0, 0, 0);
    const int left = HorizonRow(image, 0);
    const int centre = HorizonRow(image, 640);
    const int right = HorizonRow(image, 1279);
    EXPECT_GT(centre, 200);
    EXPECT_LT(centre, 400);
    EXPECT_NEAR(left, centre, 1);
    EXPECT_NEAR(right, centre, 1);
}

TEST_F(RenderingTest, PositiveCurvatureYBendsTheFarWorldDown) {
    const int flat = HorizonRow(Draw("render_flat_reference", 0, 0, 0), 640);
    const Image bent = Draw("render_curved_down", 0, 0.002f, 10.0f);
    const int centre = HorizonRow(bent, 640);
    EXPECT_GT(centre, flat + 20) << "flat horizon row " << flat << ", bent " << centre;
}

TEST_F(RenderingTest, CurvatureXBendsTheRoadSideways) {
    // Road centre: the middle of the grey run in a row near the bottom and one far up the road.
    const auto roadCentre = [](const Image& image, int y) {
        int first = -1, last = -1;
        for (int x = 0; x < image.width; ++x) {
            const unsigned char* p = image.at(x, y);
            const bool grey = std::abs(p[0] - p[2]) < 25 && std::abs(p[1] - p[2]) < 25 && p[1] < 140;
            if (grey && first < 0) first = x;
            if (grey) last = x;
        }
        return first < 0 ? -1 : (first + last) / 2;
    };
    const Image flat = Draw("render_flat_road", 0, 0, 0);
    const int flatHorizon = HorizonRow(flat, 640);
    const int farRow = flatHorizon + 30;
    EXPECT_NEAR(roadCentre(flat, 600), 640, 3);
    EXPECT_NEAR(roadCentre(flat, farRow), 640, 3);
    const Image bent = Draw("render_curved_right", 0.002f, 0, 20.0f);
    EXPECT_NEAR(roadCentre(bent, 600), 640, 3) << "the road nearer than _Dist stays put";
    EXPECT_GT(roadCentre(bent, farRow), 640 + 20) << "the far road bends right";
}

}  // namespace
}  // namespace platform
