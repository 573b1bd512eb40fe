/*
 * Checks the fish drawing path against a real offscreen GL context. One test reads the feedback
 * buffer to see where CPartFrame puts an emitted vertex. One drives a bare CFishBase subclass to
 * watch m_fPitch ease toward its class target. One draws a settled CFishSample, counts its random
 * draws and samples pixels. Each test opens its own COffscreenContext first and stops if it is not
 * Ok, since every later GL call needs a current context.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>

#include "egl/OffscreenContext.h"
#include "fish/FishSample.h"
#include "platform/RuntimeRand.h"

using namespace pelagora::fish;
using namespace pelagora::platform;

namespace {

// Class info that differs from the default only in targetPitch, so the pitch test sees that field
// alone.
FishClassInfo PitchInfo(float target)
{
    FishClassInfo c;
    c.targetPitch = target;
    return c;
}

// Animates nothing and draws no parts, so a Draw runs only the base class's own per-frame work,
// such as the pitch easing.
class CPitchFish : public CFishBase {
public:
    explicit CPitchFish(const FishClassInfo& info) : CFishBase(info) { FinishConstruction(); }

protected:
    void Animate(FishFrame&) override {}
    void DrawParts(const FishFrame&) override {}
};

} // namespace

TEST(FishDraw, EmittedVertexIsTurnedByThePartFrame)
{
    COffscreenContext ctx(4, 4);
    ASSERT_TRUE(ctx.Ok());
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-2, 2, -2, 2, -2, 2);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    GLfloat buffer[64] = {};
    // In GL_3D_COLOR_TEXTURE feedback each point is a token, then x, y, z, four colour values and
    // four texture coordinates: 12 floats, with s and t at indices 8 and 9.
    glFeedbackBuffer(64, GL_3D_COLOR_TEXTURE, buffer);
    glRenderMode(GL_FEEDBACK);
    CPartFrame frame;
    // The point (1, 0, 0) must come out at model (0, 1, 0). With the -2..2 ortho box and a 4-pixel
    // viewport, x 0 maps to window (0 + 1) * 2 = 2 and y 1 to (0.5 + 1) * 2 = 3.
    frame.SetPartFrame(90.0f, 0.0f, 0.0f, 1.0f);
    glBegin(GL_POINTS);
    frame.EmitPartVertex(1, 0, 0, 0, 0, 1, 0.5f, 1.5f);
    glEnd();
    const GLint n = glRenderMode(GL_RENDER);
    ASSERT_GE(n, 12);
    EXPECT_EQ(buffer[0], static_cast<GLfloat>(GL_POINT_TOKEN));
    EXPECT_NEAR(buffer[1], 2.0f, 1e-4);  // window x of model x 0
    EXPECT_NEAR(buffer[2], 3.0f, 1e-4);  // window y of model y 1
    EXPECT_NEAR(buffer[8], 0.5f, 1e-6);  // s
    EXPECT_NEAR(buffer[9], 1.5f, 1e-6);  // t
    GLfloat normal[4];
    glGetFloatv(GL_CURRENT_NORMAL, normal);
    EXPECT_EQ(normal[2], 1.0f);  // as given, not turned
}

TEST(FishDraw, PitchEasing)
{
    COffscreenContext ctx(8, 8);
    ASSERT_TRUE(ctx.Ok());
    const FishClassInfo half = PitchInfo(0.5f), three = PitchInfo(3.0f);
    CPitchFish a(half), b(three);
    for (CPitchFish* f : {&a, &b}) {
        f->SetSwimRange(-50, 50, 3, -22, -75, -75);
        f->Turn(0, 0, 8);
    }
    // The fish with target 3 climbs one unit per Draw and then holds at 3. The one with target 0.5
    // stays at 0 for all five frames.
    const float expectB[] = {1, 2, 3, 3, 3};
    for (float e : expectB) {
        a.Draw(0);
        b.Draw(0);
        EXPECT_EQ(a.m_fPitch, 0.0f);
        EXPECT_EQ(b.m_fPitch, e);
    }
}

TEST(FishDraw, SampleFishDrawsAndTakesItsDraws)
{
    COffscreenContext ctx(128, 128);
    ASSERT_TRUE(ctx.Ok());
    CRuntimeRand::Reset();
    CFishSample fish;
    // Reset just before construction makes this count only the draws the constructor takes.
    EXPECT_EQ(CRuntimeRand::DrawCount(), 3u);  // heading, mouth counter, spare timer
    fish.SetSwimRange(-50, 50, 3, -22, -75, -75);
    fish.Turn(0, 0, 8);
    for (int i = 0; i < 40; ++i) fish.Draw(0);  // settled
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The 6-unit box spans 128 pixels. Pixel 30 is about x -1.6, inside a 4-unit fish centred at
    // 0. Pixel 120 is about y 2.6, and pixel 2 is near a corner; both lie outside it.
    glOrtho(-3, 3, -3, 3, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glColor3f(1, 1, 1);
    fish.m_fPosX = 0.0f;
    // Counted over one frame drawn after settling, so the figure is the steady per-frame number.
    const uint64_t before = CRuntimeRand::DrawCount();
    fish.Draw(0);
    EXPECT_EQ(CRuntimeRand::DrawCount() - before, 3u);  // FollowHeading one, StepJitter two
    // Makes sure rendering has finished before the pixels are read.
    glFinish();
    // The fish (4 units long at size 4) covers the middle and not the corners.
    EXPECT_NE(Red(ctx.Pixel(64, 64)), 0);
    EXPECT_NE(Red(ctx.Pixel(30, 64)), 0);
    EXPECT_EQ(Red(ctx.Pixel(2, 2)), 0);
    EXPECT_EQ(Red(ctx.Pixel(64, 120)), 0);
}
