/*
 * Compares Physics::Raycast against boxes with two references: the face's plane solved in double
 * precision, and Bullet's own convex cast run in a separate collision world. Random boxes and rays
 * cover the general case, and only hits well inside a face are compared. A small table then fixes
 * the edge cases by hand: corners, starting inside, starting on the face and passing beside the
 * box.
 */
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "platform/physics/BulletMath.h"
#include "platform/physics/Physics.h"
#include "tests/support/PhysicsFixture.h"

namespace platform {
namespace {

// Rays against boxes standing on their own are tested exactly by us; Bullet's convex cast is the
// reference they must agree with wherever its box is not rounded (away from the edges), within the
// cast's own precision.
struct ConvexCastReference {
    // The order of these members matters: the dispatcher takes the configuration's address, and
    // the world those of all three before it, so each must exist before its user and outlive it.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    btBoxShape shape;
    btCollisionObject box;

    ConvexCastReference(Vector3 half, Vector3 position, Quaternion rotation) : shape(ToBullet(half)) {
        box.setCollisionShape(&shape);
        box.setWorldTransform(btTransform(ToBullet(rotation), ToBullet(position)));
        world.addCollisionObject(&box);
    }
    // The box is declared after the world and so is destroyed before it. Without the removal, the
    // world's destructor would still hold a pointer to a dead object.
    ~ConvexCastReference() { world.removeCollisionObject(&box); }

