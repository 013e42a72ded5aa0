// 3-D vector of single-precision floats.
#ifndef IW_GEOM_FVEC3_H
#define IW_GEOM_FVEC3_H

class CIwFVec3 {
public:
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    CIwFVec3() = default;
    CIwFVec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    float GetLength() const;
    // Divides by the length; a zero vector is reported and left unchanged.
    void Normalise();
    CIwFVec3 GetNormalised() const;
    // The length equals 1.0 exactly.
    bool IsNormalised() const;
    bool IsZero() const { return x == 0.0f && y == 0.0f && z == 0.0f; }
};

#endif
