#include <gtest/gtest.h>
#include <imgui.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/geometry/MeshPrimitives.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Overlay.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitive.h"
#include "platform/render/Screenshot.h"
#include "platform/render/TextMesh.h"
#include "platform/render/Shader.h"
#include "tests/support/DemoSceneRendering.h"

namespace platform {
namespace {

/// A decoded PNG, rows top-down.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;

    // Pixels take 4 bytes, so in a 1280-wide image (2, 1) starts at byte (1280 + 2) * 4 = 5128.
    // Coordinates are not checked, so callers must stay inside the image.
    const unsigned char* at(int x, int yFromTop) const { return &rgba[static_cast<size_t>((yFromTop * width + x) * 4)]; }
    // Sums the red, green and blue differences and ignores alpha, giving 0 for equal colours and
    // at most 3 * 255 = 765.
    int Distance(int x0, int y0, int x1, int y1) const {
        int sum = 0;
        for (int c = 0; c < 3; ++c) sum += std::abs(at(x0, y0)[c] - at(x1, y1)[c]);
        return sum;
    }
};

// Uses the folder of the running test binary, so the PNGs land there whatever the working
// directory. The /proc link exists on Linux.
std::filesystem::path OutputFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

class RenderingTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        rendering_ = DemoSceneRendering::Open(error);
        if (!rendering_) GTEST_SKIP() << "no display or GL ES 3 context could be opened here: " << error;
    }

    /// One frame drawn with these curve values, saved as a PNG and read back from the file.
    Image Draw(const std::string& name, float curvatureX, float curvatureY, float distance) {
        // The globals have to be set before Step(), which draws the frame using them.
        Shader::SetGlobalFloat("_CurvatureX", curvatureX);
        Shader::SetGlobalFloat("_CurvatureY", curvatureY);
        Shader::SetGlobalFloat("_Dist", distance);
        rendering_->runner().Step();
        const std::string path = (OutputFolder() / (name + ".png")).string();
        EXPECT_TRUE(SaveScreenshot(path));
        Image image;
        int channels = 0;
        // The final 4 asks stb for RGBA whatever the file holds, which is what at() relies on;
        // `channels` only receives the file's own count.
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
        // The top pixel of the column serves as the sky sample, so row 0 must show sky. A column
        // that never differs by more than 30 returns the image height, one past the last row.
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
    // Channels are the colour times 255: 0.70 gives 178.5 and 0.95 gives 242.25. The tolerance of
    // 3 absorbs rounding.
    EXPECT_NEAR(sky[1], 179, 3);
    EXPECT_NEAR(sky[2], 242, 3);
    const unsigned char* road = image.at(640, 700);
    EXPECT_GT(image.Distance(640, 10, 640, 700), 150) << "road " << int(road[0]) << "," << int(road[1]) << "," << int(road[2]);
    // Grey road, green ground beside it.
    EXPECT_LT(std::abs(road[0] - road[2]), 25);
    // Compares the road near the bottom centre with the ground at the left, which must differ
    // clearly.
    EXPECT_GT(image.Distance(640, 700, 20, 500), 60);
}

TEST_F(RenderingTest, StraightHorizonWithoutCurvature) {
    const Image image = Draw("render_flat", 0, 0, 0);
    // The two border columns and the middle one must agree within a row, so a tilt or a bow in the
    // horizon would show.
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
    // The bend grows with depth along the view only, so the ground's skyline, all at one depth,
    // drops as a whole: the same row at both borders and in clear columns between (the road, a
    // little higher than the ground, shows a few pixels higher where it tops the skyline).
    const int left = HorizonRow(bent, 0);
    EXPECT_GT(left, flat + 20);
    // (Column 320: clear of the scene's BACK button at the top left.)
    for (int x : {320, 1100, 1279}) EXPECT_NEAR(HorizonRow(bent, x), left, 1) << "column " << x;
}

