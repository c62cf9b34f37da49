#pragma once

#include <array>

#include "platform/math/Bounds.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector4.h"

namespace platform {

/// Column-major 4×4 matrix (m[column][row]), the layout OpenGL expects.
struct Matrix4x4 {
    // Each inner list is a column, not a row. A default-constructed matrix is the identity, which
    // the builders depend on.
    std::array<std::array<float, 4>, 4> m{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

    static Matrix4x4 identity() { return {}; }
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Perspective(float fovYDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 Orthographic(float left, float right, float bottom, float top, float zNear, float zFar);

    // Swaps the indices: (0, 3), the x translation, is m[3][0].
    float operator()(int row, int column) const { return m[column][row]; }
    float& operator()(int row, int column) { return m[column][row]; }

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(Vector4 v) const;
    Vector3 MultiplyPoint(Vector3 p) const;      // with perspective divide
    Vector3 MultiplyPoint3x4(Vector3 p) const;   // affine only
    Vector3 MultiplyVector(Vector3 v) const;     // ignores translation
    /// The box around the eight corners of `box` carried through this (affine) matrix: loose but safe.
    Bounds MultiplyBounds(const Bounds& box) const;
    Matrix4x4 inverse() const;
    const float* data() const { return &m[0][0]; }
};

}  // namespace platform
