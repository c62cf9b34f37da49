#pragma once

#include "platform/ads/HouseAdCard.h"

namespace platform {
class HouseAdCanvas;
}

/// The pictures of the game's house ads, drawn into the card's picture frame `box` (pixels from
/// the top left, `scale` 1 on a 720-pixel short side): a car promotion shows the car in its paint
/// and stripe driving a country road, a level promotion a winding road with coins up to the finish
/// arch, over land of the promotion's main colour.
void DrawHouseAdPicture(platform::HouseAdCanvas& canvas, const platform::HouseAdPromotion& promotion,
                        const platform::HouseAdCard::Box& box, float scale);
