#pragma once
// Placing existing components in simple arrangements.
#include "QORComponent.h"

#include <initializer_list>

namespace QOR {

// Arranges the components in a grid of columns inside the rectangle: picks
// a column count between what the height needs and what the width allows
// (the requested one when it lies there), centres every row, the last one
// by itself, and each component vertically in its row. Positions are taken
// as top-left corners. Null entries take no cell. The width allows at most
// 64 columns, and the count that results is kept within 1 to 64; zero
// sizes never divide.
void ColumnLayout(std::initializer_list<Component*> components, float x, float y, float width, float height,
                  float columnSpacing, float rowSpacing, int columns);

} // namespace QOR
