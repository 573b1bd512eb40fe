/*
 * Draws single plants inside an 8×8 offscreen GL context to check what Draw and Init do beyond
 * construction. It covers how many numbers Calla's draw takes and how it sets its flag, when
 * Cattleya's shared sway reverses, what Hasu's compiled list and per-draw phase do, and the
 * colours baked into the layer display lists. Each test needs the context to be current before any
 * GL call. CRuntimeRand is reset so that counts belong to the call under test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "egl/OffscreenContext.h"
#include "platform/RuntimeRand.h"
#include "plants/PlantCalla.h"
#include "plants/PlantCattleya.h"
#include "plants/PlantHasu.h"
#include "plants/PlantLayerLists.h"

using namespace pelagora::platform;
using namespace pelagora::plants;

TEST(PlantDraws, CallaDrawsOneNumberAndASecondForTheFlagOnTens)
{
    COffscreenContext ctx(8, 8);
    ASSERT_TRUE(ctx.Ok());
    struct Case {
        int first, second;
        uint64_t draws;
        int flag;
    };
    // In these cases a first value of 11 takes one draw and sets the flag to 1. Multiples of ten
    // (20, 30) take a second draw: with 20 and 5 the flag is 1, with 30 and 4 it is 0.
    const Case cases[] = {{11, 0, 1, 1}, {20, 5, 2, 1}, {30, 4, 2, 0}};
    for (const Case& c : cases) {
        CRuntimeRand::Reset();
        auto calla = std::make_unique<CPlantCalla>();
        // The second Reset discards the construction draws, so DrawCount measures only Draw.
        CRuntimeRand::Reset();
        CRuntimeRand::Script({c.first, c.second});
        // The push and pop keep the modelview stack balanced from one case to the next.
        glPushMatrix();
        calla->Draw(1);
        glPopMatrix();
        EXPECT_EQ(CRuntimeRand::DrawCount(), c.draws) << c.first;
        EXPECT_EQ(calla->m_nFlag, c.flag) << c.first;
    }
}

TEST(PlantDraws, CattleyaSwayTurnsAt126AndEvery504)
{
    COffscreenContext ctx(8, 8);
    ASSERT_TRUE(ctx.Ok());
    CRuntimeRand::Reset();
    auto plant = std::make_unique<CPlantCattleya>();
    // The sway state is static and shared by all Cattleya objects. It is set to a known start here
    // and restored at the end so later tests see the same start.
    CPlantCattleya::s_fSway = 0.0f;
    CPlantCattleya::s_bSwayUp = true;
    int turnedDown = 0, turnedUp = 0;
    for (int n = 1; n <= 504 + 126; ++n) {
        const bool wasUp = CPlantCattleya::s_bSwayUp;
        glPushMatrix();
        plant->Draw(2);  // draws nothing but still sways
        glPopMatrix();
        // Records only the first turn in each direction.
        if (wasUp && !CPlantCattleya::s_bSwayUp && !turnedDown) turnedDown = n;
        if (!wasUp && CPlantCattleya::s_bSwayUp && !turnedUp) turnedUp = n;
    }
    EXPECT_EQ(turnedDown, 126);
    // 378 = 126 + 252, half of the 504 period. The next downward turn, at 630 = 126 + 504, is
    // shown by the flag checked below.
    EXPECT_EQ(turnedUp, 378);
    EXPECT_FALSE(CPlantCattleya::s_bSwayUp);  // turned down again at 630
    CPlantCattleya::s_fSway = 0.0f;
    CPlantCattleya::s_bSwayUp = true;
}

TEST(PlantDraws, HasuInitCompilesOneDrawThatOnlyCountsItsWave)
{
    COffscreenContext ctx(8, 8);
    ASSERT_TRUE(ctx.Ok());
    CRuntimeRand::Reset();
    auto hasu = std::make_unique<CPlantHasu>();
    EXPECT_EQ(hasu->Init(), 1);
    EXPECT_TRUE(glIsList(hasu->m_nList));
    EXPECT_FLOAT_EQ(hasu->m_fWavePhase, 5.0f);
    EXPECT_EQ(hasu->m_nWaveCount, 2);
    // Over the next three draws the phase moves by the step and by pi/50.
    const float start = hasu->m_fWavePhase;
    for (int i = 0; i < 3; ++i) hasu->Draw();
    EXPECT_NEAR(hasu->m_fWavePhase, start + hasu->m_fWaveStepBase + 0.06283185f, 1e-5);
    GLint depth = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    // A depth of 1 after three draws means Draw pops every matrix it pushes.
    EXPECT_EQ(depth, 1);
}

TEST(PlantDraws, LayerListsHoldTheirColourRamps)
{
    COffscreenContext ctx(8, 8);
    ASSERT_TRUE(ctx.Ok());
    struct Case {
        GLuint (*build)();
        int layer44[3];
    };
    const Case cases[] = {
        {&CPlantLayerLists::BuildLayerList1, {182, 226, 182}},
        {&CPlantLayerLists::BuildLayerList2, {226, 182, 138}},
        {&CPlantLayerLists::BuildLayerList3, {68, 24, 92}},
    };
    for (const Case& c : cases) {
        const GLuint id = c.build();
        ASSERT_TRUE(glIsList(id));
        // The last colour set in the list is layer 44's.
        glColor3ub(0, 0, 0);
        glCallList(id);
        float colour[4];
        glGetFloatv(GL_CURRENT_COLOR, colour);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(colour[i] * 255.0f, c.layer44[i], 0.01) << i;
    }
    // And after Init, list 0 is none and the three others are distinct.
    CPlantLayerLists holder;
    // The sixth argument is the one that lands in m_rotation[2].
    holder.Init(10.5f, 10.4f, 10.05f, 1, 2, 3);
    EXPECT_EQ(holder.m_lists[0], 0u);
    EXPECT_NE(holder.m_lists[1], holder.m_lists[2]);
    EXPECT_NE(holder.m_lists[2], holder.m_lists[3]);
    EXPECT_FLOAT_EQ(holder.m_rotation[2], 3.0f);
}
