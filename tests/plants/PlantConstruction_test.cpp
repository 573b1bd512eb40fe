/*
 * Checks how each plant type's constructor consumes numbers from CRuntimeRand. A scripted run of
 * draws is fed in, one object is built, and the test confirms two things: exactly that many draws
 * were taken, and each member reached the value those draws imply. DrawCount and the script are
 * shared static state, so Reset must come before Script and before any unscripted build. Types
 * that set up without randomness are checked to take no draws. The whole CSceneLayout is checked
 * to take 709 draws in its members' declared order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/RuntimeRand.h"
#include "plants/PlantConstants.h"
#include "plants/SceneLayout.h"

using namespace pelagora::platform;
using namespace pelagora::plants;

namespace {

// One member's value after construction from scripted draws.
struct Reached {
    // Label streamed on failure, so the row whose value differs is named in the output.
    std::string member;
    float actual;
    float expected;
};

// Compares every row with EXPECT_FLOAT_EQ, a non-fatal check, so all differing members are
// reported in one run instead of only the first.
void ExpectReached(const std::vector<Reached>& table)
{
    for (const Reached& r : table) EXPECT_FLOAT_EQ(r.actual, r.expected) << r.member;
}

// Scripts the draws, builds one object and checks that it took exactly them.
template <class Plant>
std::unique_ptr<Plant> BuildScripted(std::vector<int> draws)
{
    // Clears the draw counter and any leftover script, so the counts checked below belong to this
    // one object only.
    CRuntimeRand::Reset();
    // The size is taken before the move, because the moved-from vector's contents are unspecified
    // afterwards.
    const std::size_t n = draws.size();
    CRuntimeRand::Script(std::move(draws));
    auto plant = std::make_unique<Plant>();
    // The two checks together pin the count. Too few draws leave script entries unused; too many
    // push DrawCount past n.
    EXPECT_EQ(CRuntimeRand::DrawCount(), n);
    EXPECT_EQ(CRuntimeRand::ScriptRemaining(), 0u);
    return plant;
}

}  // namespace

TEST(PlantConstruction, SyagaTakesSixDrawsInOrder)
{
    // The first draw, 197, reaches m_fDrift as 197 % 100 = 97, as the row's label says. The other
    // five feed the wave, bend and scale members.
    auto p = BuildScripted<CPlantSyaga>({197, 3, 4, 2, 17, 1});
    ExpectReached({
        {"drift (% 100)", p->m_fDrift, 97},
        {"m_fWaveFreq", p->m_fWaveFreq, PlantPiOver(7)},
        {"m_fBendStep", p->m_fBendStep, 0.05f},
        {"bend spare (% 5)", p->m_fBendSpare, 2},
        {"m_fBendValue", p->m_fBendValue, 7},
        {"m_fWaveStep", p->m_fWaveStep, PlantPiOver(16)},
        {"m_plantScale.x", p->m_plantScale[0], 0.1f},
        {"m_partScale.z", p->m_partScale[2], 5},
        {"m_fWavePhase", p->m_fWavePhase, 5},
    });
}

TEST(PlantConstruction, KatakuriAndTuwabukiDrawFiveSparesThenTheirScale)
{
    // The same eight draws feed both types. The first becomes spare 55 (155 % 100) and the next
    // four pass through unchanged, so both constructors take spares in the same order and differ
    // only in the part scale they derive (15 against 5).
    const std::vector<int> draws = {155, 6, 7, 13, 9, 3, 14, 8};
    auto k = BuildScripted<CPlantKatakuri>(draws);
    auto t = BuildScripted<CPlantTuwabuki>(draws);
    const int spares[5] = {55, 1, 2, 3, 4};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(k->m_spareDraws[i], spares[i]);
        EXPECT_EQ(t->m_spareDraws[i], spares[i]);
    }
    ExpectReached({
        {"katakuri scale.x", k->m_plantScale[0], 0.7f},
        {"katakuri scale.y", k->m_plantScale[1], 0.9f},
        {"katakuri scale.z", k->m_plantScale[2], 1.7f},
        {"katakuri part scale", k->m_partScale[1], 15},
        {"tuwabuki scale.x", t->m_plantScale[0], 0.7f},
        {"tuwabuki scale.z", t->m_plantScale[2], 1.7f},
        {"tuwabuki part scale", t->m_partScale[1], 5},
    });
}

TEST(PlantConstruction, TeteTeteTakesEightDrawsInOrder)
{
    // As with Syaga, the leading 142 reaches m_fDrift as 142 % 100 = 42.
    auto p = BuildScripted<CPlantTeteTete>({142, 2, 3, 15, 2, 1, 2, 9});
    ExpectReached({
        {"drift", p->m_fDrift, 42},
        {"m_fWaveFreq", p->m_fWaveFreq, PlantPiOver(6)},
        {"bend step", p->m_fBendStep, 0.4f},
        {"bend value", p->m_fBendValue, 5},
        {"m_fWaveStep", p->m_fWaveStep, PlantPiOver(7) * 0.5f},
        {"scale.x", p->m_plantScale[0], 0.3f},
        {"scale.y", p->m_plantScale[1], 0.5f},
        {"scale.z", p->m_plantScale[2], 1.9f},
    });
}

TEST(PlantConstruction, KikuMTakesEightDrawsInOrder)
{
    // Here the leading 112 reaches m_fSway as 12 rather than a drift member.
    auto p = BuildScripted<CPlantKikuM>({112, 1, 2, 18, 3, 0, 5, 9});
    ExpectReached({
        {"m_fSway", p->m_fSway, 12},
        {"m_fWaveFreq", p->m_fWaveFreq, PlantPiOver(5)},
        {"m_fBendStep", p->m_fBendStep, 0.15f},
        {"m_fBendValue", p->m_fBendValue, 8},
        {"m_fWaveStep", p->m_fWaveStep, PlantPiOver(19)},
        {"scale.x", p->m_plantScale[0], 0.1f},
        {"scale.y", p->m_plantScale[1], 1.1f},
        {"scale.z", p->m_plantScale[2], 1.9f},
    });
}

TEST(PlantConstruction, AjisaiTakesNineDrawsInOrder)
{
    // The base and spare copies must equal the derived bend step. The phase spare is 0.2 of the
    // phase step, computed in double and then narrowed to float so the comparison matches.
    auto p = BuildScripted<CPlantAjisai>({133, 4, 0, 4, 16, 2, 1, 0, 9});
    ExpectReached({
        {"m_fDrift", p->m_fDrift, 33},
        {"m_fWaveFreq", p->m_fWaveFreq, PlantPiOver(14)},
        {"m_fBendStep", p->m_fBendStep, 0.025f},
        {"m_fBendStepBase", p->m_fBendStepBase, 0.025f},
        {"m_fBendStepSpare", p->m_fBendStepSpare, 0.025f},
        {"m_fBend", p->m_fBend, 6},
        {"m_fPhaseStep", p->m_fPhaseStep, PlantPiOver(17)},
        {"m_fPhaseStepBase", p->m_fPhaseStepBase, PlantPiOver(17)},
        {"m_fPhaseStepSpare", p->m_fPhaseStepSpare, static_cast<float>(PlantPiOver(17) * 0.2)},
        {"scale.x", p->m_plantScale[0], 0.3f},
        {"scale.y", p->m_plantScale[1], 0.1f},
        {"scale.z", p->m_plantScale[2], 1.9f},
    });
}

TEST(PlantConstruction, HasuTakesSixDrawsInOrder)
{
    // With only six draws, m_plantScale.y and m_partScale.x are expected to stay 0 after
    // construction.
    auto p = BuildScripted<CPlantHasu>({177, 0, 4, 19, 1, 3});
    ExpectReached({
        {"m_fSway", p->m_fSway, 77},
        {"m_fWaveFreq", p->m_fWaveFreq, PlantPiOver(5)},
        {"m_fSpareAmp", p->m_fSpareAmp, 0.0005f},
        {"m_fSpareCount", p->m_fSpareCount, 9},
        {"m_fWaveStep", p->m_fWaveStep, PlantPiOver(31)},
        {"m_fWaveStepBase", p->m_fWaveStepBase, PlantPiOver(33)},
        {"m_plantScale.y", p->m_plantScale[1], 0},
        {"m_partScale.x", p->m_partScale[0], 0},
    });
}

TEST(PlantConstruction, CattleyaTakesNineDrawsInOrder)
{
    // The last three draws 0, 5, 9 give scale x, y, z as 10.5, 11.0, 11.4.
    auto p = BuildScripted<CPlantCattleya>({105, 3, 1, 2, 18, 4, 0, 5, 9});
    ExpectReached({
        {"m_fSway", p->m_fSway, 5},
        {"m_fWaveFreq", p->m_fWaveFreq, PlantPiOver(13)},
        {"spare bend 0", p->m_fSpareBend[0], 0.05f},
        {"spare bend 1", p->m_fSpareBend[1], 0.05f},
        {"spare small", p->m_fSpareBendSmall, 0.015f},
        {"spare value", p->m_fSpareValue, 8},
        {"m_fWaveStep", p->m_fWaveStep, PlantPiOver(19)},
        {"scale.x", p->m_plantScale[0], 10.5f},
        {"scale.y", p->m_plantScale[1], 11.0f},
        {"scale.z", p->m_plantScale[2], 11.4f},
    });
}

TEST(PlantConstruction, CallaTakesEightDrawsInOrder)
{
    // The integer flag is cast to float so it can share the float table.
    auto p = BuildScripted<CPlantCalla>({161, 2, 3, 17, 0, 1, 2, 3});
    ExpectReached({
        {"m_fSway", p->m_fSway, 61},
        {"spare bend", p->m_fSpareBend[1], 0.075f},
        {"spare small", p->m_fSpareBendSmall, 0.02f},
        {"spare value", p->m_fSpareValue, 7},
        {"m_fWaveStep", p->m_fWaveStep, PlantPiOver(15)},
        {"m_fWaveFreq", p->m_fWaveFreq, 1.5707963f},
        {"scale.x", p->m_plantScale[0], 10.6f},
        {"scale.y", p->m_plantScale[1], 10.7f},
        {"scale.z", p->m_plantScale[2], 10.8f},
        {"flag", static_cast<float>(p->m_nFlag), 1},
    });
}

TEST(PlantConstruction, HoteiATTakesNineDrawsInOrder)
{
    // The trailing draws 0, 9, 5 give 10.5, 11.4, 11.0, which are Cattleya's values with y and z
    // swapped. So each axis takes its own draw in x, y, z order.
    auto p = BuildScripted<CPlantHoteiAT>({188, 3, 2, 1, 16, 4, 0, 9, 5});
    ExpectReached({
        {"drift", p->m_fDrift, 88},
        {"m_fWaveFreq", p->m_fWaveFreq, PlantPiOver(13)},
        {"spare bend", p->m_fSpareBend[0], 0.075f},
        {"spare bend copy", p->m_fSpareBend[1], 0.075f},
        {"spare small", p->m_fSpareBendSmall, 0.01f},
        {"spare value", p->m_fSpareValue, 6},
        {"m_fWaveStep", p->m_fWaveStep, PlantPiOver(19)},
        {"scale.x", p->m_plantScale[0], 10.5f},
        {"scale.y", p->m_plantScale[1], 11.4f},
        {"scale.z", p->m_plantScale[2], 11.0f},
    });
}

TEST(PlantConstruction, GrassFillsItsHeightsInIndexOrder)
{
    // Draws run 100, 107, 114 and so on, and each height is (draw % 100) * 0.001. Index 1 gives 7
    // * 0.001 = 0.007; index 359 gives 2613 % 100 = 13, so 0.013.
    std::vector<int> draws(360);
    for (int i = 0; i < 360; ++i) draws[i] = i * 7 + 100;
    auto p = BuildScripted<CPlantGrass>(draws);
    // Spot-checks both ends and the middle to show that height i takes draw i.
    for (int i : {0, 1, 2, 179, 358, 359})
        EXPECT_FLOAT_EQ(p->m_heights[i], static_cast<float>((draws[i] % 100) * 0.001)) << i;
}

TEST(PlantConstruction, ModelsWithoutRandomSetUpDrawNothing)
{
    // No script is set, so any draw from these constructors would show up in the zero count below.
    CRuntimeRand::Reset();
    auto group = std::make_unique<CPlantGroup>();
    auto haku = std::make_unique<CPlantHakuMokuren>();
    auto scenery = std::make_unique<CDecorScenery>();
    auto cluster = std::make_unique<CPlantLeafCluster>();
    auto quad = std::make_unique<CDecorQuad>();
    auto layers = std::make_unique<CPlantLayerLists>();
    auto mesh = std::make_unique<CPlantHoteiATMesh>();
    auto bed = std::make_unique<CPlantBed>();
    EXPECT_EQ(CRuntimeRand::DrawCount(), 0u);
    // The remaining checks confirm values fixed in the constructors rather than drawn.
    EXPECT_EQ(group->m_meshScale[0], 10);
    EXPECT_FLOAT_EQ(group->m_fTiltSpeed, 0.5f);
    EXPECT_EQ(scenery->m_nVertexScale, 200);
    EXPECT_FLOAT_EQ(mesh->m_scale[0], 50);
    EXPECT_FLOAT_EQ(quad->m_rotation[2], 10);
    EXPECT_EQ(bed->m_meshScale[1], 10);
}

// The view constructs its plant members in one fixed order; every later
// random choice of a run depends on how many numbers they take.
TEST(PlantConstruction, TheLayoutsMembersTake709DrawsInDeclaredOrder)
{
    CRuntimeRand::Reset();
    auto layout = std::make_unique<CSceneLayout>();
    // 709 is the total taken by every plant member the layout constructs.
    EXPECT_EQ(CRuntimeRand::DrawCount(), 709u);

    // Replaying the sequence member by member gives the same objects: the
    // first Syaga is built from the very first numbers, the grass from the last.
    CRuntimeRand::Reset();
    // Syaga is declared first, so one built straight after Reset must match the layout's first
    // Syaga.
    auto syaga = std::make_unique<CPlantSyaga>();
    EXPECT_FLOAT_EQ(layout->m_syagaPlants[0].m_fWaveStep, syaga->m_fWaveStep);
    EXPECT_FLOAT_EQ(layout->m_syagaPlants[0].m_fBendValue, syaga->m_fBendValue);
    CRuntimeRand::Reset();
    // Skips the 709 - 360 = 349 draws taken by every earlier member, leaving the last 360 for the
    // grass.
    for (int i = 0; i < 709 - 360; ++i) rt_rand();
    auto grass = std::make_unique<CPlantGrass>();
    for (int i = 0; i < 360; ++i) ASSERT_FLOAT_EQ(layout->m_grass.m_heights[i], grass->m_heights[i]) << i;
    CRuntimeRand::Reset();
    // KikuM starts after exactly 300 earlier draws in the declared order.
    for (int i = 0; i < 300; ++i) rt_rand();
    auto kikuM = std::make_unique<CPlantKikuM>();
    EXPECT_FLOAT_EQ(layout->m_kikuM.m_fWaveStep, kikuM->m_fWaveStep);
    EXPECT_FLOAT_EQ(layout->m_kikuM.m_plantScale[2], kikuM->m_plantScale[2]);
}
