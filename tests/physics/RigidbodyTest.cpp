/*
 * Drops, pushes, twists and teleports rigid bodies in a small scene and compares the pose and
 * velocity that come out with values worked out by hand. Each test builds its objects first, then
 * advances physics through the fixture's runner, and reads results only after the steps that
 * should have produced them. Gravity is set through static calls on Physics and so applies to the
 * whole world, while mass, drag, inertia and the gravity switch belong to one body.
 */
#include <cmath>
#include <functional>

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/Physics.h"
#include "platform/geometry/MeshPrimitives.h"
#include "tests/support/PhysicsFixture.h"

namespace platform {
namespace {

using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, BoxFallsAndRestsOnStaticBox) {
    // The ground's top face lies at -0.5 + 1/2 = 0, so a unit box at rest has its origin at y =
    // 0.5.
    MakeBox("Ground", {0, -0.5f, 0}, {10, 1, 10});
    GameObject* box = MakeBox("Box", {0, 3, 0}, {1, 1, 1}, 2.0f);
    // Ten steps of 0.02 s are 0.2 s of fall, about 0.2 × 9.81 = 1.96 m/s, which clears the 1 m/s
    // bound. The box is still in the air, as the 2.5 m drop takes about 0.7 s.
    runner.Step(10);
    EXPECT_LT(box->transform()->position().y, 3.0f);
    EXPECT_LT(box->GetComponent<Rigidbody>()->velocity().y, -1.0f);
    runner.RunFor(3.0f);
    EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.02f);
    EXPECT_NEAR(box->GetComponent<Rigidbody>()->velocity().magnitude(), 0.0f, 0.01f);
}

TEST_F(RigidbodyTest, BoxFallsAndRestsOnStaticTriangleMesh) {
    GameObject* ground = GameObject::Create("Road");
    ground->transform()->SetLocalScale({2, 1, 2});
    // The collider is given the flat plane mesh rather than a box, so contact is with triangles.
    // Checking x as well as y below catches contacts that push the box sideways.
    ground->AddComponent<MeshCollider>()->sharedMesh = MeshPrimitives::Plane();
    GameObject* box = MakeBox("Box", {0.3f, 2, -0.2f}, {1, 1, 1}, 5.0f);
    runner.RunFor(3.0f);
    EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.02f);
    EXPECT_NEAR(box->transform()->position().x, 0.3f, 0.01f);
}

TEST_F(RigidbodyTest, EachShapeRestsOnItsOwnSurface) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> add;
        float restingHeight;  // of the object's origin above the ground
    };
    // Heights follow from each shape's lowest point. The scaled sphere's 1.0 fits a radius of 0.5
    // times the largest scale factor, 2; the capsule rests on its end at 1.0 but on its side at
    // 0.5; the box raised by 0.5 has its bottom face at the origin, hence 0.
    const Case cases[] = {
        {"sphere", [](GameObject& o) { o.AddComponent<SphereCollider>()->radius = 0.3f; }, 0.3f},
        {"scaled sphere", [](GameObject& o) { o.transform()->SetLocalScale({1, 2, 1}); o.AddComponent<SphereCollider>(); }, 1.0f},
        {"upright capsule", [](GameObject& o) { o.AddComponent<CapsuleCollider>(); }, 1.0f},
        {"capsule along x", [](GameObject& o) { o.AddComponent<CapsuleCollider>()->direction = 0; }, 0.5f},
        {"offset box", [](GameObject& o) { o.AddComponent<BoxCollider>()->center = {0, 0.5f, 0}; }, 0.0f},
        {"cube hull", [](GameObject& o) { o.AddComponent<MeshCollider>()->sharedMesh = MeshPrimitives::Cube(); }, 0.5f},
    };
    MakeBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
    for (const Case& c : cases) {
        GameObject* object = GameObject::Create(c.name);
        object->transform()->SetPosition({0, 3, 0});
        // The transform and collider are set up before the Rigidbody is added, so the body starts
        // out with its final shape and scale.
        c.add(*object);
        Rigidbody* body = object->AddComponent<Rigidbody>();
        body->maxAngularVelocity = 0.0f;  // no toppling: the test is about resting height
        runner.RunFor(3.0f);
        EXPECT_NEAR(object->transform()->position().y, c.restingHeight, 0.02f) << c.name;
        // Every case drops from the same spot, so the last object has to go or the next one would
        // land on it.
        GameObject::DestroyImmediate(object);
    }
}

