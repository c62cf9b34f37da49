/*
 * Moves an axis value one frame toward its raw direction, or back toward zero when there is none.
 */
#include "platform/input/InputAxis.h"

#include "platform/math/Mathf.h"

namespace platform {

float InputAxis::Step(float value, float raw, float deltaTime) const {
    // With the defaults, 0.5 against raw -1 over 0.1 s drops to 0 and then reaches -0.3.
    if (snap && raw * value < 0.0f) value = 0.0f;
    if (raw != 0.0f) return Mathf::MoveTowards(value, raw, sensitivity * deltaTime);
    return Mathf::MoveTowards(value, 0.0f, gravity * deltaTime);
}

}  // namespace platform
