/*
 * Drives small scenes through the physics step and reads back what ContactRecorder components
 * logged on the objects involved. Solid contacts arrive as "enter" and "stay" entries carrying a
 * Collision, while trigger overlaps go to a separate list of colliders. The tests check that each
 * party sees the other with mirrored signs, that a child's collider reports to the object holding
 * the body, and that parting and meeting again counts as a new entry.
 */
#include "platform/physics/SphereCollider.h"
#include "tests/support/ContactRecorder.h"
#include "tests/support/PhysicsFixture.h"
#include "tests/support/TestTypes.h"

namespace platform {

namespace {

class ContactTest : public PhysicsTest {
protected:
    // The recorder type is registered before a test body adds one to an object.
    ContactTest() { RegisterTestTypes<ContactRecorder>(); }
};

TEST_F(ContactTest, FallingBoxBeginsThenStaysOnTheGroundSeenFromBothSides) {
    GameObject* ground = MakeBox("Ground", {0, -0.5f, 0}, {10, 1, 10});
    ground->tag = "Road";
    auto* groundLog = ground->AddComponent<ContactRecorder>();
    GameObject* box = MakeBox("Box", {0, 1.0f, 0}, {1, 1, 1}, 1.0f);
    box->tag = "Player";
    auto* boxLog = box->AddComponent<ContactRecorder>();
    runner.RunFor(1.0f);

    ASSERT_GE(boxLog->entries.size(), 10u);
    EXPECT_EQ(boxLog->entries.front().kind, "enter");
    // One unbroken contact gives a single "enter" at the front; a box that bounced clear and
    // landed again would show up here as a second one.
    for (size_t i = 1; i < boxLog->entries.size(); ++i) EXPECT_EQ(boxLog->entries[i].kind, "stay") << i;

    const Collision& first = boxLog->entries.front().collision;
    EXPECT_EQ(first.gameObject, ground);
    EXPECT_EQ(first.gameObject->tag, "Road");
    EXPECT_EQ(first.collider, ground->GetComponent<BoxCollider>());
    // The ground was made without a mass and has no body, so only its collider and transform
    // identify it.
    EXPECT_EQ(first.rigidbody, nullptr);
    EXPECT_EQ(first.transform, ground->transform());
    // The box hit the ground at about sqrt(2·g·0.5) m/s; the ground rises towards it.
    EXPECT_NEAR(first.relativeVelocity.y, 3.1f, 0.4f);
    ASSERT_FALSE(first.contacts.empty());
    for (const ContactPoint& p : first.contacts) {
        EXPECT_NEAR(p.normal.y, 1.0f, 1e-3f);
        EXPECT_NEAR(p.point.y, 0.0f, 0.02f);
        EXPECT_LE(p.separation, 0.01f);
        EXPECT_EQ(p.thisCollider, box->GetComponent<BoxCollider>());
        EXPECT_EQ(p.otherCollider, ground->GetComponent<BoxCollider>());
    }
    EXPECT_GT(first.impulse.y, 0.0f);

    ASSERT_FALSE(groundLog->entries.empty());
    EXPECT_EQ(groundLog->entries.front().kind, "enter");
    const Collision& seenByGround = groundLog->entries.front().collision;
    EXPECT_EQ(seenByGround.gameObject, box);
    EXPECT_EQ(seenByGround.rigidbody, box->GetComponent<Rigidbody>());
    // The same contact from the other side: normal and relative velocity both change sign, so the
    // ground sees the box come down at about 3.1 m/s.
    EXPECT_NEAR(seenByGround.contacts.front().normal.y, -1.0f, 1e-3f);
    EXPECT_NEAR(seenByGround.relativeVelocity.y, -3.1f, 0.4f);
}

TEST_F(ContactTest, ChildColliderReportsToTheBodyObjectAndContactEndsWhenApart) {
    MakeBox("Ground", {0, -0.5f, 0}, {10, 1, 10});
    GameObject* car = GameObject::Create("Car");
    car->transform()->SetPosition({0, 2, 0});
    auto* body = car->AddComponent<Rigidbody>();
    auto* log = car->AddComponent<ContactRecorder>();
    GameObject* bumper = GameObject::Create("Bumper");
    // The body and the recorder sit on the car, the only collider on its child. The contact must
    // still name the child's sphere as the collider on this side.
    bumper->transform()->SetParent(car->transform(), false);
    bumper->transform()->SetLocalPosition({0, -0.5f, 0});
    auto* sphere = bumper->AddComponent<SphereCollider>();
    runner.RunFor(1.5f);
    ASSERT_FALSE(log->entries.empty());
    EXPECT_EQ(log->entries.front().collision.contacts.front().thisCollider, sphere);
    // The sphere's centre hangs 0.5 below the car and comes to rest one radius, 0.5, above the
    // ground, which leaves the car at y = 1.
    EXPECT_NEAR(car->transform()->position().y, 1.0f, 0.02f);

    // Thrown up at 10 m/s, the car is well off the ground after 0.3 s. Clearing the log there
    // makes the first entry after the fall a fresh "enter" rather than a leftover of the first
    // contact.
    body->SetVelocity({0, 10, 0});
    runner.RunFor(0.3f);
    log->entries.clear();
    body->SetVelocity(Vector3::zero());
    runner.RunFor(2.0f);
    ASSERT_FALSE(log->entries.empty());
    EXPECT_EQ(log->entries.front().kind, "enter");
}

TEST_F(ContactTest, TriggerEntersOnceForBothPartiesAndNotAgainWhileInside) {
    GameObject* zone = MakeBox("Zone", {0, 0, 0}, {2, 2, 2});
    zone->GetComponent<BoxCollider>()->isTrigger = true;
    auto* zoneLog = zone->AddComponent<ContactRecorder>();
    GameObject* box = MakeBox("Box", {0, 0, -3}, {1, 1, 1}, 1.0f);
    Rigidbody* body = box->GetComponent<Rigidbody>();
    body->useGravity = false;
    auto* boxLog = box->AddComponent<ContactRecorder>();
    body->SetVelocity({0, 0, 1});

    // Edges meet at z = -1.5 (1.5 s); the box passes through without being pushed.
    runner.RunFor(1.3f);
    EXPECT_TRUE(zoneLog->triggers.empty());
    runner.RunFor(1.0f);
    ASSERT_EQ(zoneLog->triggers.size(), 1u);
    EXPECT_EQ(zoneLog->triggers.front(), box->GetComponent<BoxCollider>());
    ASSERT_EQ(boxLog->triggers.size(), 1u);
    EXPECT_EQ(boxLog->triggers.front(), zone->GetComponent<BoxCollider>());
    EXPECT_TRUE(zoneLog->entries.empty());
    EXPECT_NEAR(body->velocity().z, 1.0f, 1e-4f);

    // At 3.8 s the box's centre is at about z = 0.8, still overlapping the zone, so the count must
    // stay at one.
    runner.RunFor(1.5f);
    EXPECT_EQ(zoneLog->triggers.size(), 1u);
    // Out at the far side (z > 1.5 + 0.5 at 4 s) and back in: a second entry.
    runner.RunFor(1.5f);
    // By 5.3 s the centre is near z = 2.3 and the box's rear face near 1.8, clear of the zone's
    // face at 1. Two seconds back at 1 m/s bring it inside again.
    body->SetVelocity({0, 0, -1});
    runner.RunFor(2.0f);
    EXPECT_EQ(zoneLog->triggers.size(), 2u);
}

}  // namespace
}  // namespace platform
