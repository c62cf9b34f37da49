#include "platform/ui/Slider.h"

#include "platform/math/Mathf.h"
#include "platform/scene/TypeBinder.h"
#include "platform/ui/OverlayDrawing.h"
#include "platform/ui/UIRect.h"

namespace platform {

void Slider::Bind(TypeBinder<Slider>& b) {
    b.Field("minValue", &Slider::minValue, -1000000.0, 1000000.0).Field("maxValue", &Slider::maxValue, -1000000.0, 1000000.0).Field("value", &Slider::value, -1000000.0, 1000000.0).Field("backgroundColor", &Slider::backgroundColor);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    return Mathf::Clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::Draw(ImDrawList& list) const {
    const auto corners = rect()->ScreenCorners();
    OverlayDrawing::FillQuad(list, corners, backgroundColor);
    // Corners run bottom left, bottom right, top right, top left: the fill ends part way along the bottom and top edges.
    const float t = normalizedValue();
    const Vector2 bottomEnd = corners[0] + (corners[1] - corners[0]) * t;
    const Vector2 topEnd = corners[3] + (corners[2] - corners[3]) * t;
    OverlayDrawing::FillQuad(list, {corners[0], bottomEnd, topEnd, corners[3]}, color);
}

}  // namespace platform
