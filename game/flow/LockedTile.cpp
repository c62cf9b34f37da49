/*
 * Shakes a tile sideways when its lock is pressed. Refuse notes the rest position and starts a
 * countdown, Update turns the time left into an offset, and Place adds it to the rest position, so
 * offsets do not pile up. The tile returns to rest when the countdown ends or the component is
 * disabled.
 */
#include "game/flow/LockedTile.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeBinder.h"

using namespace platform;

void LockedTile::Bind(TypeBinder<LockedTile>& b) {
    b.Field("Tile", &LockedTile::Tile)
        .Field("ShakeSeconds", &LockedTile::ShakeSeconds, 0, 10)
        .Field("ShakeDistance", &LockedTile::ShakeDistance, 0, 1000)
        .Method("Refuse", &LockedTile::Refuse);
}

UIRect* LockedTile::TileRect() const {
    if (Tile) return Tile.get();
    Transform* parent = transform()->parent();
    return parent ? parent->gameObject()->GetComponent<UIRect>() : nullptr;
}

void LockedTile::Refuse() {
    UIRect* tile = TileRect();
    if (!tile) return;
    // A press during a shake restarts the countdown but keeps rest_, since the shifted position
    // would otherwise become the new rest.
    if (!shaking()) rest_ = tile->anchoredPosition;
    shakeLeft_ = ShakeSeconds;
}

void LockedTile::Update() {
    if (!shaking()) return;
    // Menus run on real time: a paused clock must not freeze the shake.
    shakeLeft_ = std::max(0.0f, shakeLeft_ - Time::unscaledDeltaTime());
    // Goes from 0 to 1 over the shake. At 1/12 the sine peaks, so a ShakeDistance of 14 gives 14 *
    // 11/12, about 12.8.
    const float done = 1.0f - shakeLeft_ / ShakeSeconds;
    // Three swings that die away.
    Place(shaking() ? ShakeDistance * (1.0f - done) * std::sin(done * 6.0f * 3.14159265f) : 0.0f);
}

void LockedTile::OnDisable() {
    if (shaking()) Place(0.0f);
    shakeLeft_ = 0.0f;
}

void LockedTile::Place(float offset) {
    offset_ = offset;
    if (UIRect* tile = TileRect()) tile->anchoredPosition = rest_ + Vector2{offset, 0.0f};
}
