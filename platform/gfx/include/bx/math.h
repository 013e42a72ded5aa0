// The few matrix helpers of the bx library that the engine calls.
#pragma once

namespace bx {

struct Handedness {
  enum Enum { Left, Right };
};

// Orthographic projection into `result` (16 floats, column-major): x from
// left..right and y from bottom..top map to -1..1; z from near..far maps to
// -1..1 with `homogeneousNdc`, else to 0..1. `offset` shifts x and y by that
// many units before projecting.
void mtxOrtho(float* result, float left, float right, float bottom, float top, float near, float far,
              float offset, bool homogeneousNdc, Handedness::Enum handedness = Handedness::Left);

}  // namespace bx