TEST_F(RenderingTest, CurvatureXBendsTheRoadSideways) {
    // Road centre: the middle of the grey run in a row near the bottom and one far up the road.
    const auto roadCentre = [](const Image& image, int y) {
        int first = -1, last = -1;
        for (int x = 0; x < image.width; ++x) {
            const unsigned char* p = image.at(x, y);
            // Grey means red and green both lie within 25 of blue, and the green limit keeps out
            // bright greys. The sky, about (115, 179, 242), fails on red against blue alone.
            const bool grey = std::abs(p[0] - p[2]) < 25 && std::abs(p[1] - p[2]) < 25 && p[1] < 140;
            if (grey && first < 0) first = x;
            if (grey) last = x;
        }
        // Takes the midpoint of the outermost grey pixels, so a run from 600 to 680 gives 640. A
        // row without grey returns -1, which fails the checks below.
        return first < 0 ? -1 : (first + last) / 2;
    };
    const Image flat = Draw("render_flat_road", 0, 0, 0);
    const int flatHorizon = HorizonRow(flat, 640);
    // Thirty rows below the flat horizon is far along the road yet still on the ground. The same
    // row is read in both images, so the difference is the sideways bend.
    const int farRow = flatHorizon + 30;
    EXPECT_NEAR(roadCentre(flat, 600), 640, 3);
    EXPECT_NEAR(roadCentre(flat, farRow), 640, 3);
    const Image bent = Draw("render_curved_right", 0.002f, 0, 20.0f);
    EXPECT_NEAR(roadCentre(bent, 600), 640, 3) << "the road nearer than _Dist stays put";
    EXPECT_GT(roadCentre(bent, farRow), 640 + 20) << "the far road bends right";
}

TEST_F(RenderingTest, DrawsLinesParticlesTextTransparentMeshesAndOnlyFrontFaces) {
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    // Top-down pixel row and column of a world point.
    const auto pixel = [&](Vector3 world) {
        // Screen y counts up from the bottom while image rows count down, so y = 0 maps to row
        // 719. The check for being on screen does not stop the test, so the clamp keeps the later
        // pixel reads inside the image.
        const Vector3 p = camera->WorldToScreenPoint(world);
        EXPECT_TRUE(p.x >= 0 && p.x < 1280 && p.y >= 0 && p.y < 720) << "the probe must be on screen";
        return std::pair<int, int>{std::clamp(static_cast<int>(p.x), 0, 1279), std::clamp(719 - static_cast<int>(p.y), 0, 719)};
    };
    // Drawn before the extra objects exist, to give the plain background at the same pixels.
    const Image before = Draw("render_before_extras", 0, 0, 0);

    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositions({{-2, 6, 5}, {2, 6, 5}});
    line->SetWidth(0.4f, 0.4f);
    line->SetColors(Color::red(), Color::red());

    auto* sparks = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    // With emission off and no speed, only the three particles from Emit() exist, and they rest
    // where they start while the frame steps.
    sparks->emission.enabled = false;
    sparks->main.startSpeed = 0.0f;
    sparks->main.startSize = 1.0f;
    sparks->main.startColor = Color(1, 1, 1, 1);
    sparks->transform()->SetPosition({4, 6, 5});
    sparks->Emit(3);

    auto* label = GameObject::Create("Label")->AddComponent<TextMesh>();
    label->text = "MMMM";
    label->color = Color::black();
    label->anchor = TextMesh::Anchor::MiddleCenter;
    label->transform()->SetPosition({-4, 6, 5});

    GameObject* glass = CreatePrimitive(PrimitiveType::Quad);
    glass->transform()->SetPosition({0, 7, 5});
    // Using material() gives this quad its own copy, so its colour does not spread to the two
    // quads made below.
    glass->GetComponent<MeshRenderer>()->material()->color = Color(1, 0, 0, 0.5f);
    // The 0.5 alpha needs a transparent mode to blend with what lies behind the quad.
    glass->GetComponent<MeshRenderer>()->material()->mode = Material::Mode::VertexColorTransparent;

    GameObject* facing = CreatePrimitive(PrimitiveType::Quad);
    facing->transform()->SetPosition({-3, 7, 5});
    facing->GetComponent<MeshRenderer>()->material()->color = Color::green();
    GameObject* turned = CreatePrimitive(PrimitiveType::Quad);
    turned->transform()->SetPosition({3, 7, 5});
    // Half a turn about the vertical axis shows the camera the back of the quad, which must then
    // not be drawn.
    turned->transform()->SetEulerAngles({0, 180, 0});
    turned->GetComponent<MeshRenderer>()->material()->color = Color::green();

    const Image after = Draw("render_extras", 0, 0, 0);
    const auto at = [](const Image& image, std::pair<int, int> p) { return image.at(p.first, p.second); };

    const unsigned char* red = at(after, pixel({0, 6, 5}));
    EXPECT_GT(red[0], 200);
    EXPECT_LT(red[2], 60);

    const unsigned char* spark = at(after, pixel({4, 6, 5}));
    EXPECT_GT(spark[0], 200) << "the spot is white at its centre over the blue sky";
    EXPECT_GT(spark[1], 200);

    const auto [labelX, labelY] = pixel({-4, 6, 5});
    int dark = 0;
    // Scans a window of 121 by 41 pixels around the label's centre. The sky's blue is about 242,
    // so a blue value under 100 marks the black text; counting pixels avoids depending on exact
    // glyph shapes.
    for (int y = labelY - 20; y <= labelY + 20; ++y) {
        for (int x = labelX - 60; x <= labelX + 60; ++x) dark += after.at(x, y)[2] < 100 ? 1 : 0;
    }
    EXPECT_GT(dark, 200) << "glyph pixels around the label";

    const std::pair<int, int> glassPixel = pixel({0, 7, 5});
    const unsigned char* sky = at(before, glassPixel);
    const unsigned char* tinted = at(after, glassPixel);
    // Half of the quad's colour plus half of the sky's: red is (255 + 115) / 2 = 185 and blue is
    // 242 / 2 = 121.
    EXPECT_NEAR(tinted[0], (255 + sky[0]) / 2, 4) << "half red over the sky";
    EXPECT_NEAR(tinted[2], sky[2] / 2, 4);

    EXPECT_GT(at(after, pixel({-3, 7, 5}))[1], 100) << "a quad facing the camera is drawn";
    const auto back = pixel({3, 7, 5});
    // Copies the three colour channels from both images and asks for an exact match, since a
    // culled quad leaves its background unchanged.
    EXPECT_EQ(std::vector<unsigned char>(at(after, back), at(after, back) + 3),
              std::vector<unsigned char>(at(before, back), at(before, back) + 3))
        << "its back face is culled";
}

