#pragma once
// A font that the text layout draws with; the bitmap and outline fonts
// derive from it.
#include "BraskRefCount.h"

namespace Brask {

class Font : public RefCount {
public:
    ~Font() override = default;
};

} // namespace Brask
