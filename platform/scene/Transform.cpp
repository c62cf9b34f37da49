/*
 * Stores position, rotation and scale relative to the parent and derives the world matrix and
 * rotation on demand, cached behind a dirty flag. World-space setters convert through the parent
 * and end in the local setters, which mark the subtree dirty. A linked transform sits either in
 * its parent's child list or among its scene's roots, and SetParent moves it between them.
 */
#include "platform/scene/Transform.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace platform {

Transform::~Transform() = default;

void Transform::MarkWorldDirty() {
    // Holds because computing a child's matrix first computes its parent's, so a clean transform
    // never sits below a dirty one.
    if (worldDirty_) return;  // descendants are dirty already
    worldDirty_ = true;
    for (Transform* child : children_) child->MarkWorldDirty();
}

void Transform::SetLocalPosition(Vector3 value) {
    localPosition_ = value;
    // Clearing the flag first gets MarkWorldDirty past its early return, so the children are
    // visited even if this transform was dirty already. The other local setters do the same.
    worldDirty_ = false;
    MarkWorldDirty();
}

void Transform::SetLocalRotation(Quaternion value) {
    localRotation_ = value;
    worldDirty_ = false;
    MarkWorldDirty();
}

void Transform::SetLocalScale(Vector3 value) {
    localScale_ = value;
    worldDirty_ = false;
    MarkWorldDirty();
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    if (worldDirty_) {
        const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        localToWorld_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        // Kept apart from the matrix, which also contains scale; normalizing stops rounding errors
        // from piling up down the hierarchy.
        worldRotation_ = parent_ ? (parent_->rotation() * localRotation_).normalized() : localRotation_;
        worldDirty_ = false;
    }
    return localToWorld_;
}

Vector3 Transform::position() const {
    const Matrix4x4& m = localToWorldMatrix();
    return {m.m[3][0], m.m[3][1], m.m[3][2]};
}

Quaternion Transform::rotation() const {
    // Called only for its side effect of bringing `worldRotation_` up to date.
    localToWorldMatrix();
    return worldRotation_;
}

Vector3 Transform::lossyScale() const {
    // Multiplies axis by axis and ignores rotation: a parent scale of (2, 2, 2) and a local scale
    // of (1, 3, 1) give (2, 6, 2).
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::SetPosition(Vector3 value) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(value) : value);
}

void Transform::SetRotation(Quaternion value) {
    // World rotation is parent times local, so the local part is the parent's inverse times the
    // wanted rotation.
    SetLocalRotation(parent_ ? (Quaternion::Inverse(parent_->rotation()) * value).normalized() : value);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    return localToWorldMatrix().inverse().MultiplyPoint3x4(world);
}

Vector3 Transform::InverseTransformVector(Vector3 world) const {
    return localToWorldMatrix().inverse().MultiplyVector(world);
}

void Transform::Translate(Vector3 delta, Space space) {
    SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(Vector3 eulerDegrees, Space space) {
    const Quaternion turn = Quaternion::Euler(eulerDegrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the transform's own axes; the world case multiplies
        // on the left.
        SetLocalRotation((localRotation_ * turn).normalized());
    } else {
        SetRotation((turn * rotation()).normalized());
    }
}

void Transform::Rotate(Vector3 axis, float degrees, Space space) {
    // A local axis is first brought into world space, so both cases can apply the turn on the
    // left.
    const Quaternion turn = Quaternion::AngleAxis(degrees, space == Space::Self ? TransformDirection(axis) : axis);
    SetRotation((turn * rotation()).normalized());
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
    const Vector3 direction = worldTarget - position();
    // A target at this very position gives no direction, so the rotation stays as it is.
    if (direction == Vector3::zero()) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

// Leaves the transform in neither a child list nor the roots; SetParent must link it again
// straight away.
void Transform::DetachFromParent() {
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        parent_ = nullptr;
    } else if (gameObject() && gameObject()->scene()) {
        gameObject()->scene()->RemoveRoot(this);
    }
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        // A transform counts as its own child here, which is how SetParent refuses to parent one
        // to itself.
        if (t == ancestor) return true;
    }
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    // Read before detaching, since all three world values depend on the old parent.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    DetachFromParent();
    parent_ = newParent;
    if (newParent) {
        newParent->children_.push_back(this);
    } else if (gameObject() && gameObject()->scene()) {
        gameObject()->scene()->AddRoot(this);
    }
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3::one();
        // World scale 6 under a parent scale of 2 becomes local 3; under a parent scale of 0 it
        // stays 6 instead of dividing by zero.
        auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
        SetLocalScale({divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                       divide(worldScale.z, parentScale.z)});
    } else {
        worldDirty_ = false;
        MarkWorldDirty();
    }
    // Comes last, when the new parent link is already in place.
    if (gameObject()) gameObject()->RefreshActiveInHierarchy();
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        const auto roots = gameObject()->scene()->GetRootGameObjects();
        for (size_t i = 0; i < roots.size(); ++i) {
            if (roots[i] == gameObject()) return static_cast<int>(i);
        }
        return 0;
    }
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // The range is taken after this transform has left the list, so the index means its final
    // place: in A, B, C, moving A to 5 clamps to 2 and gives B, C, A.
    const size_t at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), this);
}

Transform* Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->gameObject()->name == head) {
            if (slash == std::string_view::npos) return child;
            // A failed search below one child goes on to the next of the same name: with two
            // children "arm", "arm/hand" is found even if only the second has a "hand".
            if (Transform* found = child->Find(path.substr(slash + 1))) return found;
        }
    }
    return nullptr;
}

}  // namespace platform
