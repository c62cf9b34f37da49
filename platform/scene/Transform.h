/*
 * Declares the node that places an object in the scene tree. The local values are the stored
 * truth; world position, rotation and matrix come from mutable caches that are refilled when
 * worldDirty_ is set, so even const reads can write. World setters resolve to local ones through
 * the parent. Parent and child links are plain pointers that own nothing: Scene holds the objects.
 */
#pragma once

#include <string_view>
#include <vector>

#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace platform {

// Self reads the argument along the transform's own axes, World along the scene's.
enum class Space { World, Self };

/// Position, rotation and scale relative to a parent, with ordered children. World values are
/// cached and recomputed only after a change up the chain.
class Transform final : public Component {
    CURVED_COMPONENT(Transform, Component)

    Transform() = default;
    ~Transform() override;

    Vector3 localPosition() const { return localPosition_; }
    Quaternion localRotation() const { return localRotation_; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalPosition(Vector3 value);
    void SetLocalRotation(Quaternion value);
    void SetLocalScale(Vector3 value);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 lossyScale() const;
    void SetPosition(Vector3 value);
    void SetRotation(Quaternion value);
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }

    // Uses the rotation only, so scale does not change its length.
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    const Matrix4x4& localToWorldMatrix() const;
    // Inverted on each call, not cached; keep the result when converting many points.
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 TransformPoint(Vector3 local) const { return localToWorldMatrix().MultiplyPoint3x4(local); }
    // A direction gets the rotation only, so it ignores position and keeps its length under scale.
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 TransformVector(Vector3 local) const { return localToWorldMatrix().MultiplyVector(local); }
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(rotation()) * world; }
    Vector3 InverseTransformVector(Vector3 world) const;

    void Translate(Vector3 delta, Space space = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space space = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space space = Space::Self);
    void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::up());

    Transform* parent() const { return parent_; }
    Transform* root() const;
    /// Re-parents; with `worldPositionStays` the world pose is kept, else the local one.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    // at() throws std::out_of_range; a negative index becomes a huge size_t and fails the same
    // way.
    Transform* GetChild(int index) const { return children_.at(static_cast<size_t>(index)); }
    // The live list: SetParent and SetSiblingIndex change it, so copy it before re-parenting
    // inside a loop.
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    /// Direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;

private:
    friend class GameObject;
    // Must follow each change to a local value or to parent_, or stale world values are returned.
    void MarkWorldDirty();
    void DetachFromParent();

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Matrix4x4 localToWorld_;
    mutable Quaternion worldRotation_;
    // While set, the two caches above are stale, and so are those of all descendants.
    mutable bool worldDirty_ = true;
};

}  // namespace platform
