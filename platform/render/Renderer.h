#pragma once

#include <vector>

#include "platform/math/Bounds.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace platform {
template <class T>
class TypeBinder;
}

namespace platform {

/// What every drawn component shares: an on/off switch and its material slots. `sharedMaterials`
/// may be shared with other objects; `material()` gives this object its own copy of the first
/// slot (made once, on first use) so changes to it touch nobody else.
class Renderer : public Component {
    CURVED_COMPONENT(Renderer, Component)

    static void Bind(TypeBinder<Renderer>& b);

    bool enabled = true;
    std::vector<MaterialPtr> sharedMaterials;

    MaterialPtr sharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials.front(); }
    void SetSharedMaterial(MaterialPtr value);
    /// This object's own material (a copy of the shared one, or a new white one).
    MaterialPtr material();
    /// Makes `value` this object's own material.
    void SetMaterial(MaterialPtr value);

    bool isVisible() const { return enabled && gameObject() && gameObject()->activeInHierarchy(); }
    /// World-space box the culling tests; empty renderers report a zero box at their position.
    virtual Bounds worldBounds() const;

protected:
    // Only the concrete renderers are made; a bare Renderer would draw nothing.
    Renderer() = default;

private:
    MaterialPtr ownMaterial_;
};

}  // namespace platform
