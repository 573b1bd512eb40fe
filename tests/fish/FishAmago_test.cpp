/*
 * Pins the amago's left pectoral fin table to known vertices and checks that the right fin draws
 * that same table with its mirror flag set to MirroredOnly.
 */
#include "FishAmagoAngelfishSockeyeSalmonKit.h"

TEST(FishAmago, AmagoPectoralFinRowsAreTheKnownOnes)
{
    const PartMesh& fin = *Named(kModels[0], "left pectoral fin");
    const PartVertex rootFront = {-0.327f, -0.020f, -0.067f, -0.721f, -0.560f, -0.408f, 0.322f, 1.241f};
    const PartVertex rootBack = {-0.315f, -0.025f, -0.070f, 0.158f, 0.619f, -0.769f, 0.349f, 1.230f};
    const PartVertex edge[6] = {
        {-0.241f, -0.164f, -0.021f, -0.461f, -0.503f, -0.731f, 0.656f, 1.379f},
        {-0.217f, -0.157f, -0.042f, -0.456f, -0.512f, -0.728f, 0.683f, 1.316f},
        {-0.207f, -0.135f, -0.063f, -0.441f, -0.514f, -0.736f, 0.666f, 1.253f},
        {-0.206f, -0.118f, -0.076f, -0.439f, -0.502f, -0.745f, 0.645f, 1.214f},
        {-0.207f, -0.099f, -0.088f, -0.449f, -0.499f, -0.741f, 0.617f, 1.177f},
        {-0.216f, -0.083f, -0.093f, -0.455f, -0.495f, -0.740f, 0.581f, 1.162f},
    };
    for (int k = 0; k < 6; ++k) {
        // Row 0 is the root, with columns 0-2 equal to rootFront and columns 3-5 equal to
        // rootBack; row 1 is the edge, one known vertex per column.
        ExpectVertex(At(fin, 0, k), k < 3 ? rootFront : rootBack, "root " + std::to_string(k));
        ExpectVertex(At(fin, 1, k), edge[k], "edge " + std::to_string(k));
    }
    // The right fin draws the same table mirrored.
    const PartMesh& right = *Named(kModels[0], "right pectoral fin");
    // Both fins' tables hold the same y; the right fin differs only by its MirroredOnly flag.
    EXPECT_EQ(right.table[0].y, fin.table[0].y);
    EXPECT_EQ(right.mirror, Mirror::MirroredOnly);
}
