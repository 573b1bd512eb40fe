/*
 * Checks, through a recorder of GL calls, how many vertices each CPlantCalla, CPlantCattleya and
 * CPlantKikuM draw emits and how many random draws each takes, then checks that the calla's stalks
 * and blade middles hold still, when the sway turns, and one bend step of KikuM. VerticesAndDraws
 * wraps each draw: it clears the recording, brackets the draw in a matrix push and pop, and reads
 * how far the CRuntimeRand draw count moved. The plants keep their sway and bend direction in
 * statics shared by every object, so each test resets them before and after.
 */
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "glrec/GlRecorder.h"
#include "glrec/RecorderTest.h"
#include "platform/RuntimeRand.h"
#include "plants/PlantCalla.h"
#include "plants/PlantCattleya.h"
#include "plants/PlantKikuM.h"

using namespace pelagora::platform;
using namespace pelagora::plants;

namespace {

// Returns the vertices one draw emitted and writes through draws how many random numbers it took;
// it relies on no other recording since the clear.
template <class Draw>
size_t VerticesAndDraws(Draw draw, uint64_t& draws)
{
    CGlRecorder::ClearRecording();
    const uint64_t before = CRuntimeRand::DrawCount();
    // The push and pop keep a matrix that a draw leaves turned for its caller from carrying into
    // the next case.
    glPushMatrix();
    draw();
    glPopMatrix();
    draws = CRuntimeRand::DrawCount() - before;
    return CGlRecorder::Vertices().size();
}

}  // namespace

TEST_F(RecorderTest, VerticesAndRandomDrawsPerDraw)
{
    CRuntimeRand::Reset();
    auto calla = std::make_unique<CPlantCalla>();
    auto cattleya = std::make_unique<CPlantCattleya>();
    auto kikuM = std::make_unique<CPlantKikuM>();
    struct Case {
        const char* name;
        std::function<void()> draw;
        size_t vertices;
        std::vector<int> script;
        uint64_t draws;
    };
    // Each script is the random values fed to the draw: "calla 0, flag re-chosen" takes 20 and
    // then 3, so two draws, while the cattleya and KikuM draws take none.
    const Case cases[] = {
        {"calla 1", [&] { calla->Draw(1); }, 2068, {11}, 1},
        {"calla 0, flag re-chosen", [&] { calla->Draw(0); }, 956, {20, 3}, 2},
        {"calla other", [&] { calla->Draw(4); }, 0, {7}, 1},
        {"cattleya 1", [&] { cattleya->Draw(1); }, 372, {}, 0},
        {"cattleya 0", [&] { cattleya->Draw(0); }, 150, {}, 0},
        {"cattleya other", [&] { cattleya->Draw(2); }, 0, {}, 0},
        {"kikuM", [&] { kikuM->Draw(); }, 2442, {}, 0},
    };
    // The cases run in order on the same three objects, so state one draw leaves behind is where
    // the next starts.
    for (const Case& c : cases) {
        CRuntimeRand::Script(c.script);
        uint64_t draws = 0;
        EXPECT_EQ(VerticesAndDraws(c.draw, draws), c.vertices) << c.name;
        EXPECT_EQ(draws, c.draws) << c.name;
        // Zero left over, with the draw count, shows the draw took its whole script and no more.
        EXPECT_EQ(CRuntimeRand::ScriptRemaining(), 0u) << c.name;
    }
}

