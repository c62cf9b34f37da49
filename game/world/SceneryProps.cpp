/*
 * Builds the geometry of each kind of prop out of columns, lumps and boxes, and states how much
 * ground each kind needs. AddProp picks the shape and passes on the caller's random generator,
 * which varies colours, sizes and window patterns. Because that one generator runs through
 * successive props, adding or removing a draw in one shape changes the look of those built after
 * it. Dimensions are mostly written for scale 1 and multiplied by `s`, so a change to a shape's
 * footprint has to be matched in PropRadius.
 */
#include "game/world/SceneryProps.h"

#include <cmath>

using namespace platform;

namespace {

// Multiplying by this turns degrees into radians; 90 becomes about 1.571.
constexpr float kDegrees = 3.14159265f / 180.0f;

/// `colour` a little lighter or darker, so neighbours of one kind do not look stamped.
Color Vary(Color colour, Random& random, float amount = 0.08f) {
    // One factor serves all three channels, so the hue holds while the brightness moves, by
    // default between 0.92 and 1.08. The result is not clamped.
    const float k = 1.0f + random.Range(-amount, amount);
    return {colour.r * k, colour.g * k, colour.b * k, 1.0f};
}

// Offset in the ground plane: yaw 0 points along +z and yaw 90 along +x.
Vector3 Ahead(float yawDegrees, float distance) {
    return {std::sin(yawDegrees * kDegrees) * distance, 0, std::cos(yawDegrees * kDegrees) * distance};
}

Vector3 Up(float height) { return {0, height, 0}; }

void Tree(Vector3 at, float s, Random& r, LowPolyMesh& b) {
    // A five-sided trunk repeats its outline every 360 / 5 = 72 degrees, so this range covers each
    // distinct turn.
    b.AddColumn(at, 0.22f * s, 0.16f * s, 2.0f * s, 5, r.Range(0.0f, 72.0f), Vary({0.45f, 0.30f, 0.18f}, r));
    const Color leaves = Vary({0.30f, 0.60f, 0.24f}, r, 0.12f);
    b.AddLump(at + Up(2.9f * s), Vector3{1.6f, 1.4f, 1.6f} * s, 0.18f, r.NextUInt(), leaves);
    b.AddLump(at + Up(3.9f * s) + Vector3{0.3f, 0, -0.2f} * s, Vector3{1.05f, 0.95f, 1.05f} * s, 0.18f, r.NextUInt(),
           Vary(leaves, r, 0.1f) * 1.08f);
}

void Pine(Vector3 at, float s, Random& r, bool snowy, LowPolyMesh& b) {
    b.AddColumn(at, 0.2f * s, 0.14f * s, 1.2f * s, 5, 0.0f, Vary({0.40f, 0.27f, 0.16f}, r));
    const Color needles = Vary({0.10f, 0.36f, 0.24f}, r);
    const float yaw = r.Range(0.0f, 51.0f);
    for (int tier = 0; tier < 3; ++tier) {
        // The tiers shrink by factors 1, 0.72 and 0.44 while their feet rise to 1.0, 2.25 and 3.5
        // m. Each cone reaches past the next one's foot (the first ends at 3.2 m), so no gap shows
        // between them.
        const float k = 1.0f - tier * 0.28f;
        const Vector3 foot = at + Up((1.0f + tier * 1.25f) * s);
        b.AddColumn(foot, 1.5f * k * s, 0.0f, 2.2f * k * s, 7, yaw + tier * 20.0f, needles);
        // At 1.3 of its 2.2 height the needle cone has narrowed to about 0.61, so a cap of 0.62
        // just covers it, and both end at the same tip. The cap draws no random numbers.
        if (snowy) b.AddColumn(foot + Up(1.3f * k * s), 0.62f * k * s, 0.0f, 0.9f * k * s, 7, yaw + tier * 20.0f, {0.95f, 0.97f, 1.0f});
    }
}

void Cactus(Vector3 at, float s, Random& r, LowPolyMesh& b) {
    const Color green = Vary({0.32f, 0.56f, 0.30f}, r);
    const float yaw = r.Range(0.0f, 360.0f);
    b.AddColumn(at, 0.32f * s, 0.26f * s, 3.2f * s, 6, yaw, green);
    for (int side : {-1, 1}) {
        const Vector3 out = Ahead(yaw + 90.0f * side, 0.7f * s);
        const float h = (side < 0 ? 1.3f : 1.8f) * s;
        // Turned by 90 degrees, the box's longer z side lies along the arm. It reaches from the
        // trunk's axis to just past the upright part, joining the two.
        b.AddTurnedBox(at + out * 0.5f + Up(h), Vector3{0.18f, 0.18f, 0.18f} * s + Vector3{0, 0, 0.2f * s}, yaw + 90.0f, green);
        b.AddColumn(at + out + Up(h - 0.1f * s), 0.2f * s, 0.16f * s, 1.1f * s, 6, yaw, green);
    }
}

void Fence(Vector3 at, float yaw, float s, LowPolyMesh& b) {
    // One 3 m bay: a post at each end and two rails between.
    const Color wood{0.93f, 0.9f, 0.84f};
    // Posts are centred at half their height, so they stand on the ground and end at 1.1 m.
    for (float end : {-1.5f, 1.5f}) b.AddTurnedBox(at + Ahead(yaw, end * s) + Up(0.55f * s), Vector3{0.09f, 0.55f, 0.09f} * s, yaw, wood);
    for (float height : {0.45f, 0.85f}) b.AddTurnedBox(at + Up(height * s), Vector3{0.05f, 0.06f, 1.5f} * s, yaw, wood);
}

void Lamp(Vector3 at, float yaw, float s, LowPolyMesh& b, LowPolyMesh& glow) {
    const Color metal{0.28f, 0.3f, 0.34f};
    b.AddColumn(at, 0.14f * s, 0.09f * s, 5.6f * s, 6, 0.0f, metal);
    b.AddTurnedBox(at + Ahead(yaw, 0.7f * s) + Up(5.55f * s), Vector3{0.07f, 0.07f, 0.8f} * s, yaw, metal);
    // The head spans 5.32 to 5.48 m in height and the arm starts at 5.48 m, so the head hangs
    // directly under the arm's end.
    glow.AddTurnedBox(at + Ahead(yaw, 1.35f * s) + Up(5.4f * s), Vector3{0.22f, 0.08f, 0.32f} * s, yaw, {1.0f, 0.86f, 0.55f});
}

// `height` arrives already scaled, while width and depth are scaled here. Window size and spacing
// stay in fixed metres, so a larger building gets more windows, not bigger ones.
void Building(Vector3 at, float yaw, float s, float height, Random& r, LowPolyMesh& b, LowPolyMesh& glow) {
    const float width = r.Range(7.0f, 12.0f) * s, depth = r.Range(7.0f, 11.0f) * s;
    const Color wall = Vary(r.Range(0, 3) == 0 ? Color{0.34f, 0.30f, 0.40f} : Color{0.24f, 0.28f, 0.36f}, r, 0.15f);
    b.AddTurnedBox(at + Up(height * 0.5f), {width * 0.5f, height * 0.5f, depth * 0.5f}, yaw, wall);
    b.AddTurnedBox(at + Up(height + 0.4f), {width * 0.4f, 0.4f, depth * 0.4f}, yaw, wall * 0.8f);
    // Rows of lit windows on the two long faces, some dark.
    const Color lit{1.0f, 0.82f, 0.45f};
    for (int face : {-1, 1}) {
        // A 10 m building gets rows at 2.5, 5.7 and 8.9 m; a 10 m width gets columns at -3.5,
        // -1.1, 1.3 and 3.7 m.
        for (float y = 2.5f; y < height - 1.0f; y += 3.2f) {
            for (float x = -width * 0.5f + 1.5f; x < width * 0.5f - 1.0f; x += 2.4f) {
                if (r.Range(0, 3) == 0) continue;
                // The window is 0.12 m thick and centred 0.05 m outside the wall, so its back
                // sinks 1 cm into the wall and its front stands clear of it.
                const Vector3 centre = at + Up(y) + Ahead(yaw, face * (depth * 0.5f + 0.05f)) + Ahead(yaw + 90.0f, x);
                glow.AddTurnedBox(centre, {0.55f, 0.7f, 0.06f}, yaw, lit);
            }
        }
    }
}

}  // namespace

