#pragma once

#include "platform/physics/ContactPoint.h"

namespace platform {

class PhysicsBody;

/// The nearest points of two bodies' convex shapes (every child of a compound), when they are no
/// farther apart than `reach`: the contact as `a` sees it (normal from b towards a). Bodies with a
/// concave shape (a triangle mesh) are never measured: false.
///
/// Bullet drops the contact of a compound's child the moment the child's box and the other shape's
/// box part, even by a hair, while we count shapes within `reach` as touching: this is how a touch
/// is kept across such a step.
bool ClosestContact(const PhysicsBody& a, const PhysicsBody& b, float reach, ContactPoint& contact);

}  // namespace platform
