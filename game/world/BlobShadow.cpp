/*
 * Lays a dark, fading quad on the ground beneath the parent object. Awake gives the object the
 * quad and a material of its own, and must run before LateUpdate, which writes the fade into that
 * material and then moves, turns and scales the quad to fit the ground hit. The quad is shared by
 * all shadows, so whatever differs between them lives in the material and the transform.
 */
#include "game/world/BlobShadow.h"

#include <algorithm>

#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/GeneratedTextures.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeBinder.h"

using namespace platform;

namespace {

/// A unit quad in the x/z plane facing up, uv over its whole face.
MeshPtr ShadowQuad() {
    // Built once, on the first call. Its sides are 1 long, so the scale set in LateUpdate is
    // directly the shadow's size.
    static const MeshPtr quad = [] {
        auto mesh = std::make_shared<Mesh>("blob shadow");
        mesh->SetVertices({{-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}});
        mesh->SetNormals({Vector3::up(), Vector3::up(), Vector3::up(), Vector3::up()});
        mesh->SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        // This winding makes the cross product of the edges point up, in agreement with the
        // normals.
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        mesh->RecalculateBounds();
        mesh->dontSave = true;
        return mesh;
    }();
    return quad;
}

// Starting above the parent's origin lets the ray still meet ground that is level with it or
// slightly higher.
constexpr float kRayStart = 1.0f;
// Raises the quad off the surface along its normal, so the two do not lie in the same plane and
// flicker.
constexpr float kLift = 0.04f;

}  // namespace

void BlobShadow::Bind(TypeBinder<BlobShadow>& b) {
    b.Field("Size", &BlobShadow::Size).Field("Opacity", &BlobShadow::Opacity, 0, 1).Field("FadeHeight", &BlobShadow::FadeHeight, 0.01, 100);
}

void BlobShadow::Awake() {
    material_ = std::make_shared<Material>("blob shadow");
    material_->mode = Material::Mode::VertexColorTransparent;
    material_->mainTexture = GeneratedTextures::BlobShadow();
    material_->color = {0, 0, 0, Opacity};
    auto* filter = gameObject()->GetComponent<MeshFilter>();
    if (!filter) filter = gameObject()->AddComponent<MeshFilter>();
    filter->sharedMesh = ShadowQuad();
    auto* renderer = gameObject()->GetComponent<MeshRenderer>();
    if (!renderer) renderer = gameObject()->AddComponent<MeshRenderer>();
    renderer->sharedMaterials = {material_};
}

void BlobShadow::LateUpdate() {
    Transform* parent = transform()->parent();
    if (!parent) return;
    const Rigidbody* own = parent->gameObject()->GetComponentInParent<Rigidbody>();
    RaycastHit hit;
    // The car's own colliders are not ground: the ray passes through them.
    const bool found = Physics::RaycastPast(own, parent->position() + Vector3::up() * kRayStart, Vector3::down(), hit,
                                            kRayStart + FadeHeight + 2.0f);
    // Ground above the parent's origin counts as height 0, and no ground as fully faded. The ray
    // reaches 2 m beyond FadeHeight, so the shadow is already invisible before the ground is lost.
    const float height = found ? std::max(0.0f, parent->position().y - hit.point.y) : FadeHeight;
    // With Opacity 0.55 and FadeHeight 5, a height of 2 gives 0.55 * 0.6 = 0.33.
    material_->color.a = Opacity * std::clamp(1.0f - height / std::max(FadeHeight, 0.01f), 0.0f, 1.0f);
    if (!found) return;
    const Vector3 forward = parent->forward();
    // Removes the part of the heading that points along the ground's normal, so the shadow lies
    // flat on slopes. A parent pointing straight along the normal leaves almost nothing, and the
    // next step then uses the world's forward.
    const Vector3 flatForward = (forward - hit.normal * Vector3::Dot(forward, hit.normal)).normalized();
    transform()->SetPositionAndRotation(hit.point + hit.normal * kLift,
                                        Quaternion::LookRotation(flatForward.sqrMagnitude() > 0.5f ? flatForward : Vector3::forward(), hit.normal));
    transform()->SetLocalScale({Size.x, 1.0f, Size.y});
}
