#pragma once
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
};

// A 4x4 matrix stored column by column, as OpenGL takes it: element (row r, column c) is m[c * 4 + r].
struct Matrix4x4 {
    std::array<float, 16> m{};

    static Matrix4x4 identity() {
        Matrix4x4 r;
        r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
        return r;
    }
    float& at(int row, int col) { return m[static_cast<size_t>(col * 4 + row)]; }
    float at(int row, int col) const { return m[static_cast<size_t>(col * 4 + row)]; }

    // Translation * rotation * scale.
    static Matrix4x4 TRS(const Vector3& t, const Quaternion& q, const Vector3& s) {
        Vector3 rx = q * Vector3(s.x, 0, 0), ry = q * Vector3(0, s.y, 0), rz = q * Vector3(0, 0, s.z);
        Matrix4x4 r;
        r.m = {rx.x, rx.y, rx.z, 0, ry.x, ry.y, ry.z, 0, rz.x, rz.y, rz.z, 0, t.x, t.y, t.z, 1};
        return r;
    }
    // OpenGL clip space from an eye space that looks down -z; fovY in degrees.
    static Matrix4x4 perspective(float fovYDeg, float aspect, float zNear, float zFar) {
        float f = 1.0f / std::tan(fovYDeg * Mathf::Deg2Rad * 0.5f);
        Matrix4x4 r;
        r.at(0, 0) = f / aspect;
        r.at(1, 1) = f;
        r.at(2, 2) = (zFar + zNear) / (zNear - zFar);
        r.at(2, 3) = 2.0f * zFar * zNear / (zNear - zFar);
        r.at(3, 2) = -1.0f;
        return r;
    }
    static Matrix4x4 ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
        Matrix4x4 r = identity();
        r.at(0, 0) = 2.0f / (right - left);
        r.at(1, 1) = 2.0f / (top - bottom);
        r.at(2, 2) = -2.0f / (zFar - zNear);
        r.at(0, 3) = -(right + left) / (right - left);
        r.at(1, 3) = -(top + bottom) / (top - bottom);
        r.at(2, 3) = -(zFar + zNear) / (zFar - zNear);
        return r;
    }

    Matrix4x4 operator*(const Matrix4x4& o) const {
        Matrix4x4 r;
        for (int c = 0; c < 4; ++c)
            for (int row = 0; row < 4; ++row) {
                float s = 0;
                for (int k = 0; k < 4; ++k) s += at(row, k) * o.at(k, c);
                r.at(row, c) = s;
            }
        return r;
    }
    Vector4 operator*(const Vector4& v) const {
        return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z + at(0, 3) * v.w,
                at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z + at(1, 3) * v.w,
                at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z + at(2, 3) * v.w,
                at(3, 0) * v.x + at(3, 1) * v.y + at(3, 2) * v.z + at(3, 3) * v.w};
    }
    // Affine point and direction transforms (no projection).
    Vector3 MultiplyPoint3x4(const Vector3& p) const {
        return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
                at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
                at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
    }
    Vector3 MultiplyVector(const Vector3& v) const {
        return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z, at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
                at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
    }

    // Upper 3x3 of the inverse transpose, column by column: turns object normals into world normals
    // under non-uniform scale. A degenerate matrix (a zero scale) yields zeros.
    std::array<float, 9> normalMatrix() const {
        float a = at(0, 0), b = at(0, 1), c = at(0, 2);
        float d = at(1, 0), e = at(1, 1), f = at(1, 2);
        float g = at(2, 0), h = at(2, 1), i = at(2, 2);
        float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
        float det = a * A + b * B + c * C;
        if (std::fabs(det) < 1e-20f) return {};
        float s = 1.0f / det;
        // Inverse transpose = cofactor matrix / det.
        std::array<float, 9> n{};
        auto set = [&](int row, int col, float v) { n[static_cast<size_t>(col * 3 + row)] = v * s; };
        set(0, 0, A), set(0, 1, B), set(0, 2, C);
        set(1, 0, -(b * i - c * h)), set(1, 1, a * i - c * g), set(1, 2, -(a * h - b * g));
        set(2, 0, b * f - c * e), set(2, 1, -(a * f - c * d)), set(2, 2, a * e - b * d);
        return n;
    }
    // Largest stretch of the upper 3x3 along an axis: bounds radii scale by it.
    float maxAxisScale() const {
        auto len = [&](int c) { return std::sqrt(at(0, c) * at(0, c) + at(1, c) * at(1, c) + at(2, c) * at(2, c)); };
        return std::max({len(0), len(1), len(2)});
    }
};

} // namespace engine