    // On a miss the fraction stays at 1 and the point has no meaning, so callers must look at the
    // result first.
    bool Cast(Vector3 from, Vector3 to, float& fraction, Vector3& point) {
        btCollisionWorld::ClosestRayResultCallback result(ToBullet(from), ToBullet(to));
        result.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
        world.rayTest(ToBullet(from), ToBullet(to), result);
        fraction = result.m_closestHitFraction;
        point = FromBullet(result.m_hitPointWorld);
        return result.hasHit();
    }
};

class RayBoxTest : public PhysicsTest {};

TEST_F(RayBoxTest, IsExactOnTheFacesAndAgreesWithBulletsConvexCast) {
    // The fixed seed makes the engine yield the same sequence in each run, so a failing box and
    // ray number can be found again.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> size(0.3f, 20.0f), unit(-1.0f, 1.0f), angle(-180.0f, 180.0f);
    int compared = 0;
    int agreeing = 0;  // within 10 micrometres of the cast
    for (int i = 0; i < 300; ++i) {
        const Vector3 half(size(random) * 0.5f, size(random) * 0.5f, size(random) * 0.5f);
        const Vector3 position(unit(random) * 50.0f, unit(random) * 5.0f, unit(random) * 50.0f);
        const Quaternion rotation = Quaternion::Euler(angle(random), angle(random), angle(random));
        GameObject* object = MakeBox("Box", position, half * 2.0f);
        object->transform()->SetRotation(rotation);
        runner.Step();
        ConvexCastReference reference(half, position, rotation);
        for (int r = 0; r < 10; ++r) {
            // As a wheel's ray: from a few centimetres to a few metres off a face, towards it.
            const int axis = static_cast<int>(random() % 3);
            Vector3 onFace(unit(random) * half.x, unit(random) * half.y, unit(random) * half.z);
            // Pins one coordinate to plus or minus the half size, which moves a random point
            // within the box onto one of its six faces.
            onFace[axis] = unit(random) < 0.0f ? -half[axis] : half[axis];
            Vector3 outward;
            outward[axis] = onFace[axis] > 0.0f ? 1.0f : -1.0f;
            // Each axis is tilted by at most 0.6 against an outward part of 1, so at least 0.4
            // still points outward and the ray starts on the outer side of the face.
            const Vector3 away = outward + Vector3(unit(random), unit(random), unit(random)) * 0.6f;
            const Vector3 target = position + rotation * onFace;
            const Vector3 from = target + rotation * Vector3::Normalize(away) * (0.05f + 3.0f * std::fabs(unit(random)));
            // Twice the way to the target, so the face is met near fraction 0.5 and not at the
            // very end of the ray, where rounding could decide between hit and miss.
            const Vector3 ray = (target - from) * 2.0f;
            float fraction = 0.0f;
            Vector3 point;
            const bool cast = reference.Cast(from, from + ray, fraction, point);
            RaycastHit hit;
            const bool ours = Physics::Raycast(from, ray, hit, ray.magnitude());
            // The cast's box is rounded by its 4 cm margin near the edges: compare where both
            // reach a face away from them.
            const Vector3 local = Quaternion::Inverse(rotation) * (point - position);
            // A coordinate on its face counts in both sums, so one of each means on a face and at
            // least 15 cm from its edges. For half sizes of 1, the point (1, 0.2, 0.9) has gaps 0,
            // 0.8 and 0.1; two are below 0.15, and the ray is skipped.
            int onFaces = 0, nearEdges = 0;
            for (int axis = 0; axis < 3; ++axis) {
                const float gap = half[axis] - std::fabs(local[axis]);
                onFaces += gap < 1e-3f ? 1 : 0;
                nearEdges += gap < 0.15f ? 1 : 0;
            }
            if (!cast || nearEdges != 1 || onFaces != 1) continue;
            ASSERT_TRUE(ours) << "box " << i << " ray " << r;
            // The face's plane met in double precision, in the box's frame.
            const Vector3 localFrom = Quaternion::Inverse(rotation) * (from - position);
            const Vector3 localRay = Quaternion::Inverse(rotation) * ray;
            // The quotient is the fraction of the ray at which it crosses the plane, and the
            // length turns that into metres. With the face at 1, a start at 3 and a ray of −4
            // straight along the axis: −2 / −4 × 4 = 2.
            const double exact = (static_cast<double>(onFace[axis]) - localFrom[axis]) / localRay[axis] * ray.magnitude();
            EXPECT_NEAR(hit.distance, exact, 1e-5) << "box " << i << " ray " << r;
            const float fromCast = std::fabs(hit.distance - fraction * ray.magnitude());
            EXPECT_LT(fromCast, 1e-3f) << "box " << i << " ray " << r;
            EXPECT_LT((hit.normal - rotation * outward).magnitude(), 1e-5f) << "box " << i << " ray " << r;
            agreeing += fromCast < 1e-5f ? 1 : 0;
            ++compared;
        }
        // Destroyed at once, so that the rays for the next box cannot meet this one.
        GameObject::DestroyImmediate(object);
    }
    std::printf("%d hits on faces, %d within 10 micrometres of the convex cast\n", compared, agreeing);
    // Of the 3000 rays cast, more than 2000 must survive the edge filter; otherwise the checks
    // above could pass by comparing next to nothing.
    EXPECT_GT(compared, 2000);
    EXPECT_GT(agreeing, compared * 9 / 10) << "the cast itself strays by up to a millimetre now and then";
}

TEST_F(RayBoxTest, EntersByTheFaceItMeetsAndNotFromInside) {
    MakeBox("Block", {0, 0, 0}, {2, 2, 2});
    runner.Step();
    struct Case {
        const char* what;
        Vector3 origin;
        Vector3 direction;
        bool hits;
        Vector3 normal;
        float distance;
    };
    // The block reaches from −1 to 1 on each axis, so a drop from y = 5 meets the top after 4. The
    // slanted ray covers 4 along x while its y falls from 0.5 to 0.1, hence a path of 4 × √1.01 ≈
    // 4.02.
    const Case cases[] = {
        {"down onto the top", {0.3f, 5, 0.2f}, {0, -1, 0}, true, {0, 1, 0}, 4.0f},
        {"down past a corner the cast's rounding misses", {0.99f, 5, 0.99f}, {0, -1, 0}, true, {0, 1, 0}, 4.0f},
        {"from inside", {0.3f, 0.5f, 0.2f}, {0, -1, 0}, false, {}, 0.0f},
        {"starting on the face", {0.3f, 1.0f, 0.2f}, {0, -1, 0}, true, {0, 1, 0}, 0.0f},
        {"beside the box", {1.01f, 5, 0}, {0, -1, 0}, false, {}, 0.0f},
        {"steeply onto the side", {5, 0.5f, 0}, {-1, -0.1f, 0}, true, {1, 0, 0}, 4.0f * std::sqrt(1.01f)},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        ASSERT_EQ(Physics::Raycast(c.origin, c.direction, hit, 20.0f), c.hits) << c.what;
        if (!c.hits) continue;
        EXPECT_NEAR((hit.normal - c.normal).magnitude(), 0.0f, 1e-6f) << c.what;
        EXPECT_NEAR(hit.distance, c.distance, 1e-5f) << c.what;
    }
}

}  // namespace
}  // namespace platform
