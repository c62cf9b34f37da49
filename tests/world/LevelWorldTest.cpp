/*
 * Loads the game's real scenes without a window and checks the world around the road: scenery,
 * ground, sun, car shadow, coins, curved-world shader values and sky. The fixture swaps in
 * preferences held in memory, fixes the frame time and loads the build list, which has to happen
 * before any scene can be loaded by name. Each test then loads a scene, lets two frames pass and
 * looks up live objects by type, name or tag. Most expected values come from the components
 * themselves, so retuning a theme or a coin does not break these tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/keys/SceneNumbering.h"
#include "game/world/BlobShadow.h"
#include "game/world/CoinSpin.h"
#include "game/world/RoadsideScenery.h"
#include "game/world/WorldTheme.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "platform/render/SkyLook.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "splines/former/SplineFormer.h"

using namespace platform;

namespace {

const std::string kLevelOne = SceneNumbering::LevelName(1);
constexpr const char* kTestTrack = "Test Track";

class LevelWorld : public ::testing::Test {
protected:
    void SetUp() override {
        // In-memory preferences keep the player's stored ones out of the tests and untouched by
        // them. They are installed before any scene loads, so code that reads preferences at
        // start-up sees these.
        PlayerPrefs::Use(PreferenceStore::OpenInMemory());
        // Tests turn step counts into time with this value: 10 steps are 0.2 s and 50 steps are
        // one second.
        runner_.SetFrameSeconds(0.02f);
        ASSERT_TRUE(runner_.scenes().LoadBuildList());
    }
    void TearDown() override { PlayerPrefs::Use(nullptr); }

    void Load(const std::string& scene) {
        ASSERT_TRUE(runner_.scenes().LoadSceneImmediately(scene)) << scene;
        // Lets the objects of the new scene run their first frames, since the tests look at what
        // those objects build or set up.
        runner_.Step(2);
    }

    HeadlessRunner runner_;
};

TEST_F(LevelWorld, SceneryLinesTheRoadOfLevelOneWithinBudgetAndOffTheRoad) {
    Load(kLevelOne);
    const RoadsideScenery* scenery = runner_.scene().FindObjectOfType<RoadsideScenery>();
    ASSERT_NE(scenery, nullptr);
    EXPECT_EQ(scenery->Theme, "meadow");
    ASSERT_GT(scenery->placements().size(), 150u);
    EXPECT_LT(scenery->triangleCount(), 60000) << "the scenery's share of the frame's triangles";
    // Checked against the road as lofted: no prop's foot comes within the kerbs' reach.
    const SplineFormer* road = GameObject::FindWithTag("street")->GetComponent<SplineFormer>();
    const RoadFootprint lofted(road->GetSplinePoints(2000));
    for (const SceneryPlacement& p : scenery->placements()) {
        // The prop's scaled radius is added to the 4.5 so that its edge, not just its centre,
        // stays clear. A prop of radius 1 at scale 2 must stand more than 6.5 from the road line.
        EXPECT_GT(lofted.DistanceFrom(p.base), 4.5f + PropRadius(p.kind) * p.scale) << "prop at " << p.base.x << ", " << p.base.z;
    }
    // Built into a few meshes, one per stretch of road (and glow), not one object per prop.
    const int stretches = scenery->transform()->childCount();
    EXPECT_GT(stretches, 3);
    EXPECT_LT(stretches, 20);
    for (int i = 0; i < stretches; ++i) {
        // The props of a stretch share one mesh, so their different colours have to be stored per
        // vertex.
        EXPECT_FALSE(scenery->transform()->GetChild(i)->GetComponent<MeshFilter>()->sharedMesh->colors().empty());
    }
}

TEST_F(LevelWorld, TheGroundIsSpreadUnderTheWholeRoad) {
    Load(kLevelOne);
    const Transform* ground = GameObject::Find("Ground")->transform();
    const SplineFormer* road = GameObject::FindWithTag("street")->GetComponent<SplineFormer>();
    for (const Vector3& p : road->GetSplinePoints(50)) {
        // Working in the ground's own space removes its position, turn and scale. The plane
        // reaches 5 units either way there, and the road must stay within 4, which leaves a margin
        // at the edge.
        const Vector3 local = ground->InverseTransformPoint(p);
        EXPECT_LT(std::fabs(local.x), 5.0f - 1.0f) << "the plane is 10 units across";
        EXPECT_LT(std::fabs(local.z), 5.0f - 1.0f);
    }
    EXPECT_LT(ground->position().y, 0.0f) << "below the road surface";
}

TEST_F(LevelWorld, TheWorldTemplateTurnsTheKitsSunAndPaintsItsGround) {
    Load(kLevelOne);
    const WorldTheme* theme = runner_.scene().FindObjectOfType<WorldTheme>();
    ASSERT_NE(theme, nullptr);
    const Light* sun = GameObject::Find("Sun")->GetComponent<Light>();
    // Directions are compared instead of Euler angles, because different angles can describe the
    // same rotation. The dot product of two unit vectors is 1 only when they point the same way.
    const Vector3 shines = Quaternion::Euler(theme->SunEuler) * Vector3::forward();
    EXPECT_NEAR(Vector3::Dot(sun->transform()->forward(), shines), 1.0f, 1e-4f);
    EXPECT_EQ(sun->color, theme->SunColor);
    EXPECT_EQ(sun->intensity, theme->SunIntensity);
    EXPECT_EQ(GameObject::Find("Ground")->GetComponent<MeshRenderer>()->sharedMaterial()->color, theme->GroundColor);
}

TEST_F(LevelWorld, TheCarCastsABlobShadowOnTheRoad) {
    Load(kLevelOne);
    // One more second lets the car come to rest on the road before its shadow is measured.
    runner_.Step(50);
    const BlobShadow* shadow = runner_.scene().FindObjectOfType<BlobShadow>();
    ASSERT_NE(shadow, nullptr);
    // The shadow is a child of the car. The Rigidbody check makes sure that this parent really is
    // the moving body.
    const Transform* car = shadow->transform()->parent();
    ASSERT_NE(car->gameObject()->GetComponent<Rigidbody>(), nullptr);
    const Vector3 under = shadow->transform()->position();
    EXPECT_NEAR(under.x, car->position().x, 0.3f);
    EXPECT_NEAR(under.z, car->position().z, 0.3f);
    EXPECT_LT(under.y, car->position().y) << "on the ground, below the car";
    EXPECT_GT(under.y, -0.05f) << "on the road surface, not under it";
    EXPECT_GT(shadow->shownOpacity(), 0.4f);
    EXPECT_NEAR(Vector3::Dot(shadow->transform()->up(), Vector3::up()), 1.0f, 0.05f) << "lies flat on the flat road";
}

TEST_F(LevelWorld, CoinsSpinAndBobAroundWhereTheyWerePlaced) {
    Load(kLevelOne);
    CoinSpin* spin = runner_.scene().FindObjectOfType<CoinSpin>();
    ASSERT_NE(spin, nullptr);
    const Vector3 facing = spin->transform()->forward();
    runner_.Step(10);
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN,
    // hence the clamp. The angle comes out between 0 and 180 degrees, so the coin must turn less
    // than half a circle in the measured time. The factor 57.2958 turns radians into degrees.
    const float turned = std::acos(std::clamp(Vector3::Dot(facing, spin->transform()->forward()), -1.0f, 1.0f)) * 57.2958f;
    EXPECT_NEAR(turned, spin->DegreesPerSecond * 0.2f, 2.0f) << "degrees after 0.2 s";
    float lowest = 1e9f, highest = -1e9f;
    // The 200 frames last 4 seconds, which has to be long enough for the coin to pass both its
    // highest and its lowest point.
    for (int i = 0; i < 200; ++i) {
        runner_.Step();
        lowest = std::min(lowest, spin->transform()->localPosition().y);
        highest = std::max(highest, spin->transform()->localPosition().y);
        EXPECT_NEAR(spin->transform()->localPosition().x, 0.0f, 1e-4f) << "bobs straight up and down";
    }
    // Bob is the travel to one side of the middle, so the full range is twice that.
    EXPECT_NEAR(highest - lowest, 2.0f * spin->Bob, 0.01f);
}

TEST_F(LevelWorld, EachSceneStartsWithItsOwnCurvatureAndNoneLeaksFromTheLast) {
    Load("Home");
    const float homeBend = std::fabs(Shader::GetGlobalFloat("_CurvatureX")) + std::fabs(Shader::GetGlobalFloat("_CurvatureY"));
    EXPECT_GT(homeBend, 0.0f) << "the home screen bends its road";
    // Home goes first on purpose. Its bend is known to be non-zero, so a zero here shows that the
    // globals were reset and not just never set.
    Load(kTestTrack);
    EXPECT_EQ(Shader::GetGlobalFloat("_CurvatureX"), 0.0f) << "the test track has no curve controller";
    EXPECT_EQ(Shader::GetGlobalFloat("_CurvatureY"), 0.0f);
    EXPECT_EQ(Shader::GetGlobalFloat("_Dist"), 0.0f);
    Load(kLevelOne);
    EXPECT_NE(Shader::GetGlobalFloat("_CurvatureX"), 0.0f) << "level 1 sets its own";
    EXPECT_EQ(Shader::GetGlobalFloat("_Dist"), 25.0f);
}

TEST_F(LevelWorld, EveryLevelHasASkyAndAThemedWorld) {
    const int levels = SceneNumbering::LevelCount(runner_.scenes().buildList());
    ASSERT_GT(levels, 0);
    for (int level = SceneNumbering::FirstLevel; level <= levels; ++level) {
        Load(SceneNumbering::LevelName(level));
        // Levels without a road are skipped, not failed, so the checks below begin to apply to a
        // level as soon as it gets a SplineFormer.
        if (!runner_.scene().FindObjectOfType<SplineFormer>()) continue;  // a level still without its road
        EXPECT_NE(SkyLook::Active(), nullptr) << "level " << level;
        const RoadsideScenery* scenery = runner_.scene().FindObjectOfType<RoadsideScenery>();
        ASSERT_NE(scenery, nullptr) << "level " << level;
        EXPECT_NE(FindSceneryTheme(scenery->Theme), nullptr) << "level " << level;
    }
}

}  // namespace