TEST_F(RigidbodyTest, WorldGravityCanChangeAndBodiesCanOptOut) {
    // This has to come before SetGravity below, since it checks the default value.
    EXPECT_EQ(Physics::gravity(), (Vector3{0, -9.81f, 0}));
    GameObject* falling = MakeBox("Falling", {0, 10, 0}, {1, 1, 1}, 1.0f);
    GameObject* floating = MakeBox("Floating", {5, 10, 0}, {1, 1, 1}, 1.0f);
    floating->GetComponent<Rigidbody>()->useGravity = false;
    Physics::SetGravity({0, -2, 0});
    runner.RunFor(1.0f);
    EXPECT_NEAR(falling->GetComponent<Rigidbody>()->velocity().y, -2.0f, 1e-3f);
    // Exact equality is intended: with gravity off and nothing touching it, the box should not
    // move at all. The 5 m gap along x keeps the two boxes apart.
    EXPECT_EQ(floating->transform()->position().y, 10.0f);
    floating->GetComponent<Rigidbody>()->useGravity = true;
    // The floating box starts this second at rest, so 1 s at 2 m/s² brings it to -2 m/s, whatever
    // the other box has gained meanwhile.
    runner.RunFor(1.0f);
    EXPECT_NEAR(floating->GetComponent<Rigidbody>()->velocity().y, -2.0f, 1e-3f);
}

TEST_F(RigidbodyTest, ForceAndTorqueModesFollowTheirOwnRules) {
    // One step of 0.02 s on a 4 kg body with inertia (1, 4, 1): a push of 10 along x or a twist
    // of 2 about y.
    struct Case {
        bool torque;
        ForceMode mode;
        float expected;  // velocity along x, or spin about y, afterwards
    };
    // Force and Impulse divide by mass or inertia, the other two modes do not; Force and
    // Acceleration are scaled by the step time, the other two are not. For the push this gives
    // 0.05, 0.2, 2.5 and 10 m/s, for the twist 0.01, 0.04, 0.5 and 2 rad/s.
    const Case cases[] = {{false, ForceMode::Force, 10.0f / 4.0f * 0.02f},
                          {false, ForceMode::Acceleration, 10.0f * 0.02f},
                          {false, ForceMode::Impulse, 10.0f / 4.0f},
                          {false, ForceMode::VelocityChange, 10.0f},
                          {true, ForceMode::Force, 2.0f / 4.0f * 0.02f},
                          {true, ForceMode::Acceleration, 2.0f * 0.02f},
                          {true, ForceMode::Impulse, 2.0f / 4.0f},
                          {true, ForceMode::VelocityChange, 2.0f}};
    for (const Case& c : cases) {
        GameObject* box = MakeBox("Box", {0, 10, 0}, {1, 1, 1}, 4.0f);
        Rigidbody* body = box->GetComponent<Rigidbody>();
        // Gravity and angular drag are switched off so that the applied push or twist alone
        // decides the measured value.
        body->useGravity = false;
        body->angularDrag = 0.0f;
        body->SetInertiaTensor({1, 4, 1});
        // Stepping once before the push shows that a tensor set by hand survives simulation; the
        // torque cases depend on its y value of 4.
        runner.Step();
        EXPECT_EQ(body->inertiaTensor(), (Vector3{1, 4, 1}));
        if (c.torque) {
            body->AddTorque({0, 2, 0}, c.mode);
        } else {
            body->AddForce({10, 0, 0}, c.mode);
        }
        runner.Step();
        const float measured = c.torque ? body->angularVelocity().y : body->velocity().x;
        EXPECT_NEAR(measured, c.expected, 1e-4f) << c.torque << " " << static_cast<int>(c.mode);
        GameObject::DestroyImmediate(box);
    }
}

