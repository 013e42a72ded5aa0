#pragma once
// The common base of the bitmap and outline font resources.
#include "BraskFontSimple.h"
#include "BraskResource.h"

namespace Brask {

class ResFont : public Resource {
public:
    // The resource's font; both arguments are ignored.
    virtual FontSimple* GetFont(const char* text, int size) const = 0;
};

} // namespace Brask
