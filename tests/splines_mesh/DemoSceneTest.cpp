/*
 * Loads the shipped demo scene from its JSON file into a headless runner and checks that its
 * former lofts a road that keeps changing as time passes.
 */
#include <gtest/gtest.h>

#include "platform/app/HeadlessRunner.h"
#include "platform/loading/SceneFile.h"
#include "splines/former/SplineFormer.h"

using namespace platform;

TEST(SplineDemoScene, CarriesATwistingLoftedRoad) {
    HeadlessRunner runner;
    ASSERT_TRUE(runner.scenes().RunSceneData(
        ReadJsonFile(std::string(CURVED_CONTENT_DIR) + "/scenes/spline_demo.json", "spline_demo"), "spline_demo"));
    runner.Step();
    SplineFormer* former = runner.scene().FindObjectOfType<SplineFormer>();
    ASSERT_TRUE(former);
    EXPECT_EQ(8u, former->Nodes.size());
    const MeshPtr road = former->FirstGroup().ResultMesh;
    ASSERT_TRUE(road);
    EXPECT_EQ(100 * 32, road->vertexCount());
    EXPECT_EQ(road, former->FirstGroup().MeshFilter->sharedMesh);
    // Taken as a copy, because the running frames rewrite the vertices of this same mesh.
    const std::vector<Vector3> before = road->vertices();
    runner.RunFor(0.5f);
    EXPECT_NE(0.0f, former->LoftAngle);
    EXPECT_NE(before, road->vertices()) << "the road twists as the loft angle swings";
}