TEST_F(RigidbodyTest, ForceAtOffsetPointSpinsTheBodyAndPointVelocityFollows) {
    GameObject* box = MakeBox("Box", {0, 10, 0}, {2, 2, 2}, 1.0f);
    Rigidbody* body = box->GetComponent<Rigidbody>();
    body->useGravity = false;
    runner.Step();
    // The point is 1 m along +x from the centre, so the angular impulse is (1, 0, 0) × (0, 0, 1) =
    // (0, -1, 0).
    body->AddForceAtPosition({0, 0, 1}, {1, 10, 0}, ForceMode::Impulse);
    runner.Step();
    // An off-centre push along z about a point on +x turns the box about -y.
    EXPECT_LT(body->angularVelocity().y, -0.1f);
    // Point velocity adds spin × arm to the centre's velocity. With a spin of -w about y and an
    // arm of 1 along x, the edge gains +w along z, while the centre keeps 1 N·s / 1 kg = 1 m/s.
    const Vector3 edge = body->GetPointVelocity(body->worldCenterOfMass() + Vector3{1, 0, 0});
    const Vector3 centre = body->GetPointVelocity(body->worldCenterOfMass());
    EXPECT_GT(edge.z, centre.z);
    EXPECT_NEAR(centre.z, 1.0f, 1e-4f);
}

TEST_F(RigidbodyTest, TransformSetByCodeTeleportsTheBody) {
    GameObject* box = MakeBox("Box", {0, 10, 0}, {1, 1, 1}, 1.0f);
    box->GetComponent<Rigidbody>()->useGravity = false;
    // The body is stepped at its old pose first, so the move below has to override a pose the
    // simulation already holds.
    runner.Step();
    box->transform()->SetPosition({5, 1, 2});
    runner.Step();
    EXPECT_EQ(box->GetComponent<Rigidbody>()->position(), (Vector3{5, 1, 2}));
}

TEST_F(RigidbodyTest, KinematicBodyMovesWhereToldAndPushesADynamicBox) {
    MakeBox("Ground", {0, -0.5f, 0}, {40, 1, 40});
    GameObject* pusher = MakeBox("Pusher", {-3, 1, 0}, {1, 2, 2}, 1.0f);
    Rigidbody* kinematic = pusher->GetComponent<Rigidbody>();
    kinematic->isKinematic = true;
    GameObject* box = MakeBox("Box", {0, 0.5f, 0}, {1, 1, 1}, 1.0f);
    runner.Step();
    for (int i = 0; i < 100; ++i) {
        // Each target is built on the position reached so far, so a step must follow every move. A
        // hundred moves of 0.05 m carry the pusher from -3 to 2.
        kinematic->MovePosition(kinematic->position() + Vector3{0.05f, 0, 0});
        runner.Step();
    }
    EXPECT_NEAR(pusher->transform()->position().x, 2.0f, 1e-3f);
    // The box begins at x = 0 in the pusher's path, so lying beyond the pusher's final centre
    // means it was shoved along and not passed through.
    EXPECT_GT(box->transform()->position().x, 2.0f);
}

TEST_F(RigidbodyTest, CentreOfMassSetInLocalSpaceMovesTheWorldCentre) {
    GameObject* box = MakeBox("Box", {1, 10, 0}, {1, 1, 1}, 1.0f);
    Rigidbody* body = box->GetComponent<Rigidbody>();
    body->useGravity = false;
    box->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    body->SetCenterOfMass({0, -0.25f, 0.5f});
    runner.Step();
    // The 90° turn about y takes local +z to world +x, so (0, -0.25, 0.5) becomes (0.5, -0.25, 0).
    // Added to the origin (1, 10, 0) that gives (1.5, 9.75, 0).
    const Vector3 world = body->worldCenterOfMass();
    EXPECT_NEAR(world.x, 1.5f, 1e-4f);
    EXPECT_NEAR(world.y, 9.75f, 1e-4f);
    EXPECT_NEAR(world.z, 0.0f, 1e-4f);
    // Moving the centre of mass must leave the object's own origin where it was.
    EXPECT_NEAR(box->transform()->position().y, 10.0f, 1e-4f);
}

}  // namespace
}  // namespace platform
