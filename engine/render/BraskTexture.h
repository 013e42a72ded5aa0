#pragma once
// A texture on the rendering device. The renderer gives it its handle into
// the texture table; until an image is uploaded it holds none.
#include "BraskRefCount.h"

namespace Brask {

class Texture : public RefCount {
public:
    ~Texture() override = default;
};

} // namespace Brask
