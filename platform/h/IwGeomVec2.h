// A two-component integer vector.
#ifndef IW_GEOM_VEC2_H
#define IW_GEOM_VEC2_H

#include "s3eTypes.h"

// Starts as (0, 0) unless both components are given to the constructor.
class CIwVec2 {
public:
    int32 x = 0;
    int32 y = 0;

    CIwVec2() = default;
    CIwVec2(int32 x_, int32 y_) : x(x_), y(y_) {}
};

#endif
