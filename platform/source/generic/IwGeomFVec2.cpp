#include "IwGeomFVec2.h"

#include <math.h>

#include "s3eDebug.h"

float CIwFVec2::GetLength() const {
    return sqrtf(x * x + y * y);
}

void CIwFVec2::Normalise() {
    float length = GetLength();
    if (length == 0.0f) {
        IwAssertMsg(GEOM, false, ("Normalising a zero length vector"));
        return;
    }
    x /= length;
    y /= length;
}

CIwFVec2 CIwFVec2::GetNormalised() const {
    CIwFVec2 copy = *this;
    copy.Normalise();
    return copy;
}

bool CIwFVec2::IsNormalised() const {
    return GetLength() == 1.0f;
}
