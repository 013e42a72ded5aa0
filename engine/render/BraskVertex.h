#pragma once
// The renderer's two vertex types. Colour bytes are red, green, blue,
// alpha in memory order.
#include "IwColour.h"

namespace Brask {

struct VertexPCT {
    float x, y, z;
    CIwColour color;
    float u, v;
};
static_assert(sizeof(VertexPCT) == 24, "vertex type 0 is 24 bytes");

struct VertexP2CT {
    float x, y;
    CIwColour color;
    float u, v;
};
static_assert(sizeof(VertexP2CT) == 20, "vertex type 1 is 20 bytes");

} // namespace Brask
