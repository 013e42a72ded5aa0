#pragma once
// Where a line may wrap: at a space, or after an ideograph unless the next
// character may not begin a line or the previous may not end one.
#include <cstdint>

namespace Brask {

extern const uint32_t FORBIDDEN_LINE_START_CODEPOINTS[128];
extern const uint32_t FORBIDDEN_LINE_END_CODEPOINTS[39];

bool CanBreakLineBetween(unsigned prev, unsigned next);
// U+0020 only: the space a wrapped line drops at its start.
bool IsCollapsibleWhitespace(unsigned codePoint);

} // namespace Brask
