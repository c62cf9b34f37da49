#pragma once

#include "platform/math/Vector2.h"
#include "platform/render/Material.h"
#include "platform/scene/Behaviour.h"

namespace platform {
template <class T>
class TypeBinder;
class Rigidbody;
}  // namespace platform

/// A soft round shadow on the ground under its parent (a car): each frame it is laid where a ray
/// straight down from the parent meets the ground, turned with the parent's heading and fading as
/// the parent rises, so a car never seems to float. It builds its own quad and material.
class BlobShadow : public platform::Behaviour {
    CURVED_COMPONENT(BlobShadow, platform::Behaviour)
    static void Bind(platform::TypeBinder<BlobShadow>& b);

    /// Width (across the parent) and length (along it), metres.
    platform::Vector2 Size{2.2f, 4.4f};
    float Opacity = 0.55f;
    /// Height above the ground at which the shadow has faded away.
    float FadeHeight = 5.0f;

    void Awake() override;
    void LateUpdate() override;

    /// Opacity in the last frame: 0 when no ground was found.
    float shownOpacity() const { return material_ ? material_->color.a : 0.0f; }

private:
    platform::MaterialPtr material_;
};
