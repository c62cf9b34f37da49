#pragma once

namespace platform {

template <class T>
struct RecordBinder;

/// A spring-damper: `spring` in N/m, `damper` in N·s/m, rest point `targetPosition` as a fraction
/// of the travel (0 fully extended, 1 fully compressed).
struct JointSpring {
    float spring = 35000.0f;
    float damper = 4500.0f;
    float targetPosition = 0.5f;

    static void Bind(RecordBinder<JointSpring>& b);
};

}  // namespace platform
