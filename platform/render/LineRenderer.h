#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Renderer.h"

namespace platform {

/// A strip through `positions`, drawn as a camera-facing ribbon whose width and colour blend
/// from start to end along the strip.
class LineRenderer final : public Renderer {
    CURVED_COMPONENT(LineRenderer, Renderer)

    static void Bind(TypeBinder<LineRenderer>& b);

    std::vector<Vector3> positions;
    /// Positions are world points (true) or points in the object's local space (false).
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();

    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int count) { positions.resize(count > 0 ? static_cast<size_t>(count) : 0); }
    void SetPosition(int index, Vector3 position) { positions.at(static_cast<size_t>(index)) = position; }
    Vector3 GetPosition(int index) const { return positions.at(static_cast<size_t>(index)); }
    void SetPositions(std::vector<Vector3> values) { positions = std::move(values); }
    void SetWidth(float start, float end) {
        startWidth = start;
        endWidth = end;
    }
    void SetColors(Color start, Color end) {
        startColor = start;
        endColor = end;
    }

    /// The positions in world space.
    std::vector<Vector3> WorldPositions() const;
    Bounds worldBounds() const override;
};

}  // namespace platform
