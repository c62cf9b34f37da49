#pragma once

#include <string>
#include <vector>

#include "platform/input/KeyCode.h"

namespace platform {

/// A named axis driven by keys, smoothed like a game controller's stick: it rises toward the
/// pressed direction at `sensitivity` per second, falls back at `gravity` per second, and with
/// `snap` jumps to 0 first when the opposite direction is pressed.
struct InputAxis {
    std::string name;
    std::vector<KeyCode> positiveKeys;
    std::vector<KeyCode> negativeKeys;
    float gravity = 3.0f;
    float sensitivity = 3.0f;
    bool snap = true;

    /// The next smoothed value after `deltaTime` seconds with the keys' raw direction `raw` (-1, 0, 1).
    float Step(float value, float raw, float deltaTime) const;
};

}  // namespace platform
