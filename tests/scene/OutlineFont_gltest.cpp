#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "egl/OffscreenContext.h"
#include "scene/OutlineFont.h"

using namespace pelagora::scene;

namespace {

struct Extent {
    int polygons = 0;  // lit pixels
    float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
};

// Draws into the offscreen framebuffer and measures what was drawn: x in units
// (100 pixels each) and the window depth of the nearest and farthest faces.
// The ortho volume maps eye z in [-1, 1] to window depth [1, 0].
template <typename Draw>
Extent Measure(Draw draw)
{
    const int w = 1000, h = 300;
    glViewport(0, 0, w, h);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 10, -1, 2, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_BLEND);
    glDisable(GL_POLYGON_SMOOTH);
    glEnable(GL_DEPTH_TEST);
    Extent e;
    std::vector<float> depth(static_cast<size_t>(w) * h);
    for (int pass = 0; pass < 2; ++pass) {
        // Pass 0 keeps the nearest face, pass 1 the farthest.
        glClearDepth(pass == 0 ? 1.0 : 0.0);
        glDepthFunc(pass == 0 ? GL_LESS : GL_GREATER);
        glClear(GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT);
        glPushMatrix();
        draw();
        glPopMatrix();
        glFinish();
        glReadPixels(0, 0, w, h, GL_DEPTH_COMPONENT, GL_FLOAT, depth.data());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float d = depth[static_cast<size_t>(y) * w + x];
                if (d == (pass == 0 ? 1.0f : 0.0f)) continue;
                if (pass == 0) {
                    ++e.polygons;
                    e.minX = std::min(e.minX, x / 100.0f);
                    e.maxX = std::max(e.maxX, (x + 1) / 100.0f);
                    e.minZ = std::min(e.minZ, d);
                } else {
                    e.maxZ = std::max(e.maxZ, d);
                }
            }
    }
    glDepthFunc(GL_LESS);
    glClearDepth(1.0);
    return e;
}

void CallCodes(const COutlineFont& font, std::initializer_list<int> codes)
{
    for (int c : codes) glCallList(font.ListBase() + c);
}

}  // namespace

TEST(OutlineFont, GlyphsAreSolidAndAdvanceAlongX)
{
    COffscreenContext ctx(1000, 300);
    ASSERT_TRUE(ctx.Ok());
    COutlineFont font;
    ASSERT_TRUE(font.Create()) << COutlineFont::FacePath();
    EXPECT_TRUE(glIsList(font.ListBase() + 0));
    EXPECT_TRUE(glIsList(font.ListBase() + 255));

    const Extent text = Measure([&] { font.Print(" +%d", 5); });
    EXPECT_GT(text.polygons, 1000);
    // 0.2 deep along -z: window z from 0.5 (front, z = 0) to 0.6 (back, z = -0.2).
    EXPECT_NEAR(text.minZ, 0.5f, 1e-3);
    EXPECT_NEAR(text.maxZ, 0.6f, 1e-3);

    const Extent plus = Measure([&] { CallCodes(font, {'+'}); });
    const Extent spacePlus = Measure([&] { CallCodes(font, {' ', '+'}); });
    const Extent plusFive = Measure([&] { CallCodes(font, {'+', '5'}); });
    const Extent five = Measure([&] { CallCodes(font, {'5'}); });
    ASSERT_GT(plus.polygons, 0);
    // The blank draws nothing but moves the next glyph right.
    EXPECT_NEAR(spacePlus.polygons, plus.polygons, plus.polygons * 0.03);
    EXPECT_GT(spacePlus.minX, plus.minX + 0.1f);
    // "5" after "+" lies right of "+" and right of where it stands alone.
    EXPECT_GT(plusFive.maxX, plus.maxX + 0.3f);
    EXPECT_GT(plusFive.maxX, five.maxX);
    // Glyphs are about one unit per em.
    EXPECT_LT(plus.maxX - plus.minX, 1.0f);
    EXPECT_GT(plus.maxX - plus.minX, 0.2f);
    // The whole text ends where "+5" after a blank would.
    const Extent spacePlusFive = Measure([&] { CallCodes(font, {' ', '+', '5'}); });
    EXPECT_FLOAT_EQ(text.maxX, spacePlusFive.maxX);
    EXPECT_EQ(text.polygons, spacePlusFive.polygons);

    // Code 255 draws nothing and does not move the position.
    const Extent after255 = Measure([&] { CallCodes(font, {255, '+'}); });
    EXPECT_EQ(after255.polygons, plus.polygons);
    EXPECT_FLOAT_EQ(after255.minX, plus.minX);
    EXPECT_EQ(Measure([&] { CallCodes(font, {255}); }).polygons, 0);

    // An empty text calls nothing; a long one is cut, not overrun.
    EXPECT_EQ(Measure([&] { font.Print("%s", ""); }).polygons, 0);
    std::string longText(1000, '8');
    const Extent longExtent = Measure([&] { font.Print("%s", longText.c_str()); });
    EXPECT_GT(longExtent.polygons, 0);
    EXPECT_LE(longExtent.maxX, 10.0f);
}

TEST(OutlineFont, ReservedGlyphsAreMadeWhenBuiltOrFirstPrinted)
{
    COffscreenContext ctx(1000, 300);
    ASSERT_TRUE(ctx.Ok());
    COutlineFont font;
    ASSERT_TRUE(font.Create()) << COutlineFont::FacePath();
    const Extent whole = Measure([&] { font.Print(" +%d", 5); });
    ASSERT_GT(whole.polygons, 0);
    struct Case {
        const char* name;
        bool buildFirst;
    };
    for (const Case& c : {Case{"built", true}, Case{"printed first", false}}) {
        font.Reserve();
        // The names are taken, and nothing is in them yet.
        EXPECT_EQ(Measure([&] { CallCodes(font, {'+', '5'}); }).polygons, 0) << c.name;
        const GLuint base = font.ListBase();
        if (c.buildFirst) {
            EXPECT_TRUE(font.BuildReserved()) << c.name;
        }
        const Extent text = Measure([&] { font.Print(" +%d", 5); });
        EXPECT_EQ(font.ListBase(), base) << c.name;
        EXPECT_EQ(text.polygons, whole.polygons) << c.name;
        EXPECT_EQ(text.maxX, whole.maxX) << c.name;
        // Filled once: a second build keeps the lists it made.
        EXPECT_TRUE(font.BuildReserved()) << c.name;
        EXPECT_EQ(font.ListBase(), base) << c.name;
    }
}
