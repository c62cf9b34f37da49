/*
 * Pins down the exact layout of the shared box mesh: its vertex order, triangle indices, bounds
 * and outward normals.
 */
#include "splines/mesh/DummyBox.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(DummyBox, IsOneSharedUnitCubeWithFourVerticesPerFace) {
    const MeshPtr box = DummyBox();
    EXPECT_EQ(box, DummyBox());
    ASSERT_EQ(24, box->vertexCount());
    EXPECT_EQ((Bounds({0, 0, 0}, {1, 1, 1})), box->bounds());
    const std::vector<int>& triangles = box->triangles();
    // Six faces of two triangles make 36 indices. Face f repeats 3, 1, 0, 3, 2, 1 with 4·f added,
    // so the last face starts at 23.
    ASSERT_EQ(36u, triangles.size());
    EXPECT_EQ((std::vector<int>{3, 1, 0, 3, 2, 1, 7, 5, 4, 7, 6, 5}), std::vector<int>(triangles.begin(), triangles.begin() + 12));
    EXPECT_EQ((std::vector<int>{23, 21, 20, 23, 22, 21}), std::vector<int>(triangles.end() - 6, triangles.end()));
    EXPECT_EQ((Vector3{-0.5f, -0.5f, 0.5f}), box->vertices()[0]);
    EXPECT_EQ((Vector3{-0.5f, 0.5f, 0.5f}), box->vertices()[23]);
    EXPECT_EQ((Vector2{1, 0}), box->uv()[23]);
    EXPECT_TRUE(box->tangents().empty());
}

TEST(DummyBox, EveryFaceNormalPointsOutOfTheCube) {
    const MeshPtr box = DummyBox();
    for (int v = 0; v < 24; ++v) {
        const Vector3 n = box->normals()[v];
        // An inward normal would give −0.5.
        EXPECT_FLOAT_EQ(0.5f, Vector3::Dot(box->vertices()[v], n)) << "vertex " << v << " lies on its face";
    }
}
