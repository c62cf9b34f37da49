/*
 * Checks that the content files equal what the generator writes now, that a course is smooth and
 * banked, and that each planned level can be driven and becomes a scene with its road and world.
 * The LevelPlans tests run once per level, up to the last one reported for the content folder, and
 * start from PlanLevel(n), so no level number has to be added here when more are shipped.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/levelgen/Course.h"
#include "tools/levelgen/LevelFiles.h"
#include "tools/levelgen/LevelPlan.h"
#include "tools/levelgen/LevelScene.h"
#include "tools/levelgen/ProfileMesh.h"

using namespace levelgen;
using platform::Vector3;

namespace {

// A file that cannot be opened gives an empty string, so it shows up in the callers as a mismatch,
// an empty text or a JSON parse error.
std::string ReadContent(const std::string& path) {
    std::ifstream in(std::string(CURVED_CONTENT_DIR) + "/" + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int ShippedLastLevel() { return LastGeneratedLevel(CURVED_CONTENT_DIR); }

TEST(LevelGenerator, ShippedFilesAreWhatTheGeneratorWrites) {
    ASSERT_GT(ShippedLastLevel(), kFirstGeneratedLevel);
    for (const auto& [path, text] : GeneratedFiles(ShippedLastLevel())) {
        // Comparing inside EXPECT_TRUE keeps a failure to the short message instead of printing
        // both files in full.
        EXPECT_TRUE(ReadContent(path) == text) << path << " is out of date: run build/release/tools/levelgen/levelgen";
    }
}

TEST(LevelGenerator, TheWideRoadSectionIsTheKitsRoadPiece) {
    const nlohmann::json shipped = nlohmann::json::parse(ReadContent("meshes/road_segment.json"));
    const nlohmann::json made = ProfileMesh(RoadSection(HalfWidth(Surface::Road)));
    for (const char* key : {"vertices", "normals", "tangents", "uv", "triangles"}) {
        ASSERT_EQ(made[key].size(), shipped[key].size()) << key;
        for (size_t i = 0; i < made[key].size(); ++i) {
            // Entries that are plain numbers must match exactly; entries that are arrays are
            // compared component by component, with room for rounding.
            if (made[key][i].is_number()) {
                EXPECT_EQ(made[key][i], shipped[key][i]) << key << " " << i;
                continue;
            }
            for (size_t k = 0; k < made[key][i].size(); ++k) {
                EXPECT_NEAR(made[key][i][k].get<double>(), shipped[key][i][k].get<double>(), 1e-5) << key << " " << i;
            }
        }
    }
}

TEST(Course, IsSmoothWhereStretchesMeetAndBanksIntoBends) {
    // The first number of each stretch is its length: starting at -20 they end at 50, 110, 150 and
    // 180, which gives EndX() and the boundaries tested below.
    const Course course(-20.0f, {{70, 0, 0, 0, 0}, {60, 20, 0, 3, 0}, {40, 20, 0, 5, 0.15f}, {30, 20, 0, 4, 0}}, 260.0f, 8.0f);
    EXPECT_FLOAT_EQ(course.EndX(), 180.0f);
    for (float boundary : {50.0f, 110.0f, 150.0f}) {
        const Vector3 before = course.CentreAt(boundary - 1e-3f), after = course.CentreAt(boundary + 1e-3f);
        EXPECT_NEAR((after - before).magnitude(), 0.0f, 0.01f) << boundary;
        EXPECT_NEAR(course.SideSlopeAt(boundary - 1e-3f), course.SideSlopeAt(boundary + 1e-3f), 1e-3f) << boundary;
        EXPECT_NEAR(course.HeightSlopeAt(boundary - 1e-3f), course.HeightSlopeAt(boundary + 1e-3f), 1e-3f) << boundary;
    }
    EXPECT_NEAR(course.CentreAt(110).z, 20.0f, 1e-4f);
    EXPECT_NEAR(course.HeightSlopeAt(150), 0.15f, 1e-4f) << "the ramp leaves at the slope asked for";
    // The first half of the bend turns towards +z: the +z edge is the inside and sits lower.
    const float x = 62.0f;
    // The bend runs from 50 to 110 with its middle at 80, so 62 and 98 lie 18 to either side of
    // the point where the turn changes direction.
    EXPECT_GT(course.BankAt(x), 1.0f);
    EXPECT_LT(course.SurfacePoint(x, 4).y, course.SurfacePoint(x, -4).y);
    EXPECT_LT(course.BankAt(98.0f), -1.0f) << "and the second half banks the other way";
    EXPECT_LE(std::abs(course.BankAt(80.0f)), 8.0f);
}

/// Farthest a car leaving a lip at `speed` (m/s) up `slope` flies before it has dropped `drop`.
float JumpRange(float speed, float slope, float drop) {
    // Takes the later root of vy * t - g * t * t / 2 = -drop. At speed 15, slope 0.15 and no drop,
    // the car is in the air for about 0.45 s and flies about 6.7 m, so with the 2 m margin used
    // below a gap of up to about 4.7 m passes.
    const float angle = std::atan(slope), vx = speed * std::cos(angle), vy = speed * std::sin(angle), g = 9.81f;
    const float t = (vy + std::sqrt(vy * vy + 2 * g * drop)) / g;
    return vx * t;
}

class LevelPlans : public ::testing::TestWithParam<int> {};

TEST_P(LevelPlans, AreDrivableAndHarderThanTheLevelBefore) {
    const int n = GetParam();
    const LevelPlan plan = PlanLevel(n);
    // The first generated level has no predecessor and is compared with itself, which is why the
    // length check below skips it.
    const LevelPlan before = PlanLevel(n - 1 >= kFirstGeneratedLevel ? n - 1 : n);
    const Course& course = plan.course;
    if (n > kFirstGeneratedLevel) {
        // The bound leaves 60 of slack: a course of 950 after one of 1000 still passes.
        EXPECT_GT(course.Length(), before.course.Length() - 60.0f) << "no shorter than the last";
    }
    EXPECT_GT(course.Length(), 560.0f);
    EXPECT_LT(course.Length(), 2200.0f);
    EXPECT_GT(plan.finishX, plan.startX + 400.0f);
    EXPECT_EQ(course.SurfaceAt(plan.startX), Surface::Road);
    EXPECT_EQ(course.SurfaceAt(plan.finishX), Surface::Road);
    EXPECT_NEAR(course.SideSlopeAt(plan.finishX), 0.0f, 1e-4f) << "the finish arch stands across a straight";

    int gaps = 0;
    for (const SurfaceRun& run : course.Runs()) {
        if (run.surface != Surface::Gap) continue;
        ++gaps;
        // Jumpable at 15 m/s (54 km/h), slower than the straight run-up allows, with half a car to spare.
        const float drop = course.CentreAt(run.from).y - course.CentreAt(run.to).y;
        // The slope is read 0.1 before the gap, on the run-up the car leaves from. A landing lower
        // than the lip makes the drop positive and lengthens the jump.
        EXPECT_GT(JumpRange(15.0f, course.HeightSlopeAt(run.from - 0.1f), drop), run.to - run.from + 2.0f) << "gap at " << run.from;
        EXPECT_GT(course.CentreAt(run.from).y, 2.0f) << "a gap shows a drop below it";
    }
    EXPECT_EQ(gaps > 0, n >= 6);

    for (const HazardPlan& hazard : plan.hazards) {
        EXPECT_EQ(course.SurfaceAt(hazard.x), Surface::Road) << "no hazard on the narrow road or over a gap";
        EXPECT_LT(std::abs(course.SideSlopeAt(hazard.x)), 0.05f) << "hazards stand on straights";
        EXPECT_TRUE(hazard.side == 1 || hazard.side == -1);
    }
    // size() is unsigned, so taking 2 from a smaller count would wrap to a huge number; the
    // condition uses 0 instead. After 8 hazards, at least 6 are needed.
    EXPECT_GE(plan.hazards.size(), before.hazards.size() > 2 ? before.hazards.size() - 2 : 0);
    for (const CoinRow& row : plan.coins) {
        EXPECT_GT(row.count, 0);
        for (int i = 0; i < row.count; ++i) {
            const float x = row.fromX + row.spacing * static_cast<float>(i);
            EXPECT_NE(course.SurfaceAt(x), Surface::Gap) << "coin over a gap at " << x;
            // Keeps the row at least 1 inside the edge, measured at each coin because the half
            // width depends on the surface there.
            EXPECT_LE(std::abs(row.lateral), HalfWidth(course.SurfaceAt(x)) - 1.0f) << "coin off the road at " << x;
        }
    }
}

TEST_P(LevelPlans, SceneHasItsMarkerRoadAndTheWorldOfItsTheme) {
    const int n = GetParam();
    const LevelPlan plan = PlanLevel(n);
    const nlohmann::json scene = LevelScene(plan);
    bool marker = false, road = false;
    std::string world;
    for (const nlohmann::json& object : scene["objects"]) {
        // value() supplies an empty name for objects without one, so they are passed over rather
        // than throwing.
        if (object.value("name", "") == "Level Marker") marker = object["components"][0]["type"] == "level_" + std::to_string(n);
        if (object.value("name", "") == "Road") road = object["components"][0]["fields"]["Nodes"].size() >= 40;
        if (object.value("name", "") == "World") world = object.value("template", "");
    }
    const char* expected = n <= 5 ? "meadow" : n <= 10 ? "desert" : n <= 15 ? "snow" : "city_night";
    EXPECT_EQ(world, std::string("templates/level_kit/world_") + expected + ".json");
    EXPECT_FALSE(ReadContent(world).empty()) << world;
    // Works in both directions: levels up to 12 need a marker of their own type, and later ones
    // must not have it.
    EXPECT_EQ(marker, n <= 12);
    EXPECT_TRUE(road);
}

// The end of Range is exclusive, hence the + 1 to include the last level.
INSTANTIATE_TEST_SUITE_P(Levels, LevelPlans, ::testing::Range(kFirstGeneratedLevel, ShippedLastLevel() + 1));

}  // namespace
