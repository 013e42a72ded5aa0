// Single-precision matrix: a 3x3 rotation part m (row by row, m[0][0] ...
// m[2][2]) followed by a translation t.
#ifndef IW_GEOM_FMAT_H
#define IW_GEOM_FMAT_H

#include "IwGeomFVec3.h"
#include "IwGeomMat.h"

class CIwFMat {
public:
    float m[3][3] = {};
    CIwFVec3 t;

    CIwFMat() = default;
    // Each fixed-point value times 1/4096.
    explicit CIwFMat(const CIwMat& fixed);

    void SetZero();
    // Transposes the rotation part; the translation stays.
    void Transpose();
    // Rotation part: a's for t <= 0, b's for t >= 1, else a + (b - a) * t
    // element by element (not re-orthogonalised). The translation stays.
    void InterpRot(const CIwFMat& a, const CIwFMat& b, float t);
    // The same rule for the translation; the rotation part stays.
    void InterpTrans(const CIwFMat& a, const CIwFMat& b, float t);
    // Rotation of `angle` radians about the unit vector `axis`; no translation.
    void SetAxisAngle(const CIwFVec3& axis, float angle);

    // The identity shared by every user of the matrix type: rows (1,0,0),
    // (0,1,0), (0,0,1), no translation. The application object fills it
    // when it starts; until then it is all zeros.
    static CIwFMat g_Identity;
};

#endif
