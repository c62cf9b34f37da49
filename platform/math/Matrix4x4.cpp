/*
 * Builds, combines, applies and inverts 4×4 transforms for column vectors, so in a product the
 * right-hand matrix acts first. A default-constructed matrix is the identity, and several
 * functions rely on that by filling in only the entries that differ. Points are carried with w = 1
 * and directions with w = 0, which decides whether the translation in the last column takes part.
 */
#include "platform/math/Matrix4x4.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace platform {

// The first three columns are the rotated axes stretched by the scale, and the last is the
// position, so a point is scaled, then rotated, then moved.
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    const Vector3 xAxis = rotation * Vector3::right() * scale.x;
    const Vector3 yAxis = rotation * Vector3::up() * scale.y;
    const Vector3 zAxis = rotation * Vector3::forward() * scale.z;
    Matrix4x4 r;
    r.m[0] = {xAxis.x, xAxis.y, xAxis.z, 0};
    r.m[1] = {yAxis.x, yAxis.y, yAxis.z, 0};
    r.m[2] = {zAxis.x, zAxis.y, zAxis.z, 0};
    r.m[3] = {position.x, position.y, position.z, 1};
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovYDegrees, float aspect, float zNear, float zFar) {
    const float f = 1.0f / std::tan(fovYDegrees * Mathf::Deg2Rad * 0.5f);
    Matrix4x4 r;
    // Clears the identity's diagonal, because entry (3, 3) must be 0 here: w has to become -z
    // alone for the divide.
    r.m = {};
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    // Maps depth so that z = -zNear lands on -1 and z = -zFar on 1 after the divide. With near 1
    // and far 3 these entries are -2 and -3: z = -1 gives -1 / 1, and z = -3 gives 3 / 3.
    r(2, 2) = (zFar + zNear) / (zNear - zFar);
    r(2, 3) = 2.0f * zFar * zNear / (zNear - zFar);
    r(3, 2) = -1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Orthographic(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 r;
    // Each axis is scaled and shifted onto -1 to 1; left 0 and right 10 give x · 0.2 - 1. The
    // bottom row stays that of the identity, so w remains 1.
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(2, 2) = -2.0f / (zFar - zNear);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += (*this)(row, k) * o(k, column);
            r(row, column) = sum;
        }
    }
    return r;
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
    const float in[4] = {v.x, v.y, v.z, v.w};
    float out[4];
    for (int row = 0; row < 4; ++row) {
        out[row] = (*this)(row, 0) * in[0] + (*this)(row, 1) * in[1] + (*this)(row, 2) * in[2] + (*this)(row, 3) * in[3];
    }
    return {out[0], out[1], out[2], out[3]};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    const Vector4 r = *this * Vector4(p, 1.0f);
    // A w of 0 has no finite point to divide to, so the undivided coordinates are returned.
    return r.w != 0.0f ? Vector3{r.x / r.w, r.y / r.w, r.z / r.w} : r.xyz();
}

// Drops w without dividing, which is right only while the bottom row is 0, 0, 0, 1.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const { return (*this * Vector4(p, 1.0f)).xyz(); }

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const { return (*this * Vector4(v, 0.0f)).xyz(); }

Bounds Matrix4x4::MultiplyBounds(const Bounds& box) const {
    const Vector3 lo = box.min();
    const Vector3 hi = box.max();
    // Starting from a real corner avoids an artificial first value, and the loop can begin at
    // corner 1.
    Vector3 outMin = MultiplyPoint3x4(lo);
    Vector3 outMax = outMin;
    for (int corner = 1; corner < 8; ++corner) {
        // The bits of the counter pick high or low for x, y and z: corner 5 is binary 101, so it
        // takes hi.x, lo.y, hi.z. All eight are needed because a rotation can make any of them the
        // extreme one.
        const Vector3 w = MultiplyPoint3x4({corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z});
        outMin = Vector3::Min(outMin, w);
        outMax = Vector3::Max(outMax, w);
    }
    Bounds out;
    out.SetMinMax(outMin, outMax);
    return out;
}

Matrix4x4 Matrix4x4::inverse() const {
    // Cofactor expansion; the engine inverts only a handful of matrices per frame.
    const float* a = data();
    float inv[16];
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] + a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] + a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] - a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // The matrix's first column times the first row of the cofactor result gives the determinant
    // without further minors.
    const float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Matrix4x4 r;
    // A matrix with determinant exactly 0 has no inverse; the caller gets the identity, not an
    // error.
    if (det == 0.0f) return r;
    const float scale = 1.0f / det;
    float* out = &r.m[0][0];
    // For a uniform scale of 2 the determinant is 8 and inv[0] is 4, giving 0.5.
    for (int i = 0; i < 16; ++i) out[i] = inv[i] * scale;
    return r;
}

}  // namespace platform
