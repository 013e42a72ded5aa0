#pragma once
// An axis-aligned rectangle: x, y, width, height, in that order.

namespace Brask {

template <typename T>
struct RectT {
    T x{};
    T y{};
    T width{};
    T height{};
};

} // namespace Brask
