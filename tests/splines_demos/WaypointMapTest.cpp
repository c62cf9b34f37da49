/*
 * Karts are placed beside a closed square path, and the map component that tracks them is checked
 * for its line, dots, lap counts, ranking and label. The fixture creates the karts and the map's
 * entries in the same order, so one index serves both. Tests move karts by path distance, step the
 * runner and read the results. Laps and label follow within the frame, whereas the size of a dot
 * follows the ranking one frame later. The parameter tables hold distances and expected results,
 * and their suites reuse the same fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoPaths.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "splines/demos/WaypointMap.h"

using platform::Vector3;
using namespace Curvato::Demos::Scripts;

namespace {

// A 40 × 40 square ring of eight waypoints, 160 round; the start line is at the origin, where the
// closing leg from (0, 0, 20) comes back in.
const std::vector<Vector3> kSquare{{0, 0, 0},   {20, 0, 0},  {40, 0, 0}, {40, 0, 20},
                                   {40, 0, 40}, {20, 0, 40}, {0, 0, 40}, {0, 0, 20}};

// A point beside the path at distance `d` (0 … 160) along it.
Vector3 AlongSquare(float d) {
    // The point lies half a unit inside the ring, so a kart has to be projected: 50 gives (39.5,
    // 0, 10) with its foot at (40, 0, 10), and 100 gives (20, 0, 39.5). Close to a corner the
    // neighbouring leg can be nearer: 0 gives (0, 0, 0.5), which lies on the closing leg.
    if (d < 40) return {d, 0, 0.5f};
    if (d < 80) return {39.5f, 0, d - 40};
    if (d < 120) return {160 - d - 40, 0, 39.5f};
    return {0.5f, 0, 160 - d};
}

class WaypointMapTest : public ::testing::Test {
protected:
    // A map over the square with one entry per kart name, the first kart being the player's.
    WaypointMap* MakeMap(const std::vector<std::string>& kartNames, const std::vector<float>& distances) {
        // Needs at least as many distances as names, because both are read with the same index.
        road_ = MakePath(kSquare, true, "Road");
        platform::GameObject* object = platform::GameObject::Create("Map");
        object->AddComponent<platform::LineRenderer>();
        auto* map = object->AddComponent<WaypointMap>();
        map->_splineFormer = road_;
        map->_text = platform::GameObject::Create("Standings")->AddComponent<platform::TextMesh>();
        map->_lineMaterial = std::make_shared<platform::Material>("line");
        map->_dotsMaterial = std::make_shared<platform::Material>("dots");
        for (size_t i = 0; i < kartNames.size(); ++i) {
            platform::GameObject* kart = platform::GameObject::Create(kartNames[i]);
            kart->transform()->SetPosition(AlongSquare(distances[i]));
            karts_.push_back(kart);
            KartPlace place;
            place.KartTransform = kart->transform();
            // Red differs from entry to entry, so a dot given another kart's colour would fail the
            // comparison.
            place.Color = platform::Color(0.1f * static_cast<float>(i), 0.5f, 1.0f, 1.0f);
            map->_places.push_back(place);
        }
        // With no karts the player is left unset, which the test without entries relies on.
        if (!karts_.empty()) map->_player = karts_.front();
        return map;
    }

    // The map notices the new place only at the next Step.
    void MoveKart(size_t index, float distance) { karts_[index]->transform()->SetPosition(AlongSquare(distance)); }

    std::vector<std::string> Ranked(const WaypointMap* map) const {
        std::vector<std::string> names;
        // Standings holds entry indices, leader first; they also index karts_, as both lists were
        // filled together.
        for (size_t index : map->Standings()) names.push_back(karts_[index]->name);
        return names;
    }

    platform::HeadlessRunner runner_;
    SplineFormer* road_ = nullptr;
    std::vector<platform::GameObject*> karts_;
};

TEST_F(WaypointMapTest, DrawsThePathAsAClosedLineInTheMapsPlane) {
    WaypointMap* map = MakeMap({"Kart"}, {10});
    runner_.Step();
    const auto* line = map->GetComponent<platform::LineRenderer>();
    // Eight waypoints plus the first one again to close the ring. World x and z become the line's
    // local x and y, so the map lies flat in its own plane.
    ASSERT_EQ(line->positionCount(), 9);
    EXPECT_FALSE(line->useWorldSpace);
    for (size_t i = 0; i < kSquare.size(); ++i) EXPECT_EQ(line->GetPosition(static_cast<int>(i)), Vector3(kSquare[i].x, kSquare[i].z, 0));
    EXPECT_EQ(line->GetPosition(8), line->GetPosition(0));
    ASSERT_TRUE(line->sharedMaterial());
    EXPECT_NE(line->sharedMaterial(), map->_lineMaterial) << "the line draws with its own copy";
    EXPECT_EQ(line->sharedMaterial()->name, "line");
}

TEST_F(WaypointMapTest, GivesEachKartItsOwnDotOnItsProjection) {
    WaypointMap* map = MakeMap({"Red", "Blue"}, {30, 50});
    // The second frame is needed for the dot sizes, which use the ranking left by the frame
    // before. Blue at 50 leads Red at 30.
    runner_.Step(2);
    for (size_t i = 0; i < 2; ++i) {
        const KartPlace& place = map->Places()[i];
        platform::GameObject* dot = place.Dot();
        ASSERT_TRUE(dot);
        EXPECT_EQ(dot->name, karts_[i]->name + "LR");
        EXPECT_EQ(dot->transform()->parent(), map->transform());
        ASSERT_TRUE(place.Material());
        EXPECT_NE(place.Material(), map->_dotsMaterial);
        EXPECT_EQ(place.Material()->color, place.Color);
        EXPECT_EQ(dot->GetComponent<platform::MeshRenderer>()->sharedMaterial(), place.Material());
        const Vector3 foot = place.Data.ClosestPoint;
        EXPECT_EQ(dot->transform()->localPosition(), Vector3(foot.x, foot.z, 0));
    }
    EXPECT_EQ(map->Places()[0].Data.ClosestPoint, Vector3(30, 0, 0));
    EXPECT_EQ(map->Places()[1].Dot()->transform()->localScale(), Vector3(4, 4, 4)) << "the leader's dot";
    EXPECT_EQ(map->Places()[0].Dot()->transform()->localScale(), Vector3(3, 3, 3));
}

TEST_F(WaypointMapTest, LeadersDotGrowsTheFrameAfterAnOvertake) {
    WaypointMap* map = MakeMap({"A", "B"}, {30, 50});
    runner_.Step(2);
    // A goes from 30 to 60 and passes B at 50. The next frame still sizes the dots by the old
    // ranking, and the one after it swaps them.
    MoveKart(0, 60);
    runner_.Step();
    EXPECT_EQ(map->Places()[1].Dot()->transform()->localScale(), Vector3(4, 4, 4));
    runner_.Step();
    EXPECT_EQ(map->Places()[0].Dot()->transform()->localScale(), Vector3(4, 4, 4));
    EXPECT_EQ(map->Places()[1].Dot()->transform()->localScale(), Vector3(3, 3, 3));
}

// Both lists need the same length, and distances may not be empty: its first value also places the
// kart before the first frame.
struct LapCase {
    const char* name;
    std::vector<float> distances;  // one frame at each
    std::vector<int> laps;         // after each frame
};
void PrintTo(const LapCase& c, std::ostream* os) { *os << c.name; }


class MapLaps : public WaypointMapTest, public ::testing::WithParamInterface<LapCase> {};

TEST_P(MapLaps, SumTheStartLineCrossings) {
    const LapCase c = GetParam();
    WaypointMap* map = MakeMap({"Kart"}, {c.distances.front()});
    for (size_t i = 0; i < c.distances.size(); ++i) {
        // The first pass puts the kart where it already stands, so frame 0 cannot count a
        // crossing.
        MoveKart(0, c.distances[i]);
        runner_.Step();
        EXPECT_EQ(map->Places()[0].Laps, c.laps[i]) << "after frame " << i;
        // Cuts the label at its first newline, leaving only the lap line and not the places below
        // it.
        EXPECT_EQ(map->_text->text.substr(0, map->_text->text.find('\n')), "Lap: " + std::to_string(c.laps[i]))
            << "the label shows the lap of this very frame";
    }
}

// A drop from 155 to 5 is a forward crossing and adds one; a rise from 5 to 155 is a backward one
// and takes one away. Dithering through 158, 2, 158, 2 therefore sums to +1 - 1 + 1 = 1, and the
// count may go below zero.
INSTANTIATE_TEST_SUITE_P(
    Table, MapLaps,
    ::testing::Values(LapCase{"ForwardsOverTheLine", {150, 155, 5, 10}, {0, 0, 1, 1}},
                      LapCase{"BackwardsOverTheLineLosesIt", {150, 5, 155, 5}, {0, 1, 0, 1}},
                      LapCase{"BackingOffTheGridGoesNegative", {5, 155, 150}, {0, -1, -1}},
                      LapCase{"DitheringOnTheLineCountsOnce", {158, 2, 158, 2, 3}, {0, 1, 0, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WaypointMapTest, CountsEveryLapDrivenAndOnlyThose) {
    WaypointMap* map = MakeMap({"Kart"}, {155});
    int crossings = 0;
    // Step 0 repeats the starting place, and the 64 moves of 5 after it make 320, twice the ring's
    // 160, ending at 155 again.
    for (int step = 0; step <= 2 * 32; ++step) {  // two laps in steps of five
        MoveKart(0, static_cast<float>((155 + 5 * step) % 160));
        runner_.Step();
        // Sums the increments of single frames, so a crossing missed or counted twice shows up
        // here as well as in Laps.
        crossings += map->Places()[0].Data.LoopIncrement;
    }
    EXPECT_EQ(map->Places()[0].Laps, 2);
    EXPECT_EQ(crossings, 2);
}

// Each list has three values, for the karts A, B and C in that order.
struct StandingsCase {
    const char* name;
    std::vector<int> laps;
    std::vector<float> distances;
    std::vector<std::string> expected;
};
void PrintTo(const StandingsCase& c, std::ostream* os) { *os << c.name; }


class MapStandings : public WaypointMapTest, public ::testing::WithParamInterface<StandingsCase> {};

// Ranked by laps, then path distance, from the leader down; equals in both rank the later entry
// first (a stable ascending sort, reversed).
TEST_P(MapStandings, RankLapsThenDistanceLaterEntriesFirstAmongEquals) {
    const StandingsCase c = GetParam();
    std::vector<std::string> names{"A", "B", "C"};
    WaypointMap* map = MakeMap(names, c.distances);
    runner_.Step();
    // Laps are overwritten after the first frame has tracked the karts. They do not move
    // afterwards, so the second frame counts no crossing and ranks by exactly these numbers.
    for (size_t i = 0; i < names.size(); ++i) map->_places[i].Laps = c.laps[i];
    runner_.Step();
    EXPECT_EQ(Ranked(map), c.expected);
}

// In the last case A is far ahead at distance 100 but has -1 laps, so it ranks behind B, which is
// at distance 1 with 0 laps.
INSTANTIATE_TEST_SUITE_P(
    Table, MapStandings,
    ::testing::Values(StandingsCase{"ByDistance", {0, 0, 0}, {10, 30, 20}, {"B", "C", "A"}},
                      StandingsCase{"LapsBeatDistance", {1, 0, 0}, {5, 100, 50}, {"A", "B", "C"}},
                      StandingsCase{"AllEqual", {0, 0, 0}, {30, 30, 30}, {"C", "B", "A"}},
                      StandingsCase{"TwoEqualBehindTheLeader", {0, 0, 0}, {50, 30, 30}, {"A", "C", "B"}},
                      StandingsCase{"ALapDown", {-1, 0, 0}, {100, 1, 5}, {"C", "B", "A"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct LabelCase {
    const char* name;
    std::vector<std::string> karts;  // the first is the player's
    std::vector<float> distances;
    std::string expected;
};
void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.name; }


class MapLabel : public WaypointMapTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(MapLabel, ShowsThePlayersLapAndThePlaces) {
    const LabelCase c = GetParam();
    WaypointMap* map = MakeMap(c.karts, c.distances);
    runner_.Step(2);
    EXPECT_EQ(map->_text->text, c.expected);
}

// With six karts the distances fall 150, 100, 70, 60, 30, 10, which gives Pink, Blue, Gold, You,
// Green, Red. The expected text has no newline after the last place.
INSTANTIATE_TEST_SUITE_P(
    Table, MapLabel,
    ::testing::Values(LabelCase{"OneKart", {"Player"}, {10}, "Lap: 0\n1:Player"},
                      LabelCase{"TwoKartsPlayerSecond", {"Player", "Bot"}, {10, 20}, "Lap: 0\n1:Bot\n2:Player"},
                      LabelCase{"SixKarts",
                                {"You", "Red", "Blue", "Green", "Gold", "Pink"},
                                {60, 10, 100, 30, 70, 150},
                                "Lap: 0\n1:Pink\n2:Blue\n3:Gold\n4:You\n5:Green\n6:Red"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WaypointMapTest, PlayerWithoutAnEntryLeavesTheLabelAlone) {
    WaypointMap* map = MakeMap({"A", "B"}, {10, 20});
    // Replaces the player with an object that has no entry, so there is no lap to show and the old
    // text must survive.
    map->_player = platform::GameObject::Create("Spectator");
    map->_text->text = "waiting";
    runner_.Step(2);
    EXPECT_EQ(map->_text->text, "waiting");
    EXPECT_EQ(map->Places()[1].Data.ClosestPoint, Vector3(20, 0, 0)) << "the karts are still tracked";
}

TEST_F(WaypointMapTest, WithoutEntriesThereAreNoDotsAndNothingToDo) {
    WaypointMap* map = MakeMap({}, {});
    map->_text->text = "empty";
    runner_.Step(2);
    // Dots are children of the map, so a child count of zero proves that none was made.
    EXPECT_EQ(map->transform()->childCount(), 0);
    EXPECT_EQ(map->_text->text, "empty");
}

}  // namespace
