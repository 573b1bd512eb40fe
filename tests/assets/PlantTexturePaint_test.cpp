#include <gtest/gtest.h>

#include <cmath>

#include "Painters.h"

// What a plant's texture shows where its meshes read it: every texel a band
// covers is the part's own green, no pale spathe or golden spadix bleeding in.
TEST(PlantTexturePaint, CallaBandsShowLeafAndStalk)
{
    const paint::Canvas c = assetgen::PaintPlantTexture(16);
    ASSERT_EQ(c.Width(), 256);
    ASSERT_EQ(c.Height(), 256);
    struct Band {
        const char* name;
        paint::Region r;
    };
    // The meshes' t runs above 1 and wraps; row 0 is the picture's top (t 1).
    const Band bands[] = {{"blades", {0.51f, 0.95f, 1.01f, 1.67f}}, {"stalks", {0.835f, 0.962f, 1.677f, 1.962f}}};
    for (const Band& b : bands) {
        int texels = 0;
        for (int x = static_cast<int>(std::floor(b.r.s0 * 256)); x <= static_cast<int>(b.r.s1 * 256) && x < 256; ++x)
            for (int y = 0; y < 256; ++y) {
                const float t = 2.0f - (y + 0.5f) / 256.0f;
                if (t < b.r.t0 - 1.0f / 256 || t > b.r.t1 + 1.0f / 256) continue;
                const paint::Rgb p = c.Get(x, y);
                ++texels;
                EXPECT_GT(p.g, p.r + 0.05f) << b.name << " at " << x << ", " << y;
                EXPECT_GT(p.g, p.b + 0.05f) << b.name << " at " << x << ", " << y;
                if (p.g <= p.r + 0.05f || p.g <= p.b + 0.05f) return;
            }
        EXPECT_GT(texels, 1000) << b.name;
    }
}
