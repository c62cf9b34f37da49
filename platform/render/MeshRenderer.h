#pragma once

#include "platform/render/Renderer.h"

namespace platform {

/// Draws the mesh in its object's MeshFilter with its materials (one per sub-mesh slot; the
/// meshes here have one, so the first material is used).
class MeshRenderer final : public Renderer {
    CURVED_COMPONENT(MeshRenderer, Renderer)

    Bounds worldBounds() const override;
};

}  // namespace platform
