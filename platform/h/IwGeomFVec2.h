// 2-D vector of single-precision floats.
#ifndef IW_GEOM_FVEC2_H
#define IW_GEOM_FVEC2_H

class CIwFVec2 {
public:
    float x = 0.0f;
    float y = 0.0f;

    CIwFVec2() = default;
    CIwFVec2(float x_, float y_) : x(x_), y(y_) {}

    float GetLength() const;
    // Divides by the length; a zero vector is reported and left unchanged.
    void Normalise();
    CIwFVec2 GetNormalised() const;
    // The length equals 1.0 exactly.
    bool IsNormalised() const;
    bool IsZero() const { return x == 0.0f && y == 0.0f; }
};

#endif
