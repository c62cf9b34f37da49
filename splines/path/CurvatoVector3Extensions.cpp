/*
 * Evaluates cubic Bezier points and multiplies vectors component by component.
 */
#include "splines/path/CurvatoVector3Extensions.h"

using namespace platform;

Vector3 CurvatoVector3Extensions::Bezier(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    if (t < 0.0f) t = 0.0f;
    if (t > 1.0f) t = 1.0f;
    // The four weights sum to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
    const float u = 1.0f - t;
    // Summed in this order: callers compare samples exactly.
    return p0 * (u * u * u) + p1 * (3.0f * t * u * u) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

Vector3 CurvatoVector3Extensions::Mul(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
