#pragma once
// Space kept inside the four edges of a rectangle.

namespace Brask {

struct Insets {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};

} // namespace Brask
