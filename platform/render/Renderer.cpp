/*
 * Manages the first material slot, which holds either a shared material or this object's own.
 * `ownMaterial_` remembers which one is private, and material() makes a copy only when the slot
 * holds something else.
 */
#include "platform/render/Renderer.h"

#include "platform/scene/TypeBinder.h"

namespace platform {

void Renderer::Bind(TypeBinder<Renderer>& b) {
    b.Field("enabled", &Renderer::enabled).Field("materials", &Renderer::sharedMaterials);
}

void Renderer::SetSharedMaterial(MaterialPtr value) {
    if (sharedMaterials.empty()) {
        sharedMaterials.push_back(std::move(value));
    } else {
        sharedMaterials.front() = std::move(value);
    }
    // Gives up the private claim, so the next material() call copies the new value instead of
    // editing it.
    ownMaterial_ = nullptr;
}

MaterialPtr Renderer::material() {
    const MaterialPtr current = sharedMaterial();
    // The slots are public and can be replaced directly, so the remembered copy is compared with
    // what the slot holds now.
    if (!ownMaterial_ || ownMaterial_ != current) {
        SetMaterial(current ? std::make_shared<Material>(*current) : std::make_shared<Material>());
    }
    return ownMaterial_;
}

void Renderer::SetMaterial(MaterialPtr value) {
    // This order matters: SetSharedMaterial clears `ownMaterial_`, which is set only afterwards.
    SetSharedMaterial(value);
    ownMaterial_ = std::move(value);
}

// A box of zero size at the object's position, for renderers that do not override it.
Bounds Renderer::worldBounds() const { return Bounds(transform()->position(), Vector3::zero()); }

}  // namespace platform
