#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "glrec/RecorderTest.h"
#include "scene/OutlineFont.h"

using namespace pelagora::scene;

using OutlineFontCalls = RecorderTest;

// The lists a text calls, as the recorder replays them.
static std::vector<GLuint> ListsCalled()
{
    std::vector<GLuint> order;
    for (const GlCall& c : CGlRecorder::Expanded())
        if (c.list != 0 && (order.empty() || order.back() != c.list)) order.push_back(c.list);
    return order;
}

TEST_F(OutlineFontCalls, TextCallsOneListPerCharacter)
{
    COutlineFont font;
    ASSERT_TRUE(font.Create());
    EXPECT_EQ(CGlRecorder::Count("glGenLists"), 1u);
    for (int code = 0; code < 256; ++code) EXPECT_TRUE(CGlRecorder::ListExists(font.ListBase() + code));
    EXPECT_TRUE(CGlRecorder::ListCalls(font.ListBase() + 255).empty());

    CGlRecorder::ClearRecording();
    font.Print(" +%d", 5);
    EXPECT_EQ(CGlRecorder::Count("glCallLists"), 1u);
    const std::vector<GLuint> expected = {font.ListBase() + ' ', font.ListBase() + '+', font.ListBase() + '5'};
    EXPECT_EQ(ListsCalled(), expected);
    // Each glyph is solid polygons, and the text's x advances along the way.
    double lastX = -1e9;
    for (const GlPrimitive& p : CGlRecorder::Primitives()) {
        EXPECT_NE(p.mode, static_cast<GLenum>(GL_LINES));
        EXPECT_NE(p.mode, static_cast<GLenum>(GL_LINE_LOOP));
        for (const GlVertex& v : CGlRecorder::VerticesOf(p)) {
            const auto eye = v.Eye();
            EXPECT_LE(eye[2], 1e-6);
            EXPECT_GE(eye[2], -0.2 - 1e-6);
        }
        if (p.list == font.ListBase() + '5') lastX = std::max(lastX, CGlRecorder::VerticesOf(p)[0].Eye()[0]);
    }
    EXPECT_GT(lastX, 0.3);
    // The attribute push keeps the list base to the text.
    EXPECT_EQ(CGlRecorder::Count("glPushAttrib"), 1u);
    EXPECT_EQ(CGlRecorder::Count("glPopAttrib"), 1u);

    CGlRecorder::ClearRecording();
    font.Print("%s", "");
    EXPECT_EQ(CGlRecorder::Count("glCallLists"), 0u);
    font.Print(nullptr);
    EXPECT_TRUE(CGlRecorder::Calls().empty());
}

// A stop asked for while the glyphs are built leaves the rest unbuilt: all of
// them took nearly two seconds in a sanitized build on a loaded machine.
TEST_F(OutlineFontCalls, AStopEndsTheBuildBeforeTheNextGlyph)
{
    COutlineFont font;
    font.Reserve();
    int asked = 0;
    EXPECT_FALSE(font.BuildReserved([&] { return ++asked > 10; }));
    EXPECT_EQ(CGlRecorder::Count("glNewList"), 10u);
}
