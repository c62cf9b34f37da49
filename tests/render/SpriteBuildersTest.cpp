/*
 * Feeds small known shapes to the builders that append quads to a SpriteGeometry, then checks quad
 * counts, corner positions and colours. Ribbons, gizmo lines, particles and text share that output
 * form of four consecutive corners per quad, so the tests index straight into the position list.
 * The builders add to what the geometry already holds, so a test starts with an empty one or
 * clears it first.
 */
#include <gtest/gtest.h>

#include "platform/app/HeadlessRunner.h"
#include "platform/render/GizmoLines.h"
#include "platform/render/LineRibbon.h"
#include "platform/render/OverlayContext.h"
#include "platform/render/ParticleQuads.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TextQuads.h"

using namespace platform;

namespace {

// Quad corners are stored in order a0, b0, b1, a1 around each segment: 0-3 span the start.
float StartWidth(const SpriteGeometry& g, int quad) {
    // Corners 0 and 3 of a quad lie across the segment's start; for quad 1 these are positions 4
    // and 7.
    return Vector3::Distance(g.positions()[static_cast<size_t>(quad * 4)], g.positions()[static_cast<size_t>(quad * 4 + 3)]);
}
// Corners 1 and 2 lie across the segment's end.
float EndWidth(const SpriteGeometry& g, int quad) {
    return Vector3::Distance(g.positions()[static_cast<size_t>(quad * 4 + 1)], g.positions()[static_cast<size_t>(quad * 4 + 2)]);
}

TEST(LineRibbons, WidthAndColourBlendAlongThePointsAndTheBandFacesTheCamera) {
    SpriteGeometry out;
    const RibbonStyle style{2.0f, 0.0f, Color::white(), Color(0, 0, 0, 0), false};
    // The middle point is halfway along, so the width runs 2, 1, 0 and the second quad tapers to
    // nothing. The eye sits straight above that point.
    AppendLineRibbon({{0, 0, 0}, {0, 0, 10}, {0, 0, 20}}, style, {0, 50, 10}, out);
    ASSERT_EQ(out.quadCount(), 2);
    EXPECT_NEAR(StartWidth(out, 0), 2.0f, 1e-5f);
    EXPECT_NEAR(EndWidth(out, 0), 1.0f, 1e-5f);
    EXPECT_NEAR(EndWidth(out, 1), 0.0f, 1e-5f);
    // Corner 1 belongs to the middle point, where white and transparent black mix half and half in
    // all four channels.
    EXPECT_EQ(out.colors()[1], Color(0.5f, 0.5f, 0.5f, 0.5f));
    // Seen from above: the band lies flat across x.
    for (const Vector3& p : out.positions()) EXPECT_NEAR(p.y, 0.0f, 1e-5f);
}

TEST(LineRibbons, LoopsCloseAndDegenerateSegmentsAreSkipped) {
    struct Case {
        const char* what;
        std::vector<Vector3> points;
        bool loop;
        int quads;
    };
    // Closing the triangle adds a segment from the last point to the first, hence 3 quads for 2. A
    // repeated point gives a segment of no length, and one running straight towards the eye at z
    // -10 has no sideways direction to widen in, so neither yields a quad.
    const Case cases[] = {
        {"open triangle", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, false, 2},
        {"closed triangle", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, true, 3},
        {"repeated point", {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}}, false, 1},
        {"pointing at the camera", {{0, 0, 0}, {0, 0, -1}}, false, 0},
        {"single point", {{0, 0, 0}}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SpriteGeometry out;
        AppendLineRibbon(c.points, RibbonStyle{0.1f, 0.1f, Color::white(), Color::white(), c.loop}, {0, 0, -10}, out);
        EXPECT_EQ(out.quadCount(), c.quads);
    }
}

TEST(GizmoLines, EachShapeBecomesItsEdges) {
    const std::vector<GizmoShape> shapes = {
        {GizmoShape::Kind::Line, {0, 0, 0}, {0, 0, 5}, 0, Color::red()},
        {GizmoShape::Kind::WireCube, {0, 0, 10}, {1, 2, 3}, 0, Color::green()},
        {GizmoShape::Kind::WireSphere, {5, 0, 10}, {}, 2.0f, Color::blue()},
    };
    SpriteGeometry out;
    // The eye is off the z axis, so the first line, which runs along z, is not seen end-on.
    AppendGizmoLines(shapes, {3, 4, -10}, out);
    // One quad for the line, 12 for the cube's edges and 24 for each of the sphere's three
    // circles: 85 in all.
    EXPECT_EQ(out.quadCount(), 1 + 12 + 3 * 24);
    EXPECT_EQ(out.colors().front(), Color::red());
    // Box corners reach its half-size; circle points its radius.
    float boxReach = 0.0f;
    // Quad 0 is the line, so the cube's 12 quads fill positions 4 to 51. The cube is 2 high around
    // y 0, so its top is at 1; the tolerance leaves room for the thickness of the edges.
    for (int i = 4; i < 4 * 13; ++i) boxReach = std::max(boxReach, out.positions()[static_cast<size_t>(i)].y);
    EXPECT_NEAR(boxReach, 1.0f, 0.05f);
}

TEST(ParticleQuads, SquaresOfTheParticleSizeSpannedByTheCameraAxes) {
    HeadlessRunner runner;
    auto* system = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    system->main.startSize = 0.5f;
    // Without speed the particles stay at the emitter, which makes their corners predictable.
    system->main.startSpeed = 0.0f;
    system->transform()->SetPosition({2, 3, 4});
    system->Emit(3);
    SpriteGeometry out;
    AppendParticleQuads(*system, Vector3::right(), Vector3::up(), out);
    ASSERT_EQ(out.quadCount(), 3);
    const auto& p = out.positions();
    // Half of size 0.5 is 0.25, so the corners run from 2 - 0.25 to 2 + 0.25 in x and from 2.75 to
    // 3.25 in y. Corners 0 and 2 are diagonal opposites.
    EXPECT_NEAR(p[0].x, 1.75f, 1e-5f);
    EXPECT_NEAR(p[0].y, 2.75f, 1e-5f);
    EXPECT_NEAR(p[2].x, 2.25f, 1e-5f);
    EXPECT_NEAR(p[2].y, 3.25f, 1e-5f);
    EXPECT_NEAR(p[2].z, 4.0f, 1e-5f);
}

TEST(ParticleQuads, LocalSpaceParticlesFollowTheirObject) {
    HeadlessRunner runner;
    auto* system = GameObject::Create("Exhaust")->AddComponent<ParticleSystem>();
    system->main.simulateInWorldSpace = false;
    system->main.startSpeed = 0.0f;
    system->main.startSize = 2.0f;
    system->Emit(1);
    // The object moves after the particle was emitted and no frame runs in between, so the builder
    // itself must apply the object's current position: 10 plus and minus half of size 2.
    system->transform()->SetPosition({10, 0, 0});
    SpriteGeometry out;
    AppendParticleQuads(*system, Vector3::right(), Vector3::up(), out);
    ASSERT_EQ(out.quadCount(), 1);
    EXPECT_NEAR(out.positions()[0].x, 9.0f, 1e-5f);
    EXPECT_NEAR(out.positions()[2].x, 11.0f, 1e-5f);
}

// Members are built in the order they are declared, so the runner exists before the label is
// created and is destroyed after the other members.
class TextQuadsTest : public ::testing::Test {
protected:
    Bounds Build(const std::string& text, TextMesh::Anchor anchor, float characterSize) {
        label->text = text;
        label->anchor = anchor;
        label->characterSize = characterSize;
        out.Clear();
        AppendTextQuads(*label, *overlay.font(), out);
        // The box starts from a real corner, not from the origin, which would otherwise be counted
        // as part of the text. This needs at least one visible glyph in the text.
        Bounds box(out.positions().front(), {});
        for (const Vector3& p : out.positions()) box.Encapsulate(p);
        return box;
    }
    HeadlessRunner runner;
    OverlayContext overlay;
    TextMesh* label = GameObject::Create("Label")->AddComponent<TextMesh>();
    SpriteGeometry out;
};

TEST_F(TextQuadsTest, OneQuadPerVisibleGlyphPlacedByTheAnchorAndScaledByCharacterSize) {
    const Bounds upperLeft = Build("AB C\nD", TextMesh::Anchor::UpperLeft, 1.0f);
    EXPECT_EQ(out.quadCount(), 4) << "the space and line break draw nothing";
    EXPECT_GE(upperLeft.min().x, -0.05f) << "at most a pixel of glyph overhang left of the object";
    EXPECT_GT(upperLeft.max().x, 1.0f);
    EXPECT_LE(upperLeft.max().y, 0.01f) << "text hangs below its object";
    const Bounds centred = Build("AB C\nD", TextMesh::Anchor::MiddleCenter, 1.0f);
    // The tolerances are shares of the half-size because the box encloses the drawn glyphs, which
    // need not be centred exactly within the text block.
    EXPECT_NEAR(centred.center.x, 0.0f, 0.1f * centred.extents.x);
    EXPECT_NEAR(centred.center.y, 0.0f, 0.2f * centred.extents.y);
    const Bounds doubled = Build("AB C\nD", TextMesh::Anchor::MiddleCenter, 2.0f);
    EXPECT_NEAR(doubled.size().x, 2.0f * centred.size().x, 1e-3f);
    EXPECT_NEAR(doubled.size().y, 2.0f * centred.size().y, 1e-3f);
    // Two lines of 10 × 0.1 world units: the block is a little under 2 units tall.
    EXPECT_GT(centred.size().y, 1.2f);
    EXPECT_LT(centred.size().y, 2.0f);
}

}  // namespace
