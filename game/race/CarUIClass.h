#pragma once

#include "platform/scene/FieldCodec.h"
#include "platform/scene/Object.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

/// The driving HUD's widgets, set in the scene: the tachometer needle (turned), the shift-boost
/// bar (scaled across), the speed label and the gear label (text and colour).
struct CarUIClass {
    platform::Ref<platform::Image> tachometerNeedle;
    platform::Ref<platform::Image> barShiftGUI;
    platform::Ref<platform::Text> speedText;
    platform::Ref<platform::Text> GearText;

    static void Bind(platform::RecordBinder<CarUIClass>& b);
};
