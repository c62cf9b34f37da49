#pragma once

#include <functional>

#include "platform/ads/HouseAdPromotion.h"
#include "platform/math/Vector2.h"

struct ImDrawList;
struct ImFont;

namespace platform {

class HouseAdCanvas;

/// The full-screen card of a house ad: where its parts sit on a screen of a given size, which
/// part a point lands on, when it can be closed, and its frame (sky, badge, title, tagline, the
/// picture's frame, call to action, close button). The picture inside the frame is the game's:
/// it hands the card a picture drawer. Rectangles are in pixels from the top left (the overlay's
/// coordinates).
class HouseAdCard {
public:
    /// Seconds after opening before the card can be closed.
    static constexpr float kCloseDelaySeconds = 2.0f;

    struct Box {
        Vector2 min;
        Vector2 max;
        bool Contains(Vector2 topDownPoint) const;
        Vector2 centre() const { return (min + max) * 0.5f; }
    };
    struct Layout {
        float scale = 1.0f;  // 1 on a 720-pixel short side
        Box badge;
        Box close;
        Vector2 titleCentre;
        Vector2 taglineCentre;
        Box picture;
        Box callToAction;
    };
    enum class Part { None, Close, Creative };

    /// Draws a promotion's picture into the frame `picture` (the canvas clips to it) at `scale`.
    using PictureDrawer =
        std::function<void(HouseAdCanvas& canvas, const HouseAdPromotion& promotion, const Box& picture, float scale)>;
    /// The drawer of every card's picture; without one the frame stays empty.
    static void SetPictureDrawer(PictureDrawer drawer);

    HouseAdCard(const HouseAdPromotion& promotion, float screenWidth, float screenHeight);

    const HouseAdPromotion& promotion() const { return promotion_; }
    const Layout& layout() const { return layout_; }
    void Resize(float screenWidth, float screenHeight);

    /// Time since the card opened, in real seconds.
    void Advance(float seconds) { age_ += seconds; }
    float age() const { return age_; }
    bool canClose() const { return age_ >= kCloseDelaySeconds; }

    /// What a press at this screen point (pixels from the bottom left) lands on: the close
    /// button once it is shown (its corner is nothing before), else the creative.
    Part HitTest(Vector2 bottomUpPoint) const;

    void Draw(ImDrawList& list, ImFont* font) const;
    /// The colour of the call to action's label on a button of this colour.
    static Color CallToActionInk(Color accent);

private:
    void DrawPicture(ImDrawList& list) const;
    void DrawClose(ImDrawList& list, ImFont* font) const;

    HouseAdPromotion promotion_;
    float width_ = 0.0f;
    float height_ = 0.0f;
    Layout layout_;
    float age_ = 0.0f;
};

}  // namespace platform