// Blended meshes go on farthest first, whatever their scene order, so the nearer one's colour
// is on top where they overlap.
TEST_F(RenderingTest, BlendedMeshesAreDrawnFarthestFirst) {
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    const auto glass = [](Vector3 at, Color color) {
        GameObject* quad = CreatePrimitive(PrimitiveType::Quad);
        quad->transform()->SetPosition(at);
        quad->transform()->SetLocalScale({3, 3, 1});
        quad->GetComponent<MeshRenderer>()->material()->color = color;
        quad->GetComponent<MeshRenderer>()->material()->mode = Material::Mode::VertexColorTransparent;
    };
    glass({0, 5, 5}, Color(1, 0, 0, 0.6f));  // the nearer, first in the scene
    glass({0, 5, 9}, Color(0, 0, 1, 0.6f));
    const Image image = Draw("render_blend_order", 0, 0, 0);
    // The far one's middle, which the near one covers.
    const Vector3 p = camera->WorldToScreenPoint({0, 5, 9});
    ASSERT_TRUE(p.x >= 0 && p.x < 1280 && p.y >= 0 && p.y < 720);
    const unsigned char* both = image.at(static_cast<int>(p.x), 719 - static_cast<int>(p.y));
    // Red over blue over the sky: 0.6 red, 0.4 × 0.6 blue; the other order gives the blue 0.6.
    EXPECT_GT(both[0], 140) << "red on top";
    EXPECT_LT(both[2], 0.4 * 0.6 * 255 + 0.16 * 255 + 10) << "blue under it";
}

