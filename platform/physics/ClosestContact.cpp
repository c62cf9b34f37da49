/*
 * Finds the contact between two bodies by running Bullet's GJK detector, with EPA for overlapping
 * shapes, on the pairings of their convex pieces and keeping the nearest result. Both bodies are
 * checked for concave pieces first, because the walk over the pieces casts without checking. Each
 * piece's child index travels with it, so the winning pair can be mapped back to its colliders.
 */
#include "platform/physics/ClosestContact.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <btBulletDynamicsCommon.h>

#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsBody.h"

namespace platform {
namespace {

// Must be true before ForEachConvexPiece is used. It looks one level deep, so a compound inside a
// compound counts as not convex; an empty compound passes and yields no pieces.
bool ConvexThroughout(const btCollisionObject& object) {
    const btCollisionShape* shape = object.getCollisionShape();
    if (shape->getShapeType() != COMPOUND_SHAPE_PROXYTYPE) return shape->isConvex();
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    for (int i = 0; i < compound->getNumChildShapes(); ++i) {
        if (!compound->getChildShape(i)->isConvex()) return false;
    }
    return true;
}

// Calls `visit(shape, worldPose, childIndex)` for each piece of a body whose pieces are all convex.
template <class Visit>
void ForEachConvexPiece(const btCollisionObject& object, Visit&& visit) {
    const btCollisionShape* shape = object.getCollisionShape();
    if (shape->getShapeType() != COMPOUND_SHAPE_PROXYTYPE) {
        // The index -1 marks a body whose shape is not a compound.
        visit(*static_cast<const btConvexShape*>(shape), object.getWorldTransform(), -1);
        return;
    }
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    for (int i = 0; i < compound->getNumChildShapes(); ++i) {
        visit(*static_cast<const btConvexShape*>(compound->getChildShape(i)),
              object.getWorldTransform() * compound->getChildTransform(i), i);
    }
}

}  // namespace

// Writes to `contact` only when a pair is found, so a false return leaves the caller's value as it
// was.
bool ClosestContact(const PhysicsBody& a, const PhysicsBody& b, float reach, ContactPoint& contact) {
    if (!ConvexThroughout(a.body()) || !ConvexThroughout(b.body())) return false;
    bool found = false;
    // Shrinks with each hit, so one test rejects both far and farther pieces: with reach 0.01,
    // distances 0.008, 0.02 and -0.003 end at -0.003, the deepest overlap.
    float nearest = reach;
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    ForEachConvexPiece(a.body(), [&](const btConvexShape& shapeA, const btTransform& poseA, int childA) {
        ForEachConvexPiece(b.body(), [&](const btConvexShape& shapeB, const btTransform& poseB, int childB) {
            btGjkPairDetector gjk(&shapeA, &shapeB, &simplex, &penetration);
            btGjkPairDetector::ClosestPointInput input;
            input.m_transformA = poseA;
            input.m_transformB = poseB;
            btPointCollector result;
            gjk.getClosestPoints(input, result, nullptr);
            if (!result.m_hasResult || result.m_distance > nearest) return;
            nearest = result.m_distance;
            const btVector3 onB = result.m_pointInWorld;
            // The normal runs from B to A, so the distance along it leads to A's point; the
            // contact is placed halfway between.
            const btVector3 onA = onB + result.m_normalOnBInWorld * result.m_distance;
            contact.point = FromBullet((onA + onB) * 0.5f);
            contact.normal = FromBullet(result.m_normalOnBInWorld);
            contact.thisCollider = a.ColliderAt(childA);
            contact.otherCollider = b.ColliderAt(childB);
            contact.separation = result.m_distance;
            found = true;
        });
    });
    return found;
}

}  // namespace platform
