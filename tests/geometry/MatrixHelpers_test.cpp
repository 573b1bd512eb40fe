/*
 * Checks the column-major matrix helpers against hand-worked values: degree conversion, rotation
 * about an arbitrary axis, and multiplication, including writing the product back into its first
 * operand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/MatrixHelpers.h"

using namespace pelagora::geometry;

TEST(MatrixHelpers, DegToRadUsesTheFloatPi)
{
    // The expected value differs from M_PI, so the result carries float precision even though it
    // is compared as a double.
    EXPECT_DOUBLE_EQ(DegToRad(180), 3.1415925025939941);
    EXPECT_NE(DegToRad(180), M_PI);
    EXPECT_DOUBLE_EQ(DegToRad(0), 0.0);
    EXPECT_DOUBLE_EQ(DegToRad(-90), -1.5707962512969971);
}

TEST(MatrixHelpers, RotationTable)
{
    struct Case {
        float angle, x, y, z;
        float expected[16];
    } cases[] = {
        // Zero axis: identity whatever the angle.
        {1.3f, 0, 0, 0, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}},
        // The axis is normalised first: (0, 0, 2) is z.
        {static_cast<float>(M_PI / 2), 0, 0, 2, {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}},
        // 90 degrees about x takes y to z.
        {static_cast<float>(M_PI / 2), 1, 0, 0, {1, 0, 0, 0, 0, 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1}},
        // 180 degrees about y.
        {static_cast<float>(M_PI), 0, 3, 0, {-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        float m[16];
        for (float& v : m) v = 42;  // every entry must be written
        BuildRotationMatrix(m, c.angle, c.x, c.y, c.z);
        for (int i = 0; i < 16; ++i) EXPECT_NEAR(m[i], c.expected[i], 1e-6) << "entry " << i;
    }
}

TEST(MatrixHelpers, MultiplyIsColumnMajorAndMayWriteIntoA)
{
    float a[16], b[16], out[16];
    for (int i = 0; i < 16; ++i) {
        a[i] = static_cast<float>(i + 1);
        b[i] = static_cast<float>((i * 7) % 5 - 2);
    }
    MultiplyMatrix(out, a, b);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float sum = 0;
            // Column-major product out = a * b: entry (i, j) is at j * 4 + i and sums row i of a
            // against column j of b.
            for (int k = 0; k < 4; ++k) sum += a[k * 4 + i] * b[j * 4 + k];
            EXPECT_FLOAT_EQ(out[j * 4 + i], sum);
        }
    // The output aliases a, so the second product must still match the first, which was computed
    // into a separate array.
    MultiplyMatrix(a, a, b);
    for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(a[i], out[i]);

    float id[16], t[16];
    // Identity on the left must leave any rotation unchanged, bit for bit up to float equality.
    LoadIdentityMatrix(id);
    BuildRotationMatrix(t, 0.7f, 1, 2, 3);
    MultiplyMatrix(out, id, t);
    for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(out[i], t[i]);
}