float PropRadius(PropKind kind) {
    switch (kind) {
        case PropKind::Tree: return 1.8f;
        case PropKind::Bush: return 1.0f;
        case PropKind::Pine:
        case PropKind::SnowyPine: return 1.6f;
        case PropKind::Rock:
        case PropKind::SandRock:
        case PropKind::SnowRock: return 1.2f;
        case PropKind::IceBlock: return 1.3f;
        case PropKind::Cactus: return 1.0f;
        case PropKind::Mesa: return 14.0f;
        // Half a bay plus half a post is 1.5 + 0.09 = 1.59 m.
        case PropKind::Fence: return 1.6f;
        case PropKind::Lamp: return 1.6f;
        // The largest plan, 12 by 11 m, has its corners about 8.1 m from the centre, within this
        // radius whatever the yaw.
        case PropKind::Building: return 11.0f;
        case PropKind::Tower: return 9.0f;
        case PropKind::Hill:
        case PropKind::Dune:
        case PropKind::SnowHill: return 45.0f;
    }
    return 1.0f;
}

// Trees, bushes, pines, rocks and cacti ignore `yaw`. Only lamps, buildings and towers write to
// `glow`.
void AddProp(PropKind kind, Vector3 at, float yaw, float s, Random& r, LowPolyMesh& b, LowPolyMesh& glow) {
    switch (kind) {
        case PropKind::Tree: Tree(at, s, r, b); break;
        case PropKind::Bush:
            b.AddLump(at + Up(0.5f * s), Vector3{1.0f, 0.7f, 1.0f} * s, 0.2f, r.NextUInt(), Vary({0.26f, 0.52f, 0.22f}, r, 0.12f));
            break;
        case PropKind::Pine: Pine(at, s, r, false, b); break;
        case PropKind::SnowyPine: Pine(at, s, r, true, b); break;
        case PropKind::Rock:
            b.AddLump(at + Up(0.35f * s), Vector3{1.1f, 0.75f, 0.9f} * s, 0.3f, r.NextUInt(), Vary({0.56f, 0.56f, 0.54f}, r));
            break;
        case PropKind::SandRock:
            b.AddLump(at + Up(0.4f * s), Vector3{1.2f, 0.9f, 1.0f} * s, 0.3f, r.NextUInt(), Vary({0.72f, 0.50f, 0.34f}, r));
            break;
        case PropKind::SnowRock:
            b.AddLump(at + Up(0.35f * s), Vector3{1.1f, 0.75f, 0.9f} * s, 0.3f, r.NextUInt(), Vary({0.58f, 0.62f, 0.68f}, r));
            b.AddLump(at + Up(0.85f * s), Vector3{0.8f, 0.3f, 0.65f} * s, 0.15f, r.NextUInt(), {0.95f, 0.97f, 1.0f});
            break;
        case PropKind::IceBlock:
            b.AddTurnedBox(at + Up(0.6f * s), Vector3{0.9f, 0.6f, 0.7f} * s, yaw, Vary({0.72f, 0.88f, 0.96f}, r, 0.05f));
            break;
        case PropKind::Cactus: Cactus(at, s, r, b); break;
        case PropKind::Mesa: {
            const Color rock = Vary({0.78f, 0.44f, 0.28f}, r);
            const float h = r.Range(14.0f, 26.0f) * s;
            b.AddColumn(at, 14.0f * s, 11.0f * s, h * 0.55f, 7, yaw, rock);
            // The upper block starts at the lower one's top height and top radius, so the cliff
            // continues without a ledge.
            b.AddColumn(at + Up(h * 0.55f), 11.0f * s, 9.5f * s, h * 0.45f, 7, yaw, rock * 1.12f);
            break;
        }
        case PropKind::Fence: Fence(at, yaw, s, b); break;
        case PropKind::Lamp: Lamp(at, yaw, s, b, glow); break;
        case PropKind::Building: Building(at, yaw, s, r.Range(8.0f, 22.0f) * s, r, b, glow); break;
        case PropKind::Tower: Building(at, yaw, s, r.Range(30.0f, 55.0f) * s, r, b, glow); break;
        case PropKind::Hill:
            b.AddColumn(at, 45.0f * s, 12.0f * s, r.Range(18.0f, 32.0f) * s, 8, yaw, Vary({0.30f, 0.52f, 0.27f}, r));
            break;
        case PropKind::Dune:
            b.AddColumn(at, 45.0f * s, 6.0f * s, r.Range(12.0f, 20.0f) * s, 7, yaw, Vary({0.88f, 0.72f, 0.48f}, r, 0.05f));
            break;
        case PropKind::SnowHill:
            b.AddColumn(at, 45.0f * s, 4.0f * s, r.Range(26.0f, 44.0f) * s, 8, yaw, Vary({0.88f, 0.91f, 0.97f}, r, 0.04f));
            break;
    }
}
