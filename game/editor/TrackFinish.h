#pragma once

namespace platform {
class Scene;
}

/// Whether the player's vehicle has crossed the level kit's finish line in this scene: the
/// finish turns its own box off when the vehicle touches it, so it can fire only once.
bool FinishCrossed(const platform::Scene& scene);
