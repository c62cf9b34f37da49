/*
 * Eases a value towards a target with a spring step whose only memory is the caller's velocity, so
 * the same variable must be passed back on each call.
 */
#include "platform/math/Mathf.h"

namespace platform::Mathf {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // Keeps the division below finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    float change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    // Limits speed by pulling the target closer: from 0 to 100 with maxSpeed 10 and smoothTime 1,
    // the step aims at 10.
    if (change < -maxChange || change > maxChange) {
        change = Clamp(change, -maxChange, maxChange);
        target = current - change;
    }
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * k;
    float output = target + (change + temp) * k;
    // A step that would pass the real target lands on it and stops, so the spring does not
    // oscillate.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        velocity = 0.0f;
    }
    return output;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // From 350 to 10 the difference is +20, so the spring aims at 370; the result can therefore
    // leave [0, 360).
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime, maxSpeed);
}

}  // namespace platform::Mathf
