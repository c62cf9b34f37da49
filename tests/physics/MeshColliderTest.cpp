/*
 * Checks that a MeshCollider follows its mesh, as seen by rays and by a falling body. Rays cast
 * straight down show which surface is current after the vertices are edited, after another mesh is
 * assigned, and after an empty one is. The last test adds a body to a mesh object and lets it come
 * to rest on the ground.
 */
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/geometry/MeshPrimitives.h"
#include "tests/support/PhysicsFixture.h"

namespace platform {
namespace {

using MeshColliderTest = PhysicsTest;

// Works on a copy of the vertices, so the mesh changes only when the caller hands the result to
// SetVertices.
std::vector<Vector3> Lifted(const Mesh& mesh, float height) {
    std::vector<Vector3> vertices = mesh.vertices();
    for (Vector3& v : vertices) v.y += height;
    return vertices;
}

TEST_F(MeshColliderTest, RayHitsTheNewSurfaceAfterTheMeshChanges) {
    GameObject* road = GameObject::Create("Road");
    MeshPtr mesh = MeshPrimitives::Plane();
    road->AddComponent<MeshCollider>()->sharedMesh = mesh;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1, 10, 1}, Vector3::down(), hit));
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);

    // The collider shares this mesh and is not told of the edit; the next ray must find the new
    // height without a step in between.
    mesh->SetVertices(Lifted(*mesh, 2.0f));
    ASSERT_TRUE(Physics::Raycast({1, 10, 1}, Vector3::down(), hit));
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-4f);
    EXPECT_EQ(hit.collider, road->GetComponent<MeshCollider>());
}

TEST_F(MeshColliderTest, ReplacedMeshIsUsedAndAnEmptyMeshHasNoShape) {
    GameObject* road = GameObject::Create("Road");
    auto* collider = road->AddComponent<MeshCollider>();
    collider->sharedMesh = MeshPrimitives::Plane();
    EXPECT_TRUE(Physics::Raycast({1, 10, 1}, Vector3::down()));

    // The smaller plane reaches only 0.5 from its centre, so the ray at (1, 1) now misses while
    // the one at (0.2, 0.2) hits. A collider still using the old plane would fail the first check.
    collider->sharedMesh = MeshPrimitives::Plane(1.0f, 1);
    EXPECT_FALSE(Physics::Raycast({1, 10, 1}, Vector3::down()));
    EXPECT_TRUE(Physics::Raycast({0.2f, 10, 0.2f}, Vector3::down()));

    collider->sharedMesh = std::make_shared<Mesh>();
    EXPECT_FALSE(Physics::Raycast({0.2f, 10, 0.2f}, Vector3::down()));
}

TEST_F(MeshColliderTest, MeshOnDynamicBodyCollidesAsItsConvexHull) {
    MakeBox("Ground", {0, -0.5f, 0}, {10, 1, 10});
    GameObject* crate = GameObject::Create("Crate");
    crate->transform()->SetPosition({0, 3, 0});
    crate->AddComponent<MeshCollider>()->sharedMesh = MeshPrimitives::Cube();
    crate->AddComponent<Rigidbody>();
    runner.RunFor(3.0f);
    // The unit cube rests with its centre half an edge above the ground's top at y = 0.
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.03f);
}

}  // namespace
}  // namespace platform
