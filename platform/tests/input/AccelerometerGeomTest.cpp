/*
 * Checks the accelerometer's smoothing and damping limit, its answers when no sensor starts, and
 * the float vector and matrix classes. Pure functions run as plain tests with literal inputs.
 * Tests that expect assertions read the shared list test::assertions(), which outlives a single
 * test, so its size is compared before its entries are read.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "IwGeomFMat.h"
#include "IwGeomFVec2.h"
#include "IwGeomFVec3.h"
#include "PlatformKernelFixture.h"
#include "s3eAccelerometer.h"
#include "s3eAccelerometer_internal.h"

namespace {

// The expected values fit (stored * damping + value * (100 - damping)) / 100 in integers: 100 and
// 333 at damping 50 give 21650 / 100 = 216. With -333 the result is -166, where rounding down
// would give -167. A scale of 0 leaves the value unscaled.
TEST(AccelerometerFilter, SmoothsScalesAndMirrors) {
    struct Case {
        int32 stored, value, damping, scale;
        bool flip;
        int32 expected;
    } cases[] = {
        {-1000, -1000, 20, 0, false, -1000},  // a constant reading stays
        {0, 1000, 20, 0, false, 800},         // one reading moves 80 %
        {0, 1000, 0, 0, false, 1000},         // no damping passes through
        {0, 1000, 0, 50, false, 500},         // scale halves before smoothing
        {0, 1000, 0, 0, true, -1000},         // a mirrored axis
        {100, 333, 50, 0, false, 216},        // integer division toward zero
        {0, -333, 50, 0, false, -166},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, s3eAccelerometerFilter(c.stored, c.value, c.damping, c.scale, c.flip))
            << c.stored << " " << c.value;
    }
}

// Tests on this fixture read test::assertions() without registering a recorder themselves, unlike
// the plain tests below.
class AccelerometerTest : public test::PlatformKernelFixture {};

// The messages are listed in call order, 150 first and then -5; 42 is in range and adds none,
// which is why the count is two.
TEST_F(AccelerometerTest, DampingIsLimitedWithAnAssertion) {
    EXPECT_EQ(99, s3eAccelerometerClampDamping(150));
    EXPECT_EQ(0, s3eAccelerometerClampDamping(-5));
    EXPECT_EQ(42, s3eAccelerometerClampDamping(42));
    ASSERT_EQ(2u, test::assertions().size());
    EXPECT_NE(std::string::npos, test::assertions()[0].find("damping factor is greater than 99%"));
    EXPECT_NE(std::string::npos, test::assertions()[1].find("damping factor is less than 0"));
}

TEST_F(AccelerometerTest, WithoutASensorTheModuleStaysStopped) {
    // No machine running the tests has an accelerometer.
    EXPECT_EQ(S3E_RESULT_ERROR, s3eAccelerometerInit());
    EXPECT_EQ(0, s3eAccelerometerGetInt(S3E_ACCELEROMETER_AVAILABLE));
    EXPECT_EQ(S3E_RESULT_ERROR, s3eAccelerometerStart());
    EXPECT_EQ(0, s3eAccelerometerGetX());
    EXPECT_EQ(0, s3eAccelerometerGetZ());
    EXPECT_EQ(20, s3eAccelerometerGetInt(S3E_ACCELEROMETER_READINGS_PER_SECOND)) << "one reading every 50 ms";
    s3eAccelerometerTerminate();
}

TEST(GeomVectors, LengthsAndNormalising) {
    CIwFVec2 v(3.0f, 4.0f);
    EXPECT_FLOAT_EQ(5.0f, v.GetLength());
    CIwFVec2 n = v.GetNormalised();
    EXPECT_FLOAT_EQ(0.6f, n.x);
    EXPECT_FLOAT_EQ(0.8f, n.y);
    // 0.6 and 0.8 are rounded as floats, so the computed length may miss 1.0 by a bit. The test
    // therefore only asks that IsNormalised agrees with the exact comparison.
    EXPECT_EQ(n.GetLength() == 1.0f, n.IsNormalised()) << "exact comparison with 1.0";
    EXPECT_TRUE(CIwFVec2(0.0f, 1.0f).IsNormalised());
    EXPECT_FALSE(v.IsZero());

    // A plain test has no fixture to prepare the list, so entries left by earlier tests are
    // dropped and the recorder is registered by hand, then removed again below.
    test::assertions().clear();
    IwAssertRegisterCallback(test::recordAssertion);
    CIwFVec3 zero;
    zero.Normalise();
    EXPECT_TRUE(zero.IsZero()) << "unchanged";
    CIwFVec3 copy = zero.GetNormalised();
    EXPECT_TRUE(copy.IsZero());
    IwAssertRegisterCallback(nullptr);
    // One assertion each from Normalise and GetNormalised.
    ASSERT_EQ(2u, test::assertions().size());
    EXPECT_EQ(0u, test::assertions()[0].find("GEOM|false|"));
    EXPECT_NE(std::string::npos, test::assertions()[0].find("Normalising a zero length vector"));

    CIwFVec3 w(0.0f, 0.0f, 2.0f);
    w.Normalise();
    EXPECT_TRUE(w.IsNormalised());
    EXPECT_FLOAT_EQ(1.0f, w.z);
}

TEST(GeomMatrix, ConversionTransposeInterpolationAndAxisAngle) {
    CIwMat fixed;
    // 4096 stands for 1.0 in the fixed-point matrix, for the rotation and the translation alike:
    // 8192 becomes 2.0 and -2048 becomes -0.5.
    fixed.m[0][0] = fixed.m[1][1] = fixed.m[2][2] = 4096;
    fixed.t.x = 8192;
    fixed.t.z = -2048;
    CIwFMat m(fixed);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            EXPECT_FLOAT_EQ(r == c ? 1.0f : 0.0f, m.m[r][c]);
        }
    }
    EXPECT_FLOAT_EQ(2.0f, m.t.x);
    EXPECT_FLOAT_EQ(-0.5f, m.t.z);

    CIwFMat r;
    r.SetAxisAngle(CIwFVec3(0.0f, 0.0f, 1.0f), float(M_PI / 2));
    // The sine of the quarter turn sits at [0][1] and its negative at [1][0]; Transpose swaps
    // them. The cosine of a float pi/2 is not exactly 0, hence the absolute tolerance.
    const float expected[3][3] = {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            EXPECT_NEAR(expected[i][j], r.m[i][j], 1e-6f) << i << "," << j;
        }
    }
    EXPECT_TRUE(r.t.IsZero());
    r.t = CIwFVec3(1, 2, 3);
    r.Transpose();
    EXPECT_NEAR(-1.0f, r.m[0][1], 1e-6f);
    EXPECT_NEAR(1.0f, r.m[1][0], 1e-6f);
    EXPECT_FLOAT_EQ(3.0f, r.t.z) << "the translation stays";

    CIwFMat a, b, out;
    a.SetZero();
    b.SetZero();
    b.m[0][0] = 2.0f;
    b.t = CIwFVec3(4, 0, 0);
    out.t = CIwFVec3(9, 9, 9);
    // The weight is limited to 1: unlimited, 1.5 would give 3.0 instead of b's 2.0.
    out.InterpRot(a, b, 1.5f);
    EXPECT_FLOAT_EQ(2.0f, out.m[0][0]);
    out.InterpRot(a, b, 0.25f);
    EXPECT_FLOAT_EQ(0.5f, out.m[0][0]);
    EXPECT_FLOAT_EQ(9.0f, out.t.x) << "InterpRot keeps the translation";
    out.InterpTrans(a, b, 0.5f);
    EXPECT_FLOAT_EQ(2.0f, out.t.x);
    EXPECT_FLOAT_EQ(0.5f, out.m[0][0]) << "InterpTrans keeps the rotation";
    // Limited at the lower end too: -1 counts as 0 and gives a's 0, not -4.
    out.InterpTrans(a, b, -1.0f);
    EXPECT_FLOAT_EQ(0.0f, out.t.x);
}

}  // namespace
