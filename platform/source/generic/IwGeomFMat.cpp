#include "IwGeomFMat.h"

#include <math.h>

namespace {

constexpr float kFixedToFloat = 1.0f / IW_GEOM_ONE;

float interpolate(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

CIwFMat CIwFMat::g_Identity;

CIwFMat::CIwFMat(const CIwMat& fixed) {
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            m[row][column] = float(fixed.m[row][column]) * kFixedToFloat;
        }
    }
    t = CIwFVec3(float(fixed.t.x) * kFixedToFloat, float(fixed.t.y) * kFixedToFloat,
                 float(fixed.t.z) * kFixedToFloat);
}

void CIwFMat::SetZero() {
    for (auto& row : m) {
        for (float& value : row) {
            value = 0.0f;
        }
    }
    t = CIwFVec3();
}

void CIwFMat::Transpose() {
    for (int row = 0; row < 3; ++row) {
        for (int column = row + 1; column < 3; ++column) {
            float value = m[row][column];
            m[row][column] = m[column][row];
            m[column][row] = value;
        }
    }
}

void CIwFMat::InterpRot(const CIwFMat& a, const CIwFMat& b, float t_) {
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            m[row][column] = t_ <= 0.0f   ? a.m[row][column]
                             : t_ >= 1.0f ? b.m[row][column]
                                          : interpolate(a.m[row][column], b.m[row][column], t_);
        }
    }
}

void CIwFMat::InterpTrans(const CIwFMat& a, const CIwFMat& b, float t_) {
    if (t_ <= 0.0f) {
        t = a.t;
    } else if (t_ >= 1.0f) {
        t = b.t;
    } else {
        t = CIwFVec3(interpolate(a.t.x, b.t.x, t_), interpolate(a.t.y, b.t.y, t_), interpolate(a.t.z, b.t.z, t_));
    }
}

void CIwFMat::SetAxisAngle(const CIwFVec3& axis, float angle) {
    const float x = axis.x;
    const float y = axis.y;
    const float z = axis.z;
    const float s = sinf(angle);
    const float c = cosf(angle);
    const float k = 1.0f - c;
    m[0][0] = c + x * x * k;
    m[0][1] = x * y * k + z * s;
    m[0][2] = x * z * k - y * s;
    m[1][0] = x * y * k - z * s;
    m[1][1] = c + y * y * k;
    m[1][2] = y * z * k + x * s;
    m[2][0] = x * z * k + y * s;
    m[2][1] = y * z * k - x * s;
    m[2][2] = c + z * z * k;
    t = CIwFVec3();
}
