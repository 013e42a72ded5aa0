// An RGBA colour of four bytes: red, green, blue, alpha in that memory order.
#ifndef IW_COLOUR_H
#define IW_COLOUR_H

#include <stdint.h>

class CIwColour {
public:
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    CIwColour() = default;
    CIwColour(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}

    bool operator==(const CIwColour& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const CIwColour& o) const { return !(*this == o); }
};

#endif
