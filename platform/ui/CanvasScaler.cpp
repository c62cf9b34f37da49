/*
 * Turns the screen's size into one scale for x and y on the object's transform, leaving z at 1.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>

#include "platform/scene/Transform.h"
#include "platform/scene/TypeBinder.h"

namespace platform {

void CanvasScaler::Bind(TypeBinder<CanvasScaler>& b) { b.Field("referenceShortSide", &CanvasScaler::referenceShortSide, 1, 100000.0); }

float CanvasScaler::ScaleFor(float screenWidth, float screenHeight) const {
    const float shortSide = std::min(screenWidth, screenHeight);
    if (referenceShortSide <= 0.0f || shortSide <= 0.0f) return 1.0f;
    // With the default 720, screens of 1920×1080 and 1080×1920 both give 1080 / 720 = 1.5.
    return shortSide / referenceShortSide;
}

void CanvasScaler::Apply(float screenWidth, float screenHeight) {
    const float scale = ScaleFor(screenWidth, screenHeight);
    transform()->SetLocalScale({scale, scale, 1.0f});
}

}  // namespace platform
