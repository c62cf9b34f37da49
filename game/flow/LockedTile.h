#pragma once

#include "platform/math/Vector2.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/UIRect.h"

namespace platform {
template <class T>
class TypeBinder;
}

/// The lock over a level tile: it takes the tile's taps (its own button calls `Refuse`), so a
/// locked level never loads, and answers with a short sideways shake of the tile.
class LockedTile : public platform::Behaviour {
    CURVED_COMPONENT(LockedTile, platform::Behaviour)
    static void Bind(platform::TypeBinder<LockedTile>& b);

    /// The tile that shakes (the lock's parent when unset).
    platform::Ref<platform::UIRect> Tile;
    float ShakeSeconds = 0.35f;
    /// Largest sideways offset, reference pixels.
    float ShakeDistance = 14.0f;

    void Refuse();
    void Update() override;
    void OnDisable() override;

    bool shaking() const { return shakeLeft_ > 0.0f; }
    /// The tile's sideways offset from its place this frame.
    float offset() const { return offset_; }

private:
    platform::UIRect* TileRect() const;
    void Place(float offset);

    float shakeLeft_ = 0.0f;
    float offset_ = 0.0f;
    platform::Vector2 rest_;
};
