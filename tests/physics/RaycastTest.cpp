/*
 * Exercises ray queries in small hand-placed scenes: what a hit reports, and which colliders a ray
 * may meet. Layers, triggers, disabled or destroyed colliders and the shapes of one chosen body
 * each narrow that choice. Many queries run without a physics step after the scene was built or
 * changed, so they also require a query to see the current state of the scene. The remaining tests
 * cover normals at box edges, world bounds and the mapping between layer names and numbers.
 */
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "tests/support/PhysicsFixture.h"

namespace platform {
namespace {

using RaycastTest = PhysicsTest;

TEST_F(RaycastTest, HitReportsPointNormalDistanceAndParties) {
    GameObject* wall = MakeBox("Wall", {0, 0, 10}, {4, 4, 1});
    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->SetPosition({0, 0, 20});
    ball->AddComponent<SphereCollider>();
    Rigidbody* ballBody = ball->AddComponent<Rigidbody>();
    ballBody->useGravity = false;

    RaycastHit hit;
    // The direction has length 2, yet the distance is 9.5, the gap to the wall's near face at z =
    // 9.5. Distances are in world units, not multiples of the direction.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 2}, hit));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 9.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
    EXPECT_EQ(hit.collider, wall->GetComponent<BoxCollider>());
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.transform, wall->transform());

    ASSERT_TRUE(Physics::Raycast({0, 0, 30}, {0, 0, -1}, hit));
    EXPECT_EQ(hit.rigidbody, ballBody);
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);

    // The reach of 9 ends half a unit short of the wall's face.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 9.0f));
    // A zero direction gives no ray and counts as a miss.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::zero()));
}

TEST_F(RaycastTest, LayerMaskSelectsWhatTheRayCanHit) {
    GameObject* near = MakeBox("Near", {0, 0, 5}, {4, 4, 1});
    near->layer = LayerMask::NameToLayer("Water");
    GameObject* far = MakeBox("Far", {0, 0, 10}, {4, 4, 1});
    GameObject* ignored = MakeBox("Ignored", {0, 0, 2}, {4, 4, 1});
    ignored->layer = LayerMask::NameToLayer("Ignore Raycast");

    struct Case {
        int mask;
        const GameObject* expected;
    };
    // The boxes stand in line at z = 2, 5 and 10, and the nearest one the mask admits must be
    // reported. The default mask passes over the "Ignore Raycast" box at 2, which only AllLayers
    // brings back; "Default" alone also passes over the water box and reaches the far one.
    const Case cases[] = {{LayerMask::DefaultRaycastLayers, near},
                          {LayerMask::GetMask({"Default"}), far},
                          {LayerMask::GetMask({"Water", "Default"}), near},
                          {LayerMask::GetMask({"UI"}), nullptr},
                          {LayerMask::AllLayers, ignored}};
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool found = Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, c.mask);
        EXPECT_EQ(found, c.expected != nullptr) << c.mask;
        if (found) {
            EXPECT_EQ(hit.collider->gameObject(), c.expected) << c.mask;
        }
    }
}

TEST_F(RaycastTest, RaycastPastGoesThroughEveryShapeOfItsOwnBodyOnly) {
    // A car-like body of two boxes (the second on a child) over the ground, a crate of its own under its tail.
    GameObject* car = MakeBox("Car", {0, 2, 0}, {2, 1, 4}, 1000.0f);
    car->GetComponent<Rigidbody>()->useGravity = false;
    GameObject* cabin = GameObject::Create("Cabin");
    cabin->transform()->SetParent(car->transform());
    // The cabin's centre lands at world height 3 and its roof at 3.5. Its box has no body of its
    // own and belongs to the car's, so skipping the car has to skip it too.
    cabin->transform()->SetLocalPosition({0, 1, 0});
    cabin->AddComponent<BoxCollider>()->size = {2, 1, 2};
    GameObject* crate = MakeBox("Crate", {0, 0.5f, -1.5f}, {1, 1, 1}, 10.0f);
    crate->GetComponent<Rigidbody>()->useGravity = false;
    GameObject* ground = MakeBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
    const Rigidbody* own = car->GetComponent<Rigidbody>();

    struct Case {
        const char* what;
        Vector3 origin;
        const Rigidbody* past;
        const GameObject* expected;
        float pointY;
    };
    // Heights follow from the boxes: car top 2.5, crate top 1, ground 0. The crate lies only under
    // z = −2 to −1, so the rays at z = 0 pass it by. A null body to pass makes it a plain ray.
    const Case cases[] = {{"plain ray meets the cabin roof", {0, 5, 0}, nullptr, cabin, 3.5f},
                          {"past the car: the ground", {0, 5, 0}, own, ground, 0.0f},
                          {"past the car from inside it", {0, 2, 0}, own, ground, 0.0f},
                          {"plain ray at the tail meets the car", {0, 5, -1.5f}, nullptr, car, 2.5f},
                          {"past the car, another body is still met", {0, 5, -1.5f}, own, crate, 1.0f},
                          {"past the crate: the car is still met", {0, 5, 0}, crate->GetComponent<Rigidbody>(), cabin, 3.5f}};
    for (const Case& c : cases) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::RaycastPast(c.past, c.origin, Vector3::down(), hit, 20.0f)) << c.what;
        EXPECT_EQ(hit.collider->gameObject(), c.expected) << c.what;
        EXPECT_NEAR(hit.point.y, c.pointY, 1e-3f) << c.what;
    }
    RaycastHit beyond;
    // From y = 5 a reach of 4 ends at y = 1, one unit above the ground, and the car in between is
    // skipped.
    EXPECT_FALSE(Physics::RaycastPast(own, {0, 5, 0}, Vector3::down(), beyond, 4.0f)) << "the ground lies beyond the reach";
}

