#pragma once
// The ink of figures written on a dialog's beige paper (stocks, scores and
// amounts in the number font): the dark brown of the paper's text styles.
// Light figures fade into the paper.
#include "IwColour.h"

namespace VURN {

inline CIwColour FiguresOnPaper() { return CIwColour(0x33, 0x1D, 0x0B, 255); }

} // namespace VURN
