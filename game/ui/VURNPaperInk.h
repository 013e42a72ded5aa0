#pragma once
// The ink of figures written on a dialog's beige paper (stocks, scores and
// amounts in the number font): the dark brown of the paper's text styles.
// Light figures fade into the paper. A shade darker than the text styles'
// 0x331D0B: on the pale bands of the board's banks that brown read just
// under 4.5 : 1 once tints darken white by a level.
#include "IwColour.h"

namespace VURN {

inline CIwColour FiguresOnPaper() { return CIwColour(0x2C, 0x19, 0x09, 255); }

} // namespace VURN