TEST_F(RaycastTest, TriggersAreNotHit) {
    auto* trigger = MakeBox("Trigger", {0, 0, 5}, {4, 4, 1})->GetComponent<BoxCollider>();
    trigger->isTrigger = true;
    GameObject* wall = MakeBox("Wall", {0, 0, 10}, {4, 4, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject(), wall);

    trigger->isTrigger = false;
    // After the flag is changed on a collider that has already been queried, Refresh is called
    // before the next ray, which must then meet it as a solid.
    trigger->Refresh();
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, trigger);
}

TEST_F(RaycastTest, MovedStaticColliderIsHitWhereItNowIs) {
    GameObject* wall = MakeBox("Wall", {0, 0, 10}, {4, 4, 1});
    runner.Step();
    // No step runs between the move and the ray, so the query itself must pick up the new
    // position: the near face is now at 4 − 0.5 = 3.5.
    wall->transform()->SetPosition({0, 0, 4});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);
}

TEST_F(RaycastTest, DisabledColliderIsNotHitUntilEnabledAgain) {
    GameObject* wall = MakeBox("Wall", {0, 0, 10}, {4, 4, 1});
    auto* collider = wall->GetComponent<BoxCollider>();
    collider->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    collider->SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
    // Destroying the object must take its collider out of queries at once, again without a step.
    GameObject::DestroyImmediate(wall);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
}

// Roads are laid from boxes edge to edge; a ray straight down onto a seam or onto a box's rim
// meets the top face, and reports the top face's normal rather than a blend with the side face.
TEST_F(RaycastTest, RayOnABoxEdgeReportsTheFaceItMeets) {
    struct Case {
        const char* what;
        Vector3 origin;
        float yaw;  // of both boxes, degrees
    };
    // The near box covers z from −5 to 5 and the far one from 5 to 15, both 2 to either side. The
    // origins therefore lie exactly over the seam, the last rim and the side rim, one unit above
    // the top at y = 0.
    const Case cases[] = {
        {"seam across the ray's path", {0, 1, 5}, 0},
        {"seam at a turned pair", {0, 1, 5}, 30},
        {"rim of the last box", {0, 1, 15}, 0},
        {"side rim", {2, 1, 0}, 0},
    };
    for (const Case& c : cases) {
        // Positions, rotations and the ray's origin all take the same turn, so the ray still falls
        // on the seam when the pair is yawed.
        const Quaternion turn = Quaternion::Euler(0, c.yaw, 0);
        GameObject* near = MakeBox("Near", turn * Vector3{0, -0.5f, 0}, {4, 1, 10});
        GameObject* far = MakeBox("Far", turn * Vector3{0, -0.5f, 10}, {4, 1, 10});
        near->transform()->SetRotation(turn);
        far->transform()->SetRotation(turn);
        const Vector3 origin = turn * c.origin;
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(origin, {0, -1, 0}, hit)) << c.what;
        EXPECT_NEAR(hit.normal.y, 1.0f, 1e-5f) << c.what;
        EXPECT_NEAR(hit.distance, 1.0f, 1e-3f) << c.what;
        // Removed within the loop; otherwise the boxes of one case would still lie under the ray
        // of the next.
        GameObject::DestroyImmediate(near);
        GameObject::DestroyImmediate(far);
    }
    // A ray across a face still reports that face.
    MakeBox("Block", {0, 0, 10}, {4, 4, 1});
    RaycastHit hit;
    // One centimetre below the block's top edge at y = 2, and still the front face's normal must
    // come back unblended.
    ASSERT_TRUE(Physics::Raycast({0, 1.99f, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-5f);
}

TEST_F(RaycastTest, BoundsFollowTheShapeInWorldSpace) {
    GameObject* box = MakeBox("Box", {1, 2, 3}, {2, 4, 6});
    box->transform()->SetLocalScale({2, 1, 1});
    // The collider's centre is in local space and is scaled with the object: 0.5 × 2 moves it by
    // 1, from x = 1 to 2. The half width becomes 2 × 2 / 2 = 2, while y and z keep 2 and 3.
    box->GetComponent<BoxCollider>()->center = {0.5f, 0, 0};
    box->GetComponent<BoxCollider>()->Refresh();
    runner.Step();
    const Bounds bounds = box->GetComponent<BoxCollider>()->bounds();
    EXPECT_NEAR(bounds.center.x, 2.0f, 1e-3f);
    EXPECT_NEAR(bounds.extents.x, 2.0f, 0.05f);
    EXPECT_NEAR(bounds.extents.y, 2.0f, 0.05f);
    EXPECT_NEAR(bounds.extents.z, 3.0f, 0.05f);
}

TEST(LayerMaskTest, StandardNamesMapToTheirLayers) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("TransparentFX"), 1);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    // Each known name sets the bit of its layer, here 0 and 5. The unknown name adds nothing,
    // although NameToLayer answers −1 for it, which must not be used as a shift.
    EXPECT_EQ(LayerMask::GetMask({"Default", "UI", "Nope"}), 0b100001);
    EXPECT_EQ(LayerMask::LayerToName(4), "Water");
}

}  // namespace
}  // namespace platform
