#pragma once
// What the blue and the yellow bank share: their marker label, the marker
// placed in one section, and the last token moved down to the bottom row.
#include "QORArea.h"
#include "QORBMLabel.h"
#include "QORToken.h"

#include <vector>

namespace VURN::TokenBankMarks {

// A hidden marker label of the banks' number font, in the paper's dark ink.
Brask::Ptr<QOR::BMLabel> MakeLabel();
// A hidden marker picture.
Brask::Ptr<QOR::Area> MakeIcon(const char* picture);
// Shows "-value" in the section starting at `left` of a bank W x H whose
// sections are `sectionWidth` wide; hides the marker for 0.
void PlaceMarker(QOR::BMLabel& label, QOR::Area& icon, int value, float left, float sectionWidth, float width,
                 float height);
// A lone last token in the top row moves down to the bottom row.
void DropLastToBottom(const std::vector<Brask::Ptr<QOR::Token>>& tokens, float top, float bottom);

} // namespace VURN::TokenBankMarks
