/*
 * Checks 2D overlap tests and the trigger events built on them. Shapes are placed from a compact
 * description, then either compared directly through their world shapes, with no simulation, or
 * left for the runner to step while a recorder component logs each collider that enters. The event
 * tests move or enable colliders between steps, because entries are judged from one step to the
 * next.
 */
#include <vector>

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Overlap2D.h"
#include "platform/scene/TypeBinder.h"
#include "tests/support/PhysicsFixture.h"
#include "tests/support/TestTypes.h"

namespace platform {

// Keeps every enter event in order of arrival, repeats included, so tests can count entries as
// well as see who entered. The pointers are not owned and are meant for comparison while the
// colliders still exist.
class Trigger2DRecorder : public Behaviour {
    CURVED_COMPONENT(Trigger2DRecorder, Behaviour)
    static void Bind(TypeBinder<Trigger2DRecorder>&) {}

    std::vector<Collider2D*> entered;
    void OnTriggerEnter2D(Collider2D& other) override { entered.push_back(&other); }
};

namespace {

class Trigger2DTest : public PhysicsTest {
protected:
    // Registration happens in the constructor, so the recorder type is known before a test body
    // adds one to an object.
    Trigger2DTest() { RegisterTestTypes<Trigger2DRecorder>(); }
};

struct ShapeSpec {
    bool circle;
    Vector2 position;
    Vector2 extent;  // box size, or circle radius in x
    float degrees;   // turn about z
};

// Builds an object with a single collider from the description. For a circle only extent.x is
// read, so the table leaves extent.y at 0.
GameObject* Place(const ShapeSpec& spec) {
    GameObject* object = GameObject::Create("Shape");
    object->transform()->SetPositionAndRotation({spec.position.x, spec.position.y, 0}, Quaternion::Euler(0, 0, spec.degrees));
    if (spec.circle) {
        object->AddComponent<CircleCollider2D>()->radius = spec.extent.x;
    } else {
        object->AddComponent<BoxCollider2D>()->size = spec.extent;
    }
    return object;
}

TEST_F(Trigger2DTest, OverlapTable) {
    struct Case {
        const char* name;
        ShapeSpec a, b;
        bool overlaps;
    };
    const float diagonal = 0.70710678f;  // half-diagonal of a unit square
    // Touching counts as overlapping, for edges and circles alike. For the corner cases, the
    // circle's centre at (1.2, 1.2) is 0.7 × 1.414 = 0.99 from the corner at (0.5, 0.5), so radius
    // 0.9 misses and 1.0 reaches. The turned bar's centre line passes 1.70 from the square's
    // centre, more than the 0.71 + 0.1 the two shapes cover in that direction.
    const Case cases[] = {
        {"boxes apart", {false, {0, 0}, {1, 1}, 0}, {false, {1.01f, 0}, {1, 1}, 0}, false},
        {"boxes sharing an edge", {false, {0, 0}, {1, 1}, 0}, {false, {1.0f, 0}, {1, 1}, 0}, true},
        {"boxes overlapping", {false, {0, 0}, {1, 1}, 0}, {false, {0.9f, 0.9f}, {1, 1}, 0}, true},
        // A diamond's corner reaches 0.707 from its centre: it meets the square's side at 0.5 + 0.707.
        {"rotated box corner just short", {false, {0, 0}, {1, 1}, 0}, {false, {0.5f + diagonal + 0.01f, 0}, {1, 1}, 45},
         false},
        {"rotated box corner inside", {false, {0, 0}, {1, 1}, 0}, {false, {0.5f + diagonal - 0.01f, 0}, {1, 1}, 45}, true},
        // Axis-aligned boxes would overlap here; the turned long bar misses the square.
        {"turned bar misses", {false, {0, 0}, {4, 0.2f}, 45}, {false, {1.2f, -1.2f}, {1, 1}, 0}, false},
        {"circle touching box side", {true, {1.5f, 0}, {1, 0}, 0}, {false, {0, 0}, {1, 1}, 0}, true},
        {"circle off box corner", {true, {1.2f, 1.2f}, {0.9f, 0}, 0}, {false, {0, 0}, {1, 1}, 0}, false},
        {"circle reaching box corner", {true, {1.2f, 1.2f}, {1.0f, 0}, 0}, {false, {0, 0}, {1, 1}, 0}, true},
        {"circle inside box", {true, {0.1f, 0}, {0.1f, 0}, 0}, {false, {0, 0}, {4, 4}, 30}, true},
        {"circles touching", {true, {0, 0}, {1, 0}, 0}, {true, {2, 0}, {1, 0}, 0}, true},
        {"circles apart", {true, {0, 0}, {1, 0}, 0}, {true, {2.01f, 0}, {1, 0}, 0}, false},
    };
    for (const Case& c : cases) {
        GameObject* a = Place(c.a);
        GameObject* b = Place(c.b);
        const auto shapeA = a->GetComponent<Collider2D>()->worldShape();
        const auto shapeB = b->GetComponent<Collider2D>()->worldShape();
        EXPECT_EQ(Overlaps(shapeA, shapeB), c.overlaps) << c.name;
        // The answer must not depend on argument order, which matters most for the mixed circle
        // and box pairs.
        EXPECT_EQ(Overlaps(shapeB, shapeA), c.overlaps) << c.name << " (swapped)";
        GameObject::DestroyImmediate(a);
        GameObject::DestroyImmediate(b);
    }
}

TEST_F(Trigger2DTest, OffsetAndScaleMoveTheShape) {
    GameObject* box = Place({false, {0, 0}, {1, 1}, 90});
    box->transform()->SetLocalScale({2, 1, 1});
    box->GetComponent<Collider2D>()->offset = {1, 0};
    // Turned 90°, the offset points along +y and the 2-wide side lies along y.
    const auto shape = box->GetComponent<Collider2D>()->worldShape();
    // Scale applies to the offset before the turn: (1, 0) becomes (2, 0), then (0, 2). The box
    // therefore covers x from -0.5 to 0.5 and y from 1 to 3.
    EXPECT_NEAR(shape.center.x, 0.0f, 1e-5f);
    EXPECT_NEAR(shape.center.y, 2.0f, 1e-5f);
    // The circle's lowest point is 3.9 - 1 = 2.9, just inside the box's top at 3.
    GameObject* probe = Place({true, {0, 3.9f}, {1.0f, 0}, 0});
    EXPECT_TRUE(Overlaps(shape, probe->GetComponent<Collider2D>()->worldShape()));
    // The circle now reaches left to 0.6, just clear of the side at 0.5. Had the long side stayed
    // along x, it would reach 1 and the two would meet.
    probe->transform()->SetPosition({1.6f, 2, 0});
    EXPECT_FALSE(Overlaps(shape, probe->GetComponent<Collider2D>()->worldShape()));
}

TEST_F(Trigger2DTest, EnterReportedOncePerEntryToBothObjects) {
    GameObject* coin = Place({true, {5, 0}, {0.5f, 0}, 0});
    auto* coinLog = coin->AddComponent<Trigger2DRecorder>();
    GameObject* car = Place({false, {0, 0}, {1, 2}, 0});
    auto* carLog = car->AddComponent<Trigger2DRecorder>();
    runner.Step(3);
    EXPECT_TRUE(coinLog->entered.empty());

    // The car's right side is now at 5.0 and the coin's left edge at 4.5, so they overlap. Five
    // steps of staying inside must still give a single entry.
    car->transform()->SetPosition({4.5f, 0, 0});
    runner.Step(5);
    ASSERT_EQ(coinLog->entered.size(), 1u);
    EXPECT_EQ(coinLog->entered.front(), car->GetComponent<Collider2D>());
    ASSERT_EQ(carLog->entered.size(), 1u);
    EXPECT_EQ(carLog->entered.front(), coin->GetComponent<Collider2D>());

    car->transform()->SetPosition({0, 0, 0});
    // This step lets the separation be noticed. Moving out and back with no step between would
    // leave nothing to tell the second entry from a continued stay.
    runner.Step();
    car->transform()->SetPosition({5, 0, 0});
    runner.Step();
    EXPECT_EQ(coinLog->entered.size(), 2u);
}

TEST_F(Trigger2DTest, DisabledColliderReportsNothing) {
    GameObject* coin = Place({true, {0, 0}, {0.5f, 0}, 0});
    auto* coinLog = coin->AddComponent<Trigger2DRecorder>();
    // The collider is switched off before the first step, so the overlap with the box placed on
    // top of it is never seen while active.
    coin->GetComponent<Collider2D>()->SetEnabled(false);
    Place({false, {0, 0}, {1, 1}, 0});
    runner.Step(2);
    EXPECT_TRUE(coinLog->entered.empty());
    // Enabling a collider that already lies inside another counts as an entry, though neither
    // object has moved.
    coin->GetComponent<Collider2D>()->SetEnabled(true);
    runner.Step();
    EXPECT_EQ(coinLog->entered.size(), 1u);
}

}  // namespace
}  // namespace platform
