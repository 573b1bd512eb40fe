#include <gtest/gtest.h>

#include <cmath>

#include "plants/PlantGrid.h"

using namespace pelagora::plants;

// A leaf sheet starts exactly on its base and ends exactly on its tip in
// every row, whatever its width, bow and cup: the draws place each leaf by
// its base, so a base off by rounding would move every leaf.
TEST(PlantSheet, RowsMeetExactlyOnBaseAndTip)
{
    struct Case {
        const char* name;
        PlantSheetShape shape;
        int rows, cols;
        PlantTexBand tex;
    };
    const Case cases[] = {
        {"rosette blade", {{-0.492957f, 0.403705f, -0.379808f}, {0.5f, -0.413f, 0.449f}, {0.635f, 0.772f, -0.3f},
                           0.12f, 0.35f, 0.07f, 0.25f}, 4, 13, {0.748f, 0.994f, 1.055f, 1.252f}},
        {"two edges", {{-0.283128f, 0.263121f, 0.193716f}, {0.3f, -0.285f, -0.5f}, {1, 0.4f, 0}, 0.13f, 0.4f, 0.05f,
                       0.15f}, 2, 14, {0.287f, 0.806f, 1.21f, 1.99f}},
        {"narrow strap", {{0.0980393f, 0.0957351f, 0.497306f}, {-0.12f, -0.09f, -0.5f}, {1, 0, 0}, 0.035f, 0.3f, 0.0f,
                          0.3f}, 4, 14, {0.837f, 0.994f, 1.30f, 1.99f}},
        // The width asked for along the length itself still leaves a sheet.
        {"width along the length", {{0, 0, 0}, {0, 0, 1}, {0, 0.001f, 1}, 0.2f, 0.5f, 0.1f, 0.1f}, 3, 5,
         {0, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PlantGrid g = MakePlantSheet(c.shape, c.rows, c.cols, c.tex);
        ASSERT_EQ(g.v.size(), static_cast<size_t>(c.rows * c.cols));
        float widest = 0;
        for (int r = 0; r < c.rows; ++r) {
            const PartVertex& base = g.At(r, 0);
            const PartVertex& tip = g.At(r, c.cols - 1);
            EXPECT_EQ(base.x, c.shape.base.x) << r;
            EXPECT_EQ(base.y, c.shape.base.y) << r;
            EXPECT_EQ(base.z, c.shape.base.z) << r;
            EXPECT_EQ(tip.x, c.shape.tip.x) << r;
            EXPECT_EQ(tip.y, c.shape.tip.y) << r;
            EXPECT_EQ(tip.z, c.shape.tip.z) << r;
            for (int k = 0; k < c.cols; ++k) {
                const PartVertex& v = g.At(r, k);
                EXPECT_NEAR(std::sqrt(v.nx * v.nx + v.ny * v.ny + v.nz * v.nz), 1.0f, 1e-5) << r << " " << k;
                EXPECT_GE(v.s, c.tex.s0 - 1e-6f);
                EXPECT_LE(v.s, c.tex.s1 + 1e-6f);
                EXPECT_GE(v.t, c.tex.t0 - 1e-6f);
                EXPECT_LE(v.t, c.tex.t1 + 1e-6f);
                const PartVertex& edge = g.At(0, k);
                const PartVertex& other = g.At(c.rows - 1, k);
                widest = std::fmax(widest, std::hypot(edge.x - other.x, edge.y - other.y, edge.z - other.z));
            }
        }
        // The two edges part in the middle by about the width asked for.
        EXPECT_GT(widest, 1.5f * c.shape.halfWidth);
        EXPECT_LT(widest, 2.5f * c.shape.halfWidth);
    }
}
