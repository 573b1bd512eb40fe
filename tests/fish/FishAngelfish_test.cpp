#include "FishAmagoAngelfishSockeyeSalmonKit.h"

// Pins the angelfish's left pectoral fin and body outline to known values and checks that both
// jaws' ends lie on the body's first column.
TEST(FishAngelfish, AngelRowsAreTheKnownOnes)
{
    const PartMesh& fin = *Named(kModels[1], "left pectoral fin");
    const PartVertex root = {-0.1748f, -0.0225f, -0.0222f, -0.7008f, -0.7063f, 0.1000f, 0.6230f, 1.0786f};
    const PartVertex edge[7] = {
        {-0.0976f, -0.0771f, 0.0360f, -0.5811f, -0.8110f, 0.0684f, 0.7622f, 1.1836f},
        {-0.0815f, -0.0891f, 0.0315f, -0.5795f, -0.8119f, 0.0702f, 0.7942f, 1.1794f},
        {-0.0828f, -0.0905f, 0.0037f, -0.5736f, -0.8164f, 0.0669f, 0.7979f, 1.1359f},
        {-0.0892f, -0.0882f, -0.0234f, -0.5679f, -0.8207f, 0.0626f, 0.7917f, 1.0924f},
        {-0.0969f, -0.0843f, -0.0427f, -0.5691f, -0.8201f, 0.0600f, 0.7813f, 1.0609f},
        {-0.1105f, -0.0766f, -0.0671f, -0.5787f, -0.8129f, 0.0662f, 0.7607f, 1.0203f},
        {-0.1308f, -0.0626f, -0.0734f, -0.5811f, -0.8110f, 0.0684f, 0.7232f, 1.0068f},
    };
    for (int k = 0; k < 7; ++k) {
        // Every root vertex is the same point, so the fin's root row collapses to one vertex.
        ExpectVertex(At(fin, 0, k), root, "root " + std::to_string(k));
        ExpectVertex(At(fin, 1, k), edge[k], "edge " + std::to_string(k));
    }

    const PartMesh& body = *Named(kModels[1], "body");
    const float back[16][2] = {{-0.3024f, 0.0766f}, {-0.2614f, 0.1053f}, {-0.2383f, 0.1299f}, {-0.2054f, 0.1559f},
                               {-0.1734f, 0.1733f}, {-0.1344f, 0.1865f}, {-0.0959f, 0.1956f}, {-0.0586f, 0.1945f},
                               {-0.0226f, 0.1823f}, {-0.0086f, 0.1745f}, {0.0185f, 0.1505f},  {0.0453f, 0.1239f},
                               {0.0641f, 0.0931f},  {0.0821f, 0.0594f},  {0.1111f, 0.0480f},  {0.1428f, 0.0532f}};
    for (int k = 0; k < 16; ++k) {
        // Row 0 is the back line, and every point on it lies at y = 0.
        EXPECT_FLOAT_EQ(At(body, 0, k).x, back[k][0]) << k;
        EXPECT_EQ(At(body, 0, k).y, 0.0f) << k;
        EXPECT_FLOAT_EQ(At(body, 0, k).z, back[k][1]) << k;
    }
    // The belly line: from the chin down to the lowest point and back up to the tail.
    EXPECT_FLOAT_EQ(At(body, 9, 0).x, -0.3165f);
    EXPECT_FLOAT_EQ(At(body, 9, 0).z, 0.0405f);
    EXPECT_FLOAT_EQ(At(body, 9, 15).x, 0.1328f);
    EXPECT_FLOAT_EQ(At(body, 9, 15).z, -0.0508f);
    float lowest = 1.0f;
    int lowestAt = -1;
    for (int k = 0; k < 16; ++k)
        if (At(body, 9, k).z < lowest) lowest = At(body, 9, k).z, lowestAt = k;
    EXPECT_FLOAT_EQ(lowest, -0.1902f);
    EXPECT_FLOAT_EQ(At(body, 9, lowestAt).x, -0.0665f);
    // The mouth column: upper lip line, lower lip line, the jaws between.
    for (int r = 0; r < 5; ++r) EXPECT_FLOAT_EQ(At(body, r, 0).z, 0.0766f) << r;
    // Rows 5-9 stay in the lower lip band from 0.0365 to 0.0469, allowing 1e-6 of slack.
    for (int r = 5; r < 10; ++r) {
        EXPECT_GE(At(body, r, 0).z, 0.0365f - 1e-6f) << r;
        EXPECT_LE(At(body, r, 0).z, 0.0469f + 1e-6f) << r;
    }
    // The jaws end on the body's first column (the lower on rows 9 to 5, the
    // upper on rows 0 to 4 and row 2 of the second column).
    const PartMesh& lower = *Named(kModels[1], "lower jaw");
    const PartMesh& upper = *Named(kModels[1], "upper jaw");
    // Lower jaw row 2 runs up body column 0: jaw column k meets body row 9 - k, so column 0 sits
    // on the belly row 9.
    for (int k = 0; k < 5; ++k) {
        const PartVertex& j = At(lower, 2, k);
        const PartVertex& b = At(body, 9 - k, 0);
        EXPECT_EQ(j.x, b.x) << k;
        EXPECT_EQ(j.y, b.y) << k;
        EXPECT_EQ(j.z, b.z) << k;
    }
    // Upper jaw columns 0-4 meet body rows 0-4 of column 0, and column 5 meets row 2 of column 1;
    // y is not compared here.
    for (int k = 0; k < 6; ++k) {
        const PartVertex& j = At(upper, 2, k);
        const PartVertex& b = k < 5 ? At(body, k, 0) : At(body, 2, 1);
        EXPECT_EQ(j.x, b.x) << k;
        EXPECT_EQ(j.z, b.z) << k;
    }
}
