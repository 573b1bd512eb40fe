/*
 * Checks the player salmon model and its size rule: the body mesh's first column must match five
 * known head rows, both jaw meshes must share those points and reach the snout, and SizeFor must
 * map each grace and score pair of the table to its size.
 */
#include "FishAmagoAngelfishSockeyeSalmonKit.h"

TEST(FishSockeyeSalmon, PlayerFishHeadRowsAreTheKnownOnes)
{
    const PartVertex head[5] = {
        {-0.422f, 0.0f, -0.081f, -0.512f, 0.0f, -0.859f, 0.090f, 1.502f},
        {-0.413f, -0.018f, -0.083f, -0.469f, -0.408f, -0.783f, 0.100f, 1.499f},
        {-0.394f, -0.040f, -0.080f, 0.343f, -0.857f, 0.384f, 0.120f, 1.503f},
        {-0.392f, -0.047f, -0.012f, -0.347f, -0.747f, -0.568f, 0.122f, 1.576f},
        {-0.388f, 0.0f, 0.028f, -0.217f, 0.0f, 0.976f, 0.127f, 1.619f},
    };
    const PartMesh& body = *Named(kModels[2], "body");
    // Column 0 of rows 0 to 4 is checked, with each row labelled so a failure names it.
    for (int r = 0; r < 5; ++r) ExpectVertex(At(body, r, 0), head[r], "body row " + std::to_string(r));
    // The jaws close onto that column: the upper on its middle flank to back
    // line, the lower on its belly line to middle flank.
    const PartMesh& upper = *Named(kModels[2], "upper jaw");
    const PartMesh& lower = *Named(kModels[2], "lower jaw");
    for (int r = 0; r < 3; ++r) {
        ExpectVertex(At(upper, r, 9), head[r + 2], "upper jaw row " + std::to_string(r));
        ExpectVertex(At(lower, r, 6), head[r], "lower jaw row " + std::to_string(r));
    }
    // Their tips are at the snout.
    EXPECT_NEAR(At(upper, 2, 0).x, -0.5f, 0.01f);
    EXPECT_NEAR(At(lower, 0, 0).x, -0.495f, 0.01f);
}

TEST(FishSockeyeSalmon, PlayerSizeFromGraceAndScore)
{
    struct Case {
        int grace, score;
        float size;
    };
    // Grace counts the size down from 6: grace 100 gives 3 and 199 gives 0.03. Score 99 gives
    // 7.98, but 100 gives 6 again.
    const Case cases[] = {{200, 0, 0.0f}, {0, 0, 6.0f}, {0, 99, 7.98f}, {0, 100, 6.0f}, {200, 250, 1.0f},
                          {100, 0, 3.0f}, {199, 0, 0.03f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(CFishSockeyeSalmon::SizeFor(c.grace, c.score), c.size) << c.grace << ", " << c.score;
    // These two repeat table cases with exact equality, so they must match bit for bit.
    EXPECT_EQ(CFishSockeyeSalmon::SizeFor(0, 0), 6.0f);
    EXPECT_EQ(CFishSockeyeSalmon::SizeFor(0, 99), 7.98f);
}
