/*
 * Checks where props land beside a road, with RoadFootprint's distance to the centre line as the
 * yardstick. The first test pins that distance down on a simple L-shaped line, because the spread
 * tests judge placements by it. The parameterised tests run once per name from SceneryThemeNames
 * on the same winding road. The rest compare whole spreads that differ in seed or density, or
 * check the theme lookup.
 */
#include "game/world/ScenerySpread.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace platform;

namespace {

/// An S-bend 600 m long along +x with a tight hairpin-like swing, points 2 m apart.
std::vector<Vector3> WindingRoad() {
    std::vector<Vector3> line;
    // One full swing takes 2 pi * 45, about 283 m, so the road swings a little over twice. Steps
    // of 2 are exact in float, so x reaches 600 and the line has 301 points.
    for (float x = 0.0f; x <= 600.0f; x += 2.0f) line.push_back({x, 0.0f, 40.0f * std::sin(x / 45.0f)});
    return line;
}

TEST(RoadFootprint, MeasuresTheGroundDistanceToTheCentreLine) {
    const RoadFootprint road({{0, 0, 0}, {100, 0, 0}, {100, 0, 100}});
    EXPECT_NEAR(road.DistanceFrom({50, 5, 7}), 7.0f, 1e-4f) << "height does not count";
    // 30 m back and 40 m aside of the end point make 50; an endless line would give 40.
    EXPECT_NEAR(road.DistanceFrom({-30, 0, 40}), 50.0f, 1e-3f) << "beyond the first end";
    EXPECT_NEAR(road.DistanceFrom({130, 0, 60}), 30.0f, 1e-3f) << "beside the second piece";
    EXPECT_NEAR(road.DistanceFrom({400, 0, 50}), 300.0f, 1e-2f) << "far from every cell";
}

class SpreadByTheme : public ::testing::TestWithParam<std::string> {};

TEST_P(SpreadByTheme, NeverPutsAPropOnTheRoad) {
    const SceneryTheme* theme = FindSceneryTheme(GetParam());
    ASSERT_NE(theme, nullptr);
    const RoadFootprint road(WindingRoad());
    SpreadSettings settings;
    settings.groundY = -0.12f;
    const auto placements = SpreadScenery(road, *theme, settings);
    ASSERT_GT(placements.size(), 100u) << "a 600 m road is lined with props";
    std::set<PropKind> kinds;
    for (const SceneryPlacement& p : placements) {
        kinds.insert(p.kind);
        // The prop's scaled radius counts too, so its rim and not just its middle must stay clear.
        const float keepOut = settings.roadHalfWidth + settings.clearance + PropRadius(p.kind) * p.scale;
        EXPECT_GE(road.DistanceFrom(p.base), keepOut - 1e-3f) << "a prop on the road at " << p.base.x << ", " << p.base.z;
        EXPECT_EQ(p.base.y, settings.groundY);
    }
    for (const auto& choice : theme->scatter) EXPECT_TRUE(kinds.count(choice.kind)) << "a kind of the theme is missing";
}

TEST_P(SpreadByTheme, CrowdsNearTheRoadAndThinsOutAway) {
    const SceneryTheme* theme = FindSceneryTheme(GetParam());
    const RoadFootprint road(WindingRoad());
    int near = 0, far = 0;
    for (const SceneryPlacement& p : SpreadScenery(road, *theme, {})) {
        const float d = road.DistanceFrom(p.base);
        if (d < 25.0f) ++near;
        else if (d > 25.0f && d < 45.0f) ++far;
    }
    EXPECT_GT(near, far);
}

INSTANTIATE_TEST_SUITE_P(Themes, SpreadByTheme, ::testing::ValuesIn(SceneryThemeNames()),
                         [](const auto& info) { return info.param; });

TEST(ScenerySpread, TheSeedDecidesTheScenery) {
    const RoadFootprint road(WindingRoad());
    const SceneryTheme& meadow = *FindSceneryTheme("meadow");
    SpreadSettings one, again, other;
    other.seed = 2;
    const auto a = SpreadScenery(road, meadow, one), b = SpreadScenery(road, meadow, again), c = SpreadScenery(road, meadow, other);
    // A mismatch must end the test here, as the loop indexes b by a's size.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].base, b[i].base);
    // Different counts already settle it; the loop runs on equal counts, which keeps c[i] in
    // range.
    bool differs = a.size() != c.size();
    for (size_t i = 0; !differs && i < a.size(); ++i) differs = !(a[i].base == c[i].base);
    EXPECT_TRUE(differs);
}

TEST(ScenerySpread, DensityScalesTheScatter) {
    const RoadFootprint road(WindingRoad());
    const SceneryTheme& desert = *FindSceneryTheme("desert");
    SpreadSettings sparse, dense;
    sparse.density = 0.5f;
    dense.density = 2.0f;
    // The densities differ fourfold, but the counts need only differ more than twofold.
    EXPECT_GT(SpreadScenery(road, desert, dense).size(), SpreadScenery(road, desert, sparse).size() * 2);
}

TEST(SceneryThemes, NamesTheFourLooksAndNothingElse) {
    EXPECT_EQ(SceneryThemeNames(), (std::vector<std::string>{"meadow", "desert", "snow", "city_night"}));
    EXPECT_EQ(FindSceneryTheme("jungle"), nullptr);
    EXPECT_TRUE(FindSceneryTheme("city_night")->lampSpacing > 0.0f);
}

}  // namespace
