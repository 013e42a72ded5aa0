// Fixed-point 3-D vector and matrix: int32 values with 12 fraction bits
// (4096 = 1.0).
#ifndef IW_GEOM_MAT_H
#define IW_GEOM_MAT_H

#include "s3eTypes.h"

#define IW_GEOM_ONE 4096

struct CIwVec3 {
    int32 x = 0;
    int32 y = 0;
    int32 z = 0;
};

// A 3x3 rotation part (row by row) and a translation.
struct CIwMat {
    int32 m[3][3] = {};
    CIwVec3 t;
};

#endif
