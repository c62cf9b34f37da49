#pragma once

#include <vector>

#include "platform/render/SpriteGeometry.h"

namespace platform {

/// How a strip of points is drawn: width and colour blend from the first point to the last.
struct RibbonStyle {
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    bool loop = false;
};

/// A flat band through `points`, turned about each segment to face `cameraPosition`; one quad per
/// segment. Zero-length segments and segments seen end-on are skipped.
void AppendLineRibbon(const std::vector<Vector3>& points, const RibbonStyle& style, Vector3 cameraPosition,
                      SpriteGeometry& out);

}  // namespace platform
