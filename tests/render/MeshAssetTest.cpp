/*
 * Loads meshes by name the way a scene does, through the "mesh" field of a MeshFilter, and checks
 * the result or the refusal. LoadNamedMesh wraps a name in a scene with one object and returns
 * null when the scene is refused, so the tests need only look at the mesh and the captured log.
 * The names cover built-in planes with their cell counts in the name, malformed built-in names,
 * and JSON files written to a content folder for one case at a time.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/app/HeadlessRunner.h"
#include "platform/log/Log.h"
#include "platform/render/MeshFilter.h"
#include "tests/support/ContentFolder.h"

using namespace platform;

namespace {

/// Loads a scene whose only object shows the named mesh; null when the scene was refused.
MeshPtr LoadNamedMesh(HeadlessRunner& runner, const std::string& name) {
    // In nlohmann's brace lists, pairs that start with a string make an object and other lists
    // make an array; the extra braces around the object and the component make arrays of one.
    const nlohmann::json scene = {
        {"objects", {{{"name", "Shown"}, {"components", {{{"type", "MeshFilter"}, {"fields", {{"mesh", name}}}}}}}}}};
    // Leaves before the lookup below, which follows the result of Find without checking it.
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
        // Neighbouring cells share their corners: 4 × 200 cells have 5 × 201 = 1005 vertices, and
        // two triangles a cell make 4800 indices.
        EXPECT_EQ(mesh->vertexCount(), (c.across + 1) * (c.along + 1)) << c.name;
        EXPECT_EQ(static_cast<int>(mesh->triangles().size()), c.across * c.along * 6) << c.name;
        // The counts change only how finely the plane is cut: 4x200 still measures 10 by 10, with
        // cells 2.5 by 0.05.
        EXPECT_EQ(mesh->bounds().size(), Vector3(10, 0, 10)) << c.name;
    }
}

TEST(MeshAsset, MalformedBuiltInNamesRefuseTheScene) {
    HeadlessRunner runner;
    // In order: a count of zero, a missing count, text after the counts, letters for counts,
    // counts too large, and an unknown shape.
    for (const char* name : {"builtin:plane:0x5", "builtin:plane:4", "builtin:plane:4x5x", "builtin:plane:axb",
                             "builtin:plane:1000x1000", "builtin:teapot"}) {
        // A new capture for each name, so a message about an earlier one cannot pass for this one.
        LogCapture log;
        EXPECT_EQ(LoadNamedMesh(runner, name), nullptr) << name;
        EXPECT_TRUE(log.Contains(name)) << name << ": the refusal names the mesh";
    }
}

// A channel shorter or longer than the vertex list was read past its end by the loft and the
// renderer (reported as "vector::_M_range_check" once the scene ran): the file is refused instead.
TEST(MeshAsset, AMeshFileWhoseChannelsDoNotMatchItsVerticesIsRefused) {
    // Complete without further channels, and the "whole" case loads it, so a refusal in the other
    // cases comes from the channel they add.
    const std::string triangle = R"("vertices": [[0, 0, 0], [1, 0, 0], [0, 0, 1]], "triangles": [0, 2, 1])";
    const struct {
        const char* file;  // meshes are kept by name for the process: one name a case
        const char* channels;
        const char* refusal;  // empty: loads
    } cases[] = {
        {"whole", R"("normals": [[0, 1, 0], [0, 1, 0], [0, 1, 0]])", ""},
        {"short_normals", R"("normals": [[0, 1, 0]])", "meshes/short_normals.json: normals has 1 entries for 3 vertices"},
        {"long_uv", R"("uv": [[0, 0], [1, 0], [0, 1], [1, 1]])", "meshes/long_uv.json: uv has 4 entries for 3 vertices"},
        {"short_tangents", R"("tangents": [[1, 0, 0, 1], [1, 0, 0, 1]])", "meshes/short_tangents.json: tangents has 2 entries for 3 vertices"},
        {"one_colour", R"("colors": [[1, 1, 1, 1]])", "meshes/one_colour.json: colors has 1 entries for 3 vertices"},
        {"normals_not_a_list", R"("normals": 5)", "normals must be an array"},
    };
    for (const auto& c : cases) {
        ContentFolder content;
        const std::string file = std::string("meshes/") + c.file + ".json";
        content.Write(file, "{" + triangle + ", " + c.channels + "}");
        HeadlessRunner runner;
        runner.scenes().SetContentRoot(content.root());
        LogCapture log;
        const MeshPtr mesh = LoadNamedMesh(runner, file);
        if (std::string(c.refusal).empty()) {
            EXPECT_NE(mesh, nullptr) << c.channels;
            EXPECT_TRUE(log.lines.empty()) << c.channels;
        } else {
            EXPECT_EQ(mesh, nullptr) << c.channels;
            // One bad channel gives one message. The assert also guards the read of the first line
            // below.
            ASSERT_EQ(log.lines.size(), 1u) << c.channels;
            EXPECT_NE(log.lines[0].text.find(c.refusal), std::string::npos) << log.lines[0].text;
        }
    }
}

}  // namespace
