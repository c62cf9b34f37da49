#pragma once

#include "platform/ui/Graphic.h"

namespace platform {

/// A horizontal bar filled from the left in proportion to `value` between `minValue` and `maxValue`.
class Slider final : public Graphic {
    CURVED_COMPONENT(Slider, Graphic)
    static void Bind(TypeBinder<Slider>& b);

    float minValue = 0.0f;
    float maxValue = 1.0f;
    float value = 0.0f;
    Color backgroundColor{0.2f, 0.2f, 0.2f, 1.0f};

    /// `value` placed in [0, 1] along the range, clamped (0 for an empty range).
    float normalizedValue() const;
    void Draw(ImDrawList& list) const override;
};

}  // namespace platform