// With the sway stepped to 0 every frame is the identity: only the flutter
// moves the blades, and never their middle column; stalks never move.
TEST_F(RecorderTest, CallaMiddleColumnNeverFluttersAndStalksStayPut)
{
    CRuntimeRand::Reset();
    auto calla = std::make_unique<CPlantCalla>();
    std::vector<GlVertex> first, second;
    for (auto* out : {&first, &second}) {
        CPlantCalla::s_fSway = -0.01f;
        CPlantCalla::s_bSwayUp = true;
        // Only the wave phase differs between the two passes, so any z that changes comes from the
        // flutter.
        calla->m_fWavePhase = out == &first ? 0.3f : 2.1f;
        calla->m_nWaveCount = 0;
        CRuntimeRand::Script({1});
        uint64_t draws = 0;
        VerticesAndDraws([&] { calla->Draw(0); }, draws);
        *out = CGlRecorder::Vertices();
    }
    ASSERT_EQ(first.size(), 956u);
    const size_t stalkVertices = 576;
    bool fluttered = false;
    for (size_t i = 0; i < first.size(); ++i) {
        // Two 956-vertex passes: the first 576 are the stalks, then blocks of 10 in which offsets
        // 4 and 5 ((i-576)%10/2 == 2) are the middle column; for example i = 580 must match and i
        // = 582 may move.
        const bool same = first[i].position[2] == second[i].position[2];
        if (i < stalkVertices || ((i - stalkVertices) % 10) / 2 == 2)
            EXPECT_TRUE(same) << "vertex " << i;
        else if (!same)
            fluttered = true;
    }
    // Without this a draw with no flutter at all would pass.
    EXPECT_TRUE(fluttered);
    CPlantCalla::s_fSway = 0.0f;
    CPlantCalla::s_bSwayUp = true;
}

// The sway's turning points, as draws counted from the start.
TEST_F(RecorderTest, SwayTurningPoints)
{
    CRuntimeRand::Reset();
    auto calla = std::make_unique<CPlantCalla>();
    auto cattleya = std::make_unique<CPlantCattleya>();
    struct Case {
        const char* name;
        std::function<void()> draw;
        std::function<bool()> up;
        std::vector<int> turns;
    };
    // Counting starts from sway 0 moving up for both plants.
    CPlantCalla::s_fSway = 0.0f;
    CPlantCalla::s_bSwayUp = true;
    CPlantCattleya::s_fSway = 0.0f;
    CPlantCattleya::s_bSwayUp = true;
    const Case cases[] = {
        {"calla", [&] { CRuntimeRand::Script({1}); calla->Draw(7); }, [] { return CPlantCalla::s_bSwayUp; },
         {500, 1500, 2500}},
        {"cattleya", [&] { cattleya->Draw(2); }, [] { return CPlantCattleya::s_bSwayUp; }, {126, 378, 630}},
    };
    for (const Case& c : cases) {
        std::vector<int> turns;
        // n counts draws from 1. The calla turns at 500, 1500 and 2500 and the cattleya at 126,
        // 378 and 630: in each the first turn comes at half the spacing of the later ones.
        for (int n = 1; n <= c.turns.back(); ++n) {
            const bool was = c.up();
            glPushMatrix();
            c.draw();
            glPopMatrix();
            if (was != c.up()) turns.push_back(n);
        }
        EXPECT_EQ(turns, c.turns) << c.name;
    }
    CPlantCalla::s_fSway = 0.0f;
    CPlantCalla::s_bSwayUp = true;
    CPlantCattleya::s_fSway = 0.0f;
    CPlantCattleya::s_bSwayUp = true;
}

TEST(KikuMBend, TurnsAtTheLimitInTheSameCall)
{
    CRuntimeRand::Reset();
    CPlantKikuM k;
    // With the value at 9.9, a step of 0.25 and a limit of 10, the one call must both reverse and
    // move, which leaves 9.75 and the shared direction down.
    k.m_fBendStep = 0.25f;
    k.m_fBendValue = 9.9f;
    CPlantKikuM::s_bBendUp = true;
    k.m_nBendCount = 2;
    float values[13];
    k.StepBend(values, 13, 10);
    EXPECT_FLOAT_EQ(k.m_fBendValue, 9.75f);
    EXPECT_FALSE(CPlantKikuM::s_bBendUp);
    // s_bBendUp is shared by every KikuM, so it is put back.
    CPlantKikuM::s_bBendUp = true;
}
