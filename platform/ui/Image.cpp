/*
 * Draws a UI image as a flat shape chosen by its sprite name: the rectangle's four screen corners
 * and the image's colour go to one OverlayDrawing routine.
 */
#include "platform/ui/Image.h"

#include "platform/scene/TypeBinder.h"
#include "platform/ui/OverlayDrawing.h"
#include "platform/ui/UIRect.h"

namespace platform {

void Image::Bind(TypeBinder<Image>& b) { b.Field("sprite", &Image::sprite); }

void Image::Draw(ImDrawList& list) const {
    const auto corners = rect()->ScreenCorners();
    if (sprite == "circle") {
        OverlayDrawing::FillDisc(list, corners, color);
    } else if (sprite == "steering_wheel") {
        OverlayDrawing::SteeringWheelShape(list, corners, color);
    } else if (sprite == "rounded") {
        OverlayDrawing::FillRounded(list, corners, color);
    } else if (sprite == "triangle") {
        OverlayDrawing::FillTriangle(list, corners, color);
    } else if (sprite == "star") {
        OverlayDrawing::FillStar(list, corners, color);
    } else if (sprite == "tachometer") {
        OverlayDrawing::TachometerDial(list, corners, color);
    } else {
        // An empty or unknown name ends up here without an error, and names are compared exactly:
        // "Circle" draws a quad, not a disc.
        OverlayDrawing::FillQuad(list, corners, color);
    }
}

}  // namespace platform
