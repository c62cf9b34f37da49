/*
 * Turns a LevelPlan into the JSON of a playable scene, and builds the hazard templates and road
 * meshes such scenes refer to. LevelScene places the level kit, the world, the start point, the
 * road, the hazards, the coins and the water under gaps, reading positions off the plan's Course.
 * Objects find each other by id or by a slash path, so ids such as "kit", "road" and "start" must
 * match wherever they are used. Hazards name a template and override what differs per level, which
 * ties HazardObject to the child names and components set up in HazardTemplates.
 */
#include "tools/levelgen/LevelScene.h"

#include <algorithm>
#include <cmath>

#include "tools/levelgen/Dice.h"
#include "tools/levelgen/ProfileMesh.h"

using nlohmann::json;
using platform::Vector3;

namespace levelgen {

namespace {

constexpr float kDegreesPerRadian = 57.29578f;

// `unit` is the number of steps per 1: 100 keeps two decimals, 10 keeps one, 1e6 keeps six. The
// result stays a double, so 0.35 is written as 0.35 and not with the long tail of a widened float.
double Round(float value, double unit = 100.0) { return std::round(static_cast<double>(value) * unit) / unit; }
json Vec(Vector3 v) { return {Round(v.x), Round(v.y), Round(v.z)}; }
json Colour(float r, float g, float b) { return json::array({r, g, b, 1}); }

json MeshParts(const std::string& mesh, const json& colour) {
    return json::array({{{"type", "MeshFilter"}, {"fields", {{"mesh", mesh}}}},
                        {{"type", "MeshRenderer"}, {"fields", {{"materials", json::array({{{"color", colour}}})}}}}});
}

// A visible object without a collider; what can be hit has to be given separately.
json Shape(const std::string& name, Vector3 position, Vector3 scale, const std::string& mesh, const json& colour) {
    return {{"name", name}, {"position", Vec(position)}, {"scale", Vec(scale)}, {"components", MeshParts(mesh, colour)}};
}

const json kRed = Colour(0.9f, 0.1f, 0.08f);
const json kYellow = Colour(1.0f, 0.82f, 0.05f);
const json kSteel = Colour(0.25f, 0.25f, 0.27f);
/// The road's paint comes from the generated road texture: asphalt, lines, kerbs.
const json kRoadMaterial = {{"color", Colour(1, 1, 1)}, {"texture", "generated:road"}};
const json kWaterColour = Colour(0.16f, 0.42f, 0.66f);

/// Red and yellow stripes of equal width over a box `size` big, laid along its `axis` (0 x, 2 z).
json Stripes(Vector3 size, int axis, int count) {
    json stripes = json::array();
    const float extent = axis == 0 ? size.x : size.z;
    for (int i = 0; i < count; ++i) {
        const float width = extent / static_cast<float>(count);
        // A 2.2 m extent in 4 stripes gives widths of 0.55 m, centred at -0.825, -0.275, 0.275 and
        // 0.825.
        const float at = -0.5f * extent + width * (static_cast<float>(i) + 0.5f);
        const Vector3 position = axis == 0 ? Vector3(at, 0, 0) : Vector3(0, 0, at);
        // Along the axis a stripe has its exact width, so neighbours meet without overlap; across
        // it the stripes stand 1% proud of the box on each side.
        const Vector3 scale = axis == 0 ? Vector3(width, size.y * 1.02f, size.z * 1.02f)
                                        : Vector3(size.x * 1.02f, size.y * 1.02f, width);
        stripes.push_back(Shape("Stripe " + std::to_string(i), position, scale, "builtin:cube", i % 2 ? kYellow : kRed));
    }
    return stripes;
}

// The default is an empty object because a default-made json value would be written as null.
json Component(const std::string& type, json fields = json::object()) {
    return {{"type", type}, {"fields", std::move(fields)}};
}

json KinematicBody() { return Component("Rigidbody", {{"isKinematic", true}, {"useGravity", false}, {"mass", 500}}); }

/// Where a hazard's object stands and which way it faces: across the road, level along it.
struct Placement {
    Vector3 position;
    Vector3 euler;
};

// The position follows the banked surface and `lift` goes straight up, but the object itself is
// not rolled: its x angle stays 0. A road climbing by 0.1 and heading to +z by 0.1 gives a pitch
// of 5.71 and a yaw of -5.71 degrees.
Placement PlaceOnRoad(const Course& course, float x, float lateral, float lift) {
    const float yaw = std::atan2(-course.SideSlopeAt(x), 1.0f) * kDegreesPerRadian;
    const float pitch = std::atan(course.HeightSlopeAt(x)) * kDegreesPerRadian;
    return {course.SurfacePoint(x, lateral) + Vector3(0, lift, 0), {0.0f, yaw, pitch}};
}

// These paths begin with the id that LevelScene gives the level kit. They are set per scene
// because the hazard templates hold no kit object to point at.
json GameOverFields() {
    return {{"gameover_panel", "kit/Panels/Game Over Panel"}, {"Finish_cube", "kit/Finish Line"}};
}

// Builds one hazard from its template. `index` goes into the name and counts across the kinds, so
// a level may hold "Barrier 1" and then "Sliding Block 2".
json HazardObject(const HazardPlan& hazard, int index, const Course& course) {
    const float side = static_cast<float>(hazard.side);
    json motion = {{"period", Round(hazard.period)}, {"phase", Round(hazard.phase)}};
    json object;
    json overrides = json::array();
    Placement at;
    // Each case has to set the placement, the template and the overrides. A new kind without a
    // case would leave an object that has no template and stands at the default placement.
    switch (hazard.kind) {
        case HazardKind::Barrier:
            // 2 m is the middle of the 4 m half of a full-width road.
            at = PlaceOnRoad(course, hazard.x, 2.0f * side, 0.6f);
            object = {{"template", "templates/level_kit/hazard.json"}, {"name", "Barrier " + std::to_string(index)}};
            overrides.push_back({{"type", "Game_over_script"}, {"fields", GameOverFields()}});
            break;
        case HazardKind::Sliding:
            // The block is 2.2 m wide, so at 2.1 m its inner face is 1.0 m from the centre line,
            // more than the template's 0.8 m travel. A lift of 0.6 is half its height and stands
            // it on the road.
            at = PlaceOnRoad(course, hazard.x, 2.1f * side, 0.6f);
            object = {{"template", paths::kSlidingBlock}, {"name", "Sliding Block " + std::to_string(index)}};
            overrides.push_back({{"type", "Game_over_script"}, {"fields", GameOverFields()}});
            overrides.push_back({{"type", "SlidingHazard"}, {"fields", motion}});
            break;
        case HazardKind::Rolling:
            // The ball's radius is 1 m: lifted by that much it touches the road, and its inner
            // side is 1.25 m from the centre line against a travel of 0.85 m.
            at = PlaceOnRoad(course, hazard.x, 2.25f * side, 1.0f);
            object = {{"template", paths::kRollingBall}, {"name", "Rolling Ball " + std::to_string(index)}};
            overrides.push_back({{"type", "Game_over_script"}, {"fields", GameOverFields()}});
            overrides.push_back({{"type", "RollingHazard"}, {"fields", motion}});
            break;
        case HazardKind::Swinging:
            // The gantry stands astride the centre line, and just its Hammer child moves to the
            // hazard's half. The body, the touch script and the motion sit on that child, so their
            // overrides need its path.
            at = PlaceOnRoad(course, hazard.x, 0.0f, 0.0f);
            object = {{"template", paths::kSwingingHammer}, {"name", "Swinging Hammer " + std::to_string(index)}};
            // This replaces the whole position, so the height must repeat the 6.9 of the
            // template's hammer.
            overrides.push_back({{"path", "Hammer"}, {"position", json::array({0, 6.9, 2.0 * side})}});
            overrides.push_back({{"type", "Game_over_script"}, {"path", "Hammer"}, {"fields", GameOverFields()}});
            overrides.push_back({{"type", "SwingingHazard"}, {"path", "Hammer"}, {"fields", motion}});
            break;
    }
    object["position"] = Vec(at.position);
    object["euler"] = Vec(at.euler);
    object["overrides"] = overrides;
    return object;
}

/// The spline's nodes and, for each node, its share of the control polygon's length.
struct Nodes {
    // The three lists run in parallel, with one entry per node in course order.
    std::vector<Vector3> positions;
    std::vector<float> banks;
    std::vector<float> shares;
};

Nodes NodesOf(const Course& course) {
    Nodes nodes;
    for (float x : course.NodeXs(kNodeSpacing)) {
        const Vector3 p = course.CentreAt(x);
        // Rounded before the lengths are summed, so the shares belong to the positions that are
        // written to the scene.
        nodes.positions.push_back({static_cast<float>(Round(p.x)), static_cast<float>(Round(p.y)), static_cast<float>(Round(p.z))});
        nodes.banks.push_back(static_cast<float>(Round(course.BankAt(x), 10.0)));
    }
    float total = 0.0f;
    std::vector<float> along{0.0f};
    for (size_t i = 1; i < nodes.positions.size(); ++i) {
        total += (nodes.positions[i] - nodes.positions[i - 1]).magnitude();
        along.push_back(total);
    }
    // Shares run from 0 at the first node to 1 at the last: nodes 10 m and then 30 m apart get 0,
    // 0.25 and 1. The course must have length, or this divides by zero.
    for (float a : along) nodes.shares.push_back(a / total);
    return nodes;
}

/// The share of the node nearest to x.
float ShareAt(const Nodes& nodes, float x) {
    // Comparing x alone is enough because the course never doubles back. NodeXs puts a node on
    // each stretch boundary, so the ends of a surface run find their own node to within the
    // rounding. On a tie the earlier node wins.
    size_t best = 0;
    for (size_t i = 0; i < nodes.positions.size(); ++i) {
        if (std::abs(nodes.positions[i].x - x) < std::abs(nodes.positions[best].x - x)) best = i;
    }
    return nodes.shares[best];
}

// Returns the spline object first, with its nodes as children, followed by the mesh objects. Each
// stretch of drivable surface adds a road piece, a verge and, if asked for, an embankment, and for
// each of them a lofting group that names the object by id.
json RoadObjects(const Course& course, bool embankments, const json& embankmentColour, const json& vergeColour) {
    const Nodes nodes = NodesOf(course);
    json nodeIds = json::array(), children = json::array(), groups = json::array(), pieces = json::array();
    for (size_t i = 0; i < nodes.positions.size(); ++i) {
        const std::string id = "node" + std::to_string(i);
        nodeIds.push_back(id);
        json fields = {{"SplineFormer", "road"}};
        // Banks are rounded to a tenth of a degree, so a roll under 0.05 counts as level and the
        // field is left out.
        if (nodes.banks[i] != 0.0f) fields["AdditionalLoftAngle"] = nodes.banks[i];
        children.push_back({{"id", id},
                            {"name", "Node " + std::to_string(i)},
                            {"position", Vec(nodes.positions[i])},
                            {"components", json::array({Component("SplineNode", fields)})}});
    }
    int piece = 0;
    for (const SurfaceRun& run : course.Runs()) {
        // Skipping before the count goes up keeps the piece numbers free of holes, and leaving the
        // gap's share of the spline without groups is what opens the road there.
        if (run.surface == Surface::Gap) continue;
        ++piece;
        const bool narrow = run.surface == Surface::Narrow;
        // Six decimals are needed: on a 2000 m course a step of 1e-6 is 2 mm, while two decimals
        // would move a road's end by metres. Neighbouring runs look up the same boundary node, so
        // one's end equals the next one's start.
        const double from = Round(ShareAt(nodes, run.from), 1e6), to = Round(ShareAt(nodes, run.to), 1e6);
        const std::string roadId = "piece" + std::to_string(piece);
        pieces.push_back({{"id", roadId},
                          {"name", "Road Piece " + std::to_string(piece)},
                          {"tag", "street"},
                          {"components", json::array({Component("MeshFilter"),
                                                      Component("MeshRenderer", {{"materials", json::array({kRoadMaterial})}}),
                                                      Component("MeshCollider")})}});
        // The filter and the collider both name the piece object above, so the drawn and the solid
        // road come from the same group.
        groups.push_back({{"SegmentMesh", narrow ? paths::kNarrowRoadPiece : paths::kRoadPiece},
                          {"MeshFilter", roadId},
                          {"MeshCollider", roadId},
                          {"Weld", true},
                          {"SmoothNormals", true},
                          {"StartPosition", from},
                          {"EndPosition", to}});
        const std::string vergeId = "verge" + std::to_string(piece);
        pieces.push_back({{"id", vergeId},
                          {"name", "Verge " + std::to_string(piece)},
                          {"tag", kVergeTag},
                          {"components", json::array({Component("MeshFilter"),
                                                      Component("MeshRenderer", {{"materials", json::array({{{"color", vergeColour}}})}}),
                                                      Component("MeshCollider")})}});
        groups.push_back({{"SegmentMesh", narrow ? paths::kNarrowVergePiece : paths::kVergePiece},
                          {"MeshFilter", vergeId},
                          {"MeshCollider", vergeId},
                          {"Weld", true},
                          {"StartPosition", from},
                          {"EndPosition", to}});
        if (!embankments) continue;
        const std::string bankId = "bank" + std::to_string(piece);
        // Unlike the road and the verge, the embankment has no MeshCollider, so its group names
        // none either.
        pieces.push_back({{"id", bankId},
                          {"name", "Embankment " + std::to_string(piece)},
                          {"components", json::array({Component("MeshFilter"),
                                                      Component("MeshRenderer", {{"materials", json::array({{{"color", embankmentColour}}})}})})}});
        groups.push_back({{"SegmentMesh", narrow ? paths::kNarrowEmbankmentPiece : paths::kEmbankmentPiece},
                          {"MeshFilter", bankId},
                          {"Weld", true},
                          {"StartPosition", from},
                          {"EndPosition", to}});
    }
    // One segment per 2 m, measured along x and not along the bends: a 560 m course gets 280.
    const float length = nodes.positions.empty() ? 0.0f : course.Length();
    json road = {{"id", "road"},
                 {"name", "Road"},
                 {"components", json::array({Component("SplineFormer", {{"SegmentsNumber", static_cast<int>(length / 2.0f)},
                                                                        {"Nodes", nodeIds},
                                                                        {"LoftingGroups", groups}})})},
                 {"children", children}};
    json objects = json::array({road});
    for (json& p : pieces) objects.push_back(std::move(p));
    return objects;
}

/// A road that leaves the ground stands on an embankment.
bool HasHills(const Course& course) {
    // Looks at the heights where stretches end. One raised stretch is enough to put embankments
    // under all pieces, the flat ones included.
    return std::any_of(course.Stretches().begin(), course.Stretches().end(), [](const Stretch& s) { return s.height > 0.0f; });
}

/// The verges' worn ground, paler and browner than the world's ground, so the solid strip beside
/// the kerbs reads as something else than the open ground past it.
json VergeColour(Theme theme) {
    // Without a default label the compiler can warn when a new theme has no colour here; until it
    // gets one it takes the meadow's.
    switch (theme) {
        case Theme::Desert: return Colour(0.82f, 0.7f, 0.5f);
        case Theme::Snow: return Colour(0.66f, 0.66f, 0.68f);
        case Theme::CityNight: return Colour(0.36f, 0.35f, 0.36f);
        case Theme::Meadow: break;
    }
    return Colour(0.56f, 0.6f, 0.32f);
}

/// The embankments' earth, a shade darker than the ground the theme's world paints.
json EmbankmentColour(Theme theme) {
    switch (theme) {
        case Theme::Desert: return Colour(0.74f, 0.6f, 0.4f);
        case Theme::Snow: return Colour(0.8f, 0.83f, 0.88f);
        case Theme::CityNight: return Colour(0.25f, 0.25f, 0.29f);
        case Theme::Meadow: break;
    }
    return Colour(0.33f, 0.52f, 0.25f);
}

/// The theme's world (sun, ground colour, sky and fog, roadside scenery spread along the road
/// when the level starts, the ground moved under the road), with the level's own scenery seed.
json World(const LevelPlan& plan) {
    // The theme's name is part of the file name, so each theme needs a template called after it.
    // Level 7 is a desert level and gets world_desert.json with Seed 1007.
    return {{"template", std::string("templates/level_kit/world_") + ThemeName(plan.theme) + ".json"},
            {"id", "world"},
            {"name", "World"},
            {"overrides", json::array({{{"path", "Scenery"}, {"type", "RoadsideScenery"}, {"fields", {{"Seed", plan.scenerySeed}}}}})}};
}

/// The kit's curve controller starts from a random bend and eases (at SpeedToChange per second)
/// to a sideways bend of EndX and a vertical one of EndY that turns about every few seconds: the
/// sideways bend grows with the level, the vertical one stays small so that bending up never
/// hides the sky.
json CurveOverride(const LevelPlan& plan) {
    const float c = plan.curvature.scale;
    // Six decimals again, as two would turn both bends into 0. With the scale running from 1 to
    // 1.6, EndX goes from 0.0006 to 0.00096 and EndY from -0.00003 to -0.000048.
    return {{"path", "Curve Controller"},
            {"type", "CurveController"},
            {"fields", {{"EndX", Round(0.0006f * c, 1e6)}, {"EndY", Round(-0.00003f * c, 1e6)}, {"SpeedToChange", 0.35}}}};
}

// Indexed by level number minus one. LevelScene checks for 1 to 12 first, and later levels get no
// marker object.
const char* const kMarkers[] = {"level_1", "level_2", "level_3", "level_4",  "level_5",  "level_6",
                                "level_7", "level_8", "level_9", "level_10", "level_11", "level_12"};

}  // namespace

// Needs a plan whose course has at least one stretch, since the finish, the start and the road are
// all read off it.
json LevelScene(const LevelPlan& plan) {
    const Course& course = plan.course;
    // The water under a gap runs out past where the fog hides the ground.
    const float groundSize = course.Length() + 1600.0f;
    json kitOverrides = json::array({{{"path", "Finish Line"}, {"position", Vec(course.CentreAt(plan.finishX))}},
                                     {{"path", "Driving Rig/Main Camera"}, {"type", "VehicleCamera"}, {"fields", {{"StartPoint", "start"}}}}});
    kitOverrides.push_back(CurveOverride(plan));
    // Zero means that no time was measured, and the clock is then not overridden. Level 2's 27.14
    // s gives 28.5 for three stars and 32.6 for two.
    if (plan.autopilotSeconds > 0.0f) {
        json times = json::array();
        for (float seconds : StarTimes(plan.autopilotSeconds)) times.push_back(Round(seconds, 10.0));
        kitOverrides.push_back({{"path", "Race Clock"}, {"type", "RaceClock"}, {"fields", {{"StarTimes", times}}}});
    }

    json objects = json::array();
    objects.push_back({{"template", "templates/level_kit/level_kit.json"}, {"id", "kit"}, {"name", "Level Kit"}, {"overrides", kitOverrides}});
    objects.push_back(World(plan));
    if (plan.number >= 1 && plan.number <= 12) {
        objects.push_back({{"name", "Level Marker"}, {"components", json::array({{{"type", kMarkers[plan.number - 1]}}})}});
    }
    // The id is what the camera's StartPoint above refers to. The point floats 0.8 m over the
    // road, and its yaw is a quarter turn on from that of the hazards: 90 on a straight.
    objects.push_back({{"id", "start"}, {"name", "Start Point"}, {"position", Vec(course.CentreAt(plan.startX) + Vector3(0, 0.8f, 0))},
                       {"euler", json::array({0, Round(90.0f + std::atan2(-course.SideSlopeAt(plan.startX), 1.0f) * kDegreesPerRadian), 0})}});
    for (json& o : RoadObjects(course, HasHills(course), EmbankmentColour(plan.theme), VergeColour(plan.theme))) objects.push_back(std::move(o));
    int index = 0;
    for (const HazardPlan& hazard : plan.hazards) objects.push_back(HazardObject(hazard, ++index, course));
    index = 0;
    for (const CoinRow& row : plan.coins) {
        for (int i = 0; i < row.count; ++i) {
            // A row from x = 56 with 4 coins 4 m apart puts them at 56, 60, 64 and 68. A count of
            // zero or less gives no coins, and the numbering runs on from row to row.
            const float x = row.fromX + row.spacing * static_cast<float>(i);
            const Vector3 at = course.SurfacePoint(x, row.lateral) + Vector3(0, kCoinHeight, 0);
            objects.push_back({{"template", "templates/level_kit/coin.json"}, {"name", "Coin " + std::to_string(++index)}, {"position", Vec(at)}});
        }
    }
    index = 0;
    for (const SurfaceRun& run : course.Runs()) {
        if (run.surface != Surface::Gap) continue;
        const Vector3 centre = course.CentreAt(0.5f * (run.from + run.to));
        // The water reaches 5 m under the road at both ends of the gap, so a 4.5 m gap gets 14.5
        // m. It lies just below height 0 and is centred on z = 0, whatever the road's own height
        // and side.
        objects.push_back(Shape("River " + std::to_string(++index), {centre.x, -0.09f, 0.0f},
                                {run.to - run.from + 10.0f, 0.05f, groundSize}, "builtin:cube", kWaterColour));
    }
    return {{"name", "Level " + std::to_string(plan.number)}, {"objects", objects}};
}

std::vector<std::pair<std::string, json>> HazardTemplates() {
    auto gameOver = [](const char* reason) { return Component("Game_over_script", {{"reason", reason}}); };
    // Every hazard carries the marker the autopilot steers round, beside what its touch does.
    const json marker = Component("Hazard", json::object());
    // The collider and the stripes share one size and must change together. The period of 3 is a
    // default that HazardObject replaces with the plan's.
    json sliding = {{"object",
                     {{"name", "Sliding Block"},
                      {"components", json::array({KinematicBody(), Component("BoxCollider", {{"size", json::array({0.8, 1.2, 2.2})}}), marker, gameOver("A sliding block hit you."),
                                                  Component("SlidingHazard", {{"travel", json::array({0, 0, 0.8})}, {"period", 3}})})},
                      {"children", Stripes({0.8f, 1.2f, 2.2f}, 2, 4)}}}};
    // The lamp sits on the block's top at 0.6 and is outside the collider.
    sliding["object"]["children"].push_back(Shape("Warning Lamp", {0, 0.72f, 0}, {0.3f, 0.25f, 0.3f}, "builtin:cube", Colour(1, 0.55f, 0.1f)));

    // The bands are flattened spheres 2 cm larger in radius than the ball, so they show just where
    // they break through its surface, as strips about 15 cm wide.
    json ball = {{"object",
                  {{"name", "Rolling Ball"},
                   {"components", json::array({KinematicBody(), Component("SphereCollider", {{"radius", 1.0}}), marker, gameOver("A rolling ball hit you."),
                                               Component("RollingHazard", {{"travel", json::array({0, 0, 0.85})}, {"radius", 1.0}, {"period", 3}})})},
                   {"children", json::array({Shape("Ball", {0, 0, 0}, {2, 2, 2}, "builtin:sphere", kRed),
                                             Shape("Band Across", {0, 0, 0}, {2.04f, 2.04f, 0.7f}, "builtin:sphere", kYellow),
                                             Shape("Band Round", {0, 0, 0}, {2.04f, 0.7f, 2.04f}, "builtin:sphere", kYellow)})}}}};

    // The head's middle hangs 5.6 m below the pivot, and half its size is 0.8 m, so with the pivot
    // at 6.9 it passes 0.5 m above the road at its lowest. It carries the hammer's one collider,
    // while the body and scripts are on its parent.
    json head = {{"name", "Head"},
                 {"position", json::array({0, -5.6, 0})},
                 {"components", json::array({Component("BoxCollider", {{"size", json::array({1.6, 1.6, 1.6})}})})},
                 {"children", Stripes({1.6f, 1.6f, 1.6f}, 0, 3)}};
    // Turning about z swings the hammer along the road, and it stays over its own half. The 5.4 m
    // arm starts at the pivot and ends inside the head, whose top is 4.8 m down.
    json hammer = {{"name", "Hammer"},
                   {"position", json::array({0, 6.9, 2})},
                   {"components", json::array({KinematicBody(), marker, gameOver("The swinging hammer hit you."),
                                               Component("SwingingHazard", {{"axis", json::array({0, 0, 1})}, {"swingAngle", 50}, {"period", 3}})})},
                   {"children", json::array({Shape("Arm", {0, -2.7f, 0}, {0.22f, 5.4f, 0.22f}, "builtin:cube", kSteel), head})}};
    // The posts stand 5.4 m from the centre, outside the 4 m half width of the full road, and the
    // 11.2 m crossbar ends flush with their outer faces. "Hammer" is the child path that
    // HazardObject overrides.
    json gantry = {{"object",
                    {{"name", "Swinging Hammer"},
                     {"children", json::array({Shape("Post Left", {0, 3.6f, -5.4f}, {0.4f, 7.2f, 0.4f}, "builtin:cube", kYellow),
                                               Shape("Post Right", {0, 3.6f, 5.4f}, {0.4f, 7.2f, 0.4f}, "builtin:cube", kYellow),
                                               Shape("Crossbar", {0, 7.2f, 0}, {0.45f, 0.45f, 11.2f}, "builtin:cube", kSteel), hammer})}}}};
    return {{paths::kSlidingBlock, sliding}, {paths::kRollingBall, ball}, {paths::kSwingingHammer, gantry}};
}

// The widths come from HalfWidth, so the meshes follow the plan's road. Verge and embankment of
// one road width take the same half width and verge width, and must keep doing so to line up. The
// full-width road piece that RoadObjects names is not in this list.
std::vector<std::pair<std::string, json>> RoadPieceMeshes() {
    const float narrow = HalfWidth(Surface::Narrow), wide = HalfWidth(Surface::Road);
    return {{paths::kNarrowRoadPiece, ProfileMesh(RoadSection(narrow))},
            {paths::kVergePiece, ProfileMesh(VergeSection(wide, kVergeWidth))},
            {paths::kNarrowVergePiece, ProfileMesh(VergeSection(narrow, kVergeWidth))},
            {paths::kEmbankmentPiece, ProfileMesh(EmbankmentSection(wide, kVergeWidth, kEmbankmentDepth))},
            {paths::kNarrowEmbankmentPiece, ProfileMesh(EmbankmentSection(narrow, kVergeWidth, kEmbankmentDepth))}};
}

}  // namespace levelgen
