/*
 * Builds an orthographic projection as 16 floats, with the translation in elements 12 to 14.
 */
#include <bx/math.h>

#include <cstring>

namespace bx {

void mtxOrtho(float* result, float left, float right, float bottom, float top, float near, float far, float offset,
              bool homogeneousNdc, Handedness::Enum handedness) {
  const float aa = 2.0f / (right - left);
  const float bb = 2.0f / (top - bottom);
  const float cc = (homogeneousNdc ? 2.0f : 1.0f) / (far - near);
  const float dd = (left + right) / (left - right);
  const float ee = (top + bottom) / (bottom - top);
  // With near 0, far 100 and left-handed axes, homogeneous depth maps to -1..1, otherwise to 0..1.
  // Equal near and far would divide by zero.
  const float ff = homogeneousNdc ? (near + far) / (near - far) : near / (near - far);
  std::memset(result, 0, sizeof(float) * 16);
  result[0] = aa;
  result[5] = bb;
  result[10] = handedness == Handedness::Left ? cc : -cc;
  result[12] = dd + offset;
  result[13] = ee;
  result[14] = ff;
  result[15] = 1.0f;
}

}  // namespace bx
