#include "IwGeomFVec3.h"

#include <math.h>

#include "s3eDebug.h"

float CIwFVec3::GetLength() const {
    return sqrtf(x * x + y * y + z * z);
}

void CIwFVec3::Normalise() {
    float length = GetLength();
    if (length == 0.0f) {
        IwAssertMsg(GEOM, false, ("Normalising a zero length vector"));
        return;
    }
    x /= length;
    y /= length;
    z /= length;
}

CIwFVec3 CIwFVec3::GetNormalised() const {
    CIwFVec3 copy = *this;
    copy.Normalise();
    return copy;
}

bool CIwFVec3::IsNormalised() const {
    return GetLength() == 1.0f;
}