TEST_F(RenderingTest, LightsAddUpOnLitSurfaces) {
    const std::pair<int, int> road{640, 650};
    // Copies the channels into an array because the Image passed in is a temporary that is gone
    // after the statement. The array also lets whole colours be compared at once.
    const auto colour = [&](const Image& image) {
        const unsigned char* p = image.at(road.first, road.second);
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    const auto sunlit = colour(Draw("render_sunlit", 0, 0, 0));
    Light* sun = GameObject::Find("Sun")->GetComponent<Light>();
    // Without the sun the road keeps only its ambient light, the baseline that the lamp frames are
    // measured against.
    sun->SetEnabled(false);
    const auto ambient = colour(Draw("render_ambient", 0, 0, 0));
    for (int c = 0; c < 3; ++c) EXPECT_LT(ambient[static_cast<size_t>(c)], sunlit[static_cast<size_t>(c)] - 20);

    auto* lamp = GameObject::Create("Lamp")->AddComponent<Light>();
    lamp->type = Light::Type::Point;
    lamp->color = Color::red();
    lamp->intensity = 2.0f;
    lamp->range = 6.0f;
    lamp->transform()->SetPosition({0, 1, -1});
    const auto lamplit = colour(Draw("render_lamp", 0, 0, 0));
    EXPECT_GT(lamplit[0], ambient[0] + 20) << "the red lamp lights the road near it";
    // A red lamp adds nothing to the blue channel, so blue must match the ambient frame exactly.
    EXPECT_EQ(lamplit[2], ambient[2]);
    lamp->range = 1.0f;  // now it ends before reaching the road
    const auto outOfRange = colour(Draw("render_lamp_short", 0, 0, 0));
    // Beyond its range the lamp must contribute exactly nothing, so the whole colour equals the
    // ambient one.
    EXPECT_EQ(outOfRange, ambient);
}

TEST_F(RenderingTest, OverlayDrawListsAreDrawnOnTopClippedByTheirScissorRectangles) {
    // ImGui pixels count from the top-left corner.
    const int pass = Overlay::AddPass(0, [] {
        ImDrawList* list = Overlay::drawList();
        list->AddRectFilled({100, 100}, {200, 150}, IM_COL32(255, 0, 255, 255));
        // The clip rectangle ends at x = 350 while the yellow one runs to 400, so x = 320 shows
        // yellow and x = 380 must not.
        list->PushClipRect({300, 100}, {350, 150});
        list->AddRectFilled({300, 100}, {400, 150}, IM_COL32(255, 255, 0, 255));
        list->PopClipRect();
    });
    const Image image = Draw("render_overlay", 0, 0, 0);
    // Removed before the checks, because the pass is registered outside the fixture and would
    // otherwise still be there in later tests.
    Overlay::RemovePass(pass);
    const unsigned char* magenta = image.at(150, 125);
    EXPECT_EQ(magenta[0], 255);
    EXPECT_EQ(magenta[1], 0);
    EXPECT_EQ(magenta[2], 255);
    // Yellow has no blue, while the sky here has about 242, so 0 proves the rectangle was drawn.
    EXPECT_EQ(image.at(320, 125)[2], 0) << "yellow inside the clip rectangle";
    EXPECT_EQ(image.Distance(380, 125, 380, 10), 0) << "sky where the clip rectangle cut the yellow off";
}

// Shapes under the untextured id are drawn in their own colours (half-transparent ones blended),
// text after them still through the font atlas, and each keeps its place in the list's order.
TEST_F(RenderingTest, UntexturedOverlayShapesAndTextInOneList) {
    const int pass = Overlay::AddPass(0, [] {
        ImDrawList* list = Overlay::drawList();
        list->PushTextureID(Overlay::untexturedShapes());
        list->AddRectFilled({100, 100}, {300, 200}, IM_COL32(0, 255, 0, 255));
        list->AddRectFilled({500, 100}, {600, 200}, IM_COL32(0, 0, 0, 128));
        list->PopTextureID();
        list->AddText(Overlay::font(), 60.0f, {110, 110}, IM_COL32(255, 0, 0, 255), "MMMM");
        list->PushTextureID(Overlay::untexturedShapes());
        list->AddRectFilled({120, 180}, {140, 195}, IM_COL32(0, 0, 255, 255));  // over the text's line
        list->PopTextureID();
    });
    const Image image = Draw("render_overlay_untextured", 0, 0, 0);
    Overlay::RemovePass(pass);
    const unsigned char* green = image.at(280, 190);
    EXPECT_EQ(green[0], 0);
    EXPECT_EQ(green[1], 255);
    EXPECT_EQ(green[2], 0);
    int glyph = 0;
    for (int y = 110; y < 170; ++y) {
        for (int x = 110; x < 270; ++x) glyph += image.at(x, y)[0] > 200 && image.at(x, y)[1] < 60 ? 1 : 0;
    }
    EXPECT_GT(glyph, 500) << "red glyphs over the green";
    const unsigned char* blue = image.at(130, 188);
    EXPECT_EQ(blue[2], 255) << "the last shape on top";
    const unsigned char* sky = image.at(550, 10);
    const unsigned char* shaded = image.at(550, 150);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(shaded[c], sky[c] * 127 / 255, 2) << "half black over the sky, channel " << c;
}

// A ground reaching far past the view every way is sent only where the view reaches: its
// patches (160 m here) beyond the far plane or behind the camera are left out.
TEST_F(RenderingTest, AGroundFarLargerThanTheViewSendsOnlyThePatchesInSight) {
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    camera->farClipPlane = 150.0f;
    Draw("render_ground_before", 0, 0, 0);
    const long sceneTriangles = rendering_->render().meshTriangles();
    GameObject* ground = GameObject::Create("Wide Ground");
    const MeshPtr plane = MeshPrimitives::Plane(10.0f, 96, 96);
    ground->AddComponent<MeshFilter>()->SetMesh(plane);
    ground->AddComponent<MeshRenderer>();
    ground->transform()->SetPosition(camera->transform()->position() + Vector3{0, -0.5f, 0});
    ground->transform()->SetLocalScale({96, 1, 96});  // 960 m a side, 10 m cells
    Draw("render_ground_wide", 0, 0, 0);
    const long groundTriangles = rendering_->render().meshTriangles() - sceneTriangles;
    const long whole = static_cast<long>(plane->triangles().size() / 3);
    EXPECT_GT(groundTriangles, 0) << "the patches under the camera";
    EXPECT_LE(groundTriangles, whole / 3) << "of " << whole;  // boxes are tested by their spheres: generous
}

// A mesh changed by writing a run of its vertices in place (the skid marks' way) draws exactly as
// the same data uploaded whole.
TEST_F(RenderingTest, VerticesWrittenInPlaceDrawAsTheWholeMeshWould) {
    // Three quads across the sky, red, drawn as decals.
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    for (int q = 0; q < 3; ++q) {
        const float x = static_cast<float>(q) * 2.0f - 3.0f;
        const int k = q * 4;
        vertices.insert(vertices.end(), {{x, 6, 5}, {x + 1.5f, 6, 5}, {x, 7.5f, 5}, {x + 1.5f, 7.5f, 5}});
        triangles.insert(triangles.end(), {k, k + 2, k + 1, k + 2, k + 3, k + 1});
    }
    auto mesh = std::make_shared<Mesh>("Decals");
    mesh->dynamic = true;
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    mesh->SetColors(std::vector<Color>(vertices.size(), Color::red()));
    GameObject* decals = GameObject::Create("Decals");
    decals->AddComponent<MeshFilter>()->SetMesh(mesh);
    decals->AddComponent<MeshRenderer>()->material()->mode = Material::Mode::VertexColorTransparent;
    const Image before = Draw("render_decals_before", 0, 0, 0);

    // The middle quad moves up and turns blue; only its four vertices are written.
    const std::vector<Vector3> raised{{-1, 6.5f, 5}, {0.5f, 6.5f, 5}, {-1, 8, 5}, {0.5f, 8, 5}};
    const std::vector<Color> blue(4, Color::blue());
    mesh->WriteVertices(4, {.vertices = raised, .colors = blue});
    const Image written = Draw("render_decals_written", 0, 0, 0);
    decals->GetComponent<MeshFilter>()->SetMesh(std::make_shared<Mesh>(*mesh));
    const Image whole = Draw("render_decals_whole", 0, 0, 0);

    EXPECT_NE(written.rgba, before.rgba) << "the written quad shows";
    EXPECT_EQ(written.rgba, whole.rgba);
}

TEST_F(RenderingTest, RenderScaleDrawsTheWorldSmallerAndTheOverlayAtFullSize) {
    // A one-pixel magenta column from the overlay: any stretching would smear it.
    const int pass = Overlay::AddPass(0, [] { Overlay::drawList()->AddRectFilled({700, 100}, {701, 300}, IM_COL32(255, 0, 255, 255)); });
    const Image full = Draw("render_scale_100", 0, 0, 0);
    rendering_->render().SetRenderScale(50);
    const Image half = Draw("render_scale_50", 0, 0, 0);
    rendering_->render().SetRenderScale(100);
    const Image fullAgain = Draw("render_scale_100_again", 0, 0, 0);
    Overlay::RemovePass(pass);

    ASSERT_EQ(half.width, full.width);
    ASSERT_EQ(half.height, full.height);
    EXPECT_EQ(fullAgain.rgba, full.rgba) << "back at full scale the frame is the window's own again";
    long difference = 0;
    int changed = 0;
    for (int y = 0; y < full.height; y += 3) {
        for (int x = 0; x < full.width; x += 3) {
            int sum = 0;
            for (int c = 0; c < 3; ++c) sum += std::abs(full.at(x, y)[c] - half.at(x, y)[c]);
            difference += sum;
            changed += sum > 0 ? 1 : 0;
        }
    }
    const long samples = static_cast<long>((full.width + 2) / 3) * ((full.height + 2) / 3);
    EXPECT_LT(static_cast<double>(difference) / static_cast<double>(samples), 12.0) << "the same view, only coarser";
    EXPECT_GT(changed, 100) << "edges come out softer at half the pixels";
    for (int y = 120; y < 300; y += 40) {
        const unsigned char* line = half.at(700, y);
        EXPECT_EQ(line[0], 255);
        EXPECT_EQ(line[1], 0);
        EXPECT_EQ(line[2], 255);
        EXPECT_NE(half.at(701, y)[1], 0) << "the column's neighbour is world, not magenta";
    }
}

}  // namespace
}  // namespace platform
