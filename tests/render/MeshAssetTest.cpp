/*
 * Checks that a mesh name in scene data either yields the built-in mesh it describes or makes the
 * whole scene fail to load. Both tests go through LoadNamedMesh(), which wraps the name in a
 * one-object scene and returns null on refusal.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/app/HeadlessRunner.h"
#include "platform/log/Log.h"
#include "platform/render/MeshFilter.h"

using namespace platform;

namespace {

/// Loads a scene whose only object shows the named mesh; null when the scene was refused.
MeshPtr LoadNamedMesh(HeadlessRunner& runner, const std::string& name) {
    // In nlohmann's brace syntax a list of pairs that start with a string becomes an object, and
    // other lists become arrays. The additional braces make "objects" and "components" arrays of
    // one element.
    const nlohmann::json scene = {
        {"objects", {{{"name", "Shown"}, {"components", {{{"type", "MeshFilter"}, {"fields", {{"mesh", name}}}}}}}}}};
    if (!runner.scenes().RunSceneData(scene, "mesh-asset-test")) return nullptr;
    return runner.scene().Find("Shown")->GetComponent<MeshFilter>()->sharedMesh;
}

TEST(MeshAsset, SubdividedPlaneHasTheCellsItNames) {
    HeadlessRunner runner;
    const struct {
        const char* name;
        int across, along;
    } cases[] = {{"builtin:plane", 10, 10}, {"builtin:plane:4x200", 4, 200}, {"builtin:plane:1x1", 1, 1}};
    for (const auto& c : cases) {
        const MeshPtr mesh = LoadNamedMesh(runner, c.name);
        ASSERT_NE(mesh, nullptr) << c.name;
        // Cells share their corner vertices, so 4x200 gives 5 * 201 = 1005 vertices and 800 cells
        // of two triangles, 4800 indices. The size stays 10 by 10 whatever the subdivision.
        EXPECT_EQ(mesh->vertexCount(), (c.across + 1) * (c.along + 1)) << c.name;
        EXPECT_EQ(static_cast<int>(mesh->triangles().size()), c.across * c.along * 6) << c.name;
        EXPECT_EQ(mesh->bounds().size(), Vector3(10, 0, 10)) << c.name;
    }
}

TEST(MeshAsset, MalformedBuiltInNamesRefuseTheScene) {
    HeadlessRunner runner;
    for (const char* name : {"builtin:plane:0x5", "builtin:plane:4", "builtin:plane:4x5x", "builtin:plane:axb",
                             "builtin:plane:1000x1000", "builtin:teapot"}) {
        // A new capture for each name keeps an earlier refusal from satisfying this check.
        LogCapture log;
        EXPECT_EQ(LoadNamedMesh(runner, name), nullptr) << name;
        EXPECT_TRUE(log.Contains(name)) << name << ": the refusal names the mesh";
    }
}

}  // namespace
