#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "egl/OffscreenContext.h"
#include "platform/RuntimeRand.h"
#include "plants/SceneLayout.h"

using namespace pelagora::platform;
using namespace pelagora::plants;

namespace {


// Runs the layout's start-up pieces in the aquarium's order on a flat floor,
// with stand-ins for the aquarium's own steps between them, and records when
// each stand-in ran and how many numbers had been drawn by then.
class CRecordingHost {
public:
    struct Call {
        std::string what;
        uint64_t drawsBefore;
        GLint listBeingCompiled;
    };

    void BuildScene(CSceneLayout& layout, const SceneTank& tank)
    {
        static FloorGrid floor;
        for (int row = 0; row <= 100; ++row)
            for (int col = 0; col <= 100; ++col)
                floor[row][col] = {static_cast<float>(row - 50), m_floorHeight, static_cast<float>(col - 50)};
        s_current = this;
        layout.LayOutRingPlants(floor, tank);
        layout.LayOutSinglePlants(floor, tank, [this](const char* name, GLuint* texture) {
            Note(std::string("picture ") + name);
            glGenTextures(1, texture);
            glBindTexture(GL_TEXTURE_2D, *texture);
        });
        layout.LayOutDecorations(tank);
        layout.PlacePickingStrips(tank);
        layout.PlaceBubbleEmitter(floor, tank);
        Note("bubbles");
        // The emitter's own draws follow; the layout must not care how many.
        for (int i = 0; i < m_bubbleDraws; ++i) rt_rand();
        Note("fish");
        layout.BuildSceneLists(tank, m_texPlant2, [] { s_current->Note("stripX"); },
                               [] { s_current->Note("stripY"); });
        layout.BuildStillLists(tank);
        Note("player");
        const PlantPos& p = CSceneLayout::kPlayerStart;
        m_player[0] = p.x;
        m_player[1] = p.y;
        m_player[2] = p.z;
        s_current = nullptr;
    }

    std::vector<Call> m_calls;
    float m_player[3] = {};
    float m_floorHeight = 0.0f;
    int m_bubbleDraws = 2400;
    GLuint m_texPlant2 = 0;

private:
    void Note(std::string what)
    {
        GLint list = 0;
        glGetIntegerv(GL_LIST_INDEX, &list);
        m_calls.push_back({std::move(what), CRuntimeRand::DrawCount(), list});
    }
    static CRecordingHost* s_current;
};

CRecordingHost* CRecordingHost::s_current = nullptr;

struct SceneFixture : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(ctx.Ok());
        CRuntimeRand::Reset();
        layout = std::make_unique<CSceneLayout>();
    }
    void Build() { host.BuildScene(*layout, kTank); }

    COffscreenContext ctx{16, 16};
    CRecordingHost host;
    std::unique_ptr<CSceneLayout> layout;
};

}  // namespace

TEST_F(SceneFixture, PlantStepsTake1047DrawsBeforeTheBubbles)
{
    Build();
    ASSERT_EQ(host.m_calls.size(), 6u);
    const char* order[] = {"picture KikuM0", "bubbles", "fish", "stripX", "stripY", "player"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(host.m_calls[i].what, order[i]) << i;
    // 709 numbers went to the constructors, 1,047 to the plants' layout.
    EXPECT_EQ(host.m_calls[0].drawsBefore, 709u + 103 + 2);
    EXPECT_EQ(host.m_calls[1].drawsBefore, 709u + 1047);
    // After the bubbles nothing of the layout draws again.
    for (std::size_t i = 2; i < host.m_calls.size(); ++i)
        EXPECT_EQ(host.m_calls[i].drawsBefore, 709u + 1047 + 2400) << host.m_calls[i].what;
    EXPECT_EQ(CRuntimeRand::DrawCount(), 709u + 1047 + 2400);
    EXPECT_FLOAT_EQ(host.m_player[2], -77.5f);
}

TEST_F(SceneFixture, StripsStepAcrossTheTankAndTheEmitterSitsBelowIt)
{
    Build();
    for (int k = 0; k <= 100; ++k) {
        EXPECT_NEAR(layout->PickingStripsX()[k].x, -50 + k * 0.990099f, 1e-4) << k;
        EXPECT_FLOAT_EQ(layout->PickingStripsX()[k].y, 0);
        EXPECT_FLOAT_EQ(layout->PickingStripsX()[k].z, -77.5f);
    }
    for (int k = 0; k <= 50; ++k) {
        EXPECT_NEAR(layout->PickingStripsY()[k].y, -20 + k * 1.34f, 1e-4) << k;
        EXPECT_FLOAT_EQ(layout->PickingStripsY()[k].x, 0);
        EXPECT_FLOAT_EQ(layout->PickingStripsY()[k].z, -77.5f);
    }
    EXPECT_FLOAT_EQ(layout->PickingStripsX()[100].x, 49.0099f);
    EXPECT_FLOAT_EQ(layout->PickingStripsY()[50].y, 47.0f);
    EXPECT_FLOAT_EQ(layout->m_bubbleEmitterPos.x, -5);
    EXPECT_FLOAT_EQ(layout->m_bubbleEmitterPos.y, -25);
    EXPECT_FLOAT_EQ(layout->m_bubbleEmitterPos.z, -90);
}

// Each pass moves every strip of a set a tenth of a unit. A set turns where a
// strip of it lies over a unit past a wall, from that strip on: the x strips
// first go left, the y strips up, and those laid out above the top turn the
// rest of their set down in the first pass.
TEST_F(SceneFixture, PickingStripsSweepATenthAPassAndTurnPastTheWalls)
{
    Build();
    auto copy = [](std::span<const PlantPos> s) { return std::vector<PlantPos>(s.begin(), s.end()); };
    const std::vector<PlantPos> x0 = copy(layout->PickingStripsX()), y0 = copy(layout->PickingStripsY());
    layout->SweepPickingStrips(kTank);
    const std::vector<PlantPos> x1 = copy(layout->PickingStripsX()), y1 = copy(layout->PickingStripsY());
    for (size_t k = 0; k < x0.size(); ++k) {
        EXPECT_NEAR(x1[k].x, x0[k].x - 0.1f, 1e-5) << k;
        EXPECT_EQ(x1[k].y, x0[k].y) << k;
    }
    // Strip 35 is the first laid out above the top (25) by more than a unit.
    for (size_t k = 0; k < y0.size(); ++k) {
        EXPECT_NEAR(y1[k].y, y0[k].y + (k < 35 ? 0.1f : -0.1f), 1e-5) << k;
        EXPECT_EQ(y1[k].x, y0[k].x) << k;
    }
    // The x strips reach the left wall's unit, then all come back.
    float lowest = x1[0].x;
    int pass = 1;
    for (; pass < 30 && layout->PickingStripsX()[0].x <= lowest; ++pass) {
        lowest = layout->PickingStripsX()[0].x;
        layout->SweepPickingStrips(kTank);
    }
    EXPECT_LT(lowest, kTank.left - 1.0f);
    EXPECT_GT(lowest, kTank.left - 1.1f - 1e-4f);
    EXPECT_NEAR(layout->PickingStripsX()[0].x, lowest + 0.1f, 1e-5);
    EXPECT_NEAR(layout->PickingStripsX()[100].x, x0[100].x - 0.1f * static_cast<float>(pass - 1) + 0.1f, 1e-4);
}

TEST_F(SceneFixture, EmitterFollowsTheFloorHeightOfItsCell)
{
    host.m_floorHeight = 0.5f;
    Build();
    EXPECT_FLOAT_EQ(layout->m_bubbleEmitterPos.y, -25.5f);
    // A plant on a raised cell stands that much higher too.
    EXPECT_FLOAT_EQ(layout->m_ajisaiPos.y, 0.5f + 0.715f);
}

TEST_F(SceneFixture, SinglePlantsStandOnTheirCells)
{
    Build();
    struct Case {
        const char* name;
        PlantPos pos;
        float x, y, z;
    };
    const Case cases[] = {
        {"ajisai", layout->m_ajisaiPos, -17, 0.715f, -30},
        {"hasu", layout->m_hasuPos, 10, 0.935f, -35},
        {"cattleya", layout->m_cattleyaPos, -17, 3.355f, -30},
        {"calla", layout->m_callaPos, -17, 3.355f, -30},
        {"hoteiAT", layout->m_hoteiATPos, -17, 3.355f, -30},
        {"leaf cluster", layout->m_leafClusterPos, 37, 8, -25},
        {"decoration quad", layout->m_decorQuadPos, -55, 5, -40},
        {"layer lists", layout->m_layerListsPos, 8, 3, -32},
        {"HoteiAT mesh", layout->m_hoteiATMeshPos, 22, 0, -20},
        {"grass", layout->m_grassPos, -60, 2, -20},
        {"plant bed", layout->m_plantBedPos, -25, 9, -50},
        {"syaga 4", layout->m_syagaPos[4], -80, -0.682001f, -22},
        {"tuwabuki 0", layout->m_tuwabukiPos[0], -30, 5.39818f, -34},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.pos.x, c.x, 1e-5) << c.name;
        EXPECT_NEAR(c.pos.y, c.y, 1e-5) << c.name;
        EXPECT_NEAR(c.pos.z, c.z, 1e-5) << c.name;
    }
    EXPECT_FLOAT_EQ(layout->m_tuwabukiPlants[0].m_plantScale[1], 3.5f);
    EXPECT_FLOAT_EQ(layout->m_syagaPlants[9].m_plantScale[0], 0.8f);
    EXPECT_FLOAT_EQ(layout->m_ajisai.m_plantScale[2], 0.04f);
    EXPECT_FLOAT_EQ(layout->m_hasu.m_plantScale[1], 1.8f);
    EXPECT_FLOAT_EQ(layout->m_calla.m_plantScale[0], 4.0f);
    EXPECT_FLOAT_EQ(layout->m_hoteiAT.m_plantScale[2], 4.0f);
    EXPECT_FLOAT_EQ(layout->m_kikuM.m_plantScale[1], 1.5f);
}

// The decorations' layout values come from the draws in the order scale,
// rotation, cell; the plant bed's stems follow straight after.
TEST_F(SceneFixture, DecorationLayoutTakesItsDrawsInColumnOrder)
{
    std::vector<int> draws(105, 0);  // ring plants and the KikuM's cell
    const std::vector<int> decorations = {
        3, 2, 1, 7, 4, 8, 13, 5, 7, 0, 0,  // leaf cluster: scale, signed rotations, cell
        1, 2, 3, 9, 9, 9, 0, 0,            // decoration quad
        50, 44, 46, 0, 0,                  // layer lists
        7, 7, 7, 0, 0,                     // HoteiAT mesh
        12, 6, 3, 40, 2, 90, 0, 0,         // grass
        1, 1, 1, 0, 0,                     // plant bed
        7, 5, 3, 9, 4, 2, 6, 45, 8,        // plant bed, stem 0
    };
    draws.insert(draws.end(), decorations.begin(), decorations.end());
    CRuntimeRand::Script(draws);
    Build();

    struct Case {
        const char* name;
        float actual, expected;
    };
    const CSceneLayout& l = *layout;
    const Case cases[] = {
        {"cluster scale x", l.m_leafCluster.m_scale[0], 18.5f},
        {"cluster scale y", l.m_leafCluster.m_scale[1], 17.4f},
        {"cluster scale z", l.m_leafCluster.m_scale[2], 16.05f},
        {"cluster rotation x (odd sign)", l.m_leafCluster.m_rotation[0], 4},
        {"cluster rotation y (even sign)", l.m_leafCluster.m_rotation[1], -3},
        {"cluster rotation z (% 5)", l.m_leafCluster.m_rotation[2], 2},
        {"quad scale x", l.m_decorQuad.m_scale[0], 11.5f},
        {"quad scale z", l.m_decorQuad.m_scale[2], 13.05f},
        {"quad rotation", l.m_decorQuad.m_rotation[1], 0},
        {"layers scale", l.m_layerLists.m_scale[1], 10.4f},
        {"layers rotation x", l.m_layerLists.m_rotation[0], 5},
        {"layers rotation y", l.m_layerLists.m_rotation[1], 44},
        {"layers rotation z", l.m_layerLists.m_rotation[2], 1},
        {"mesh scale", l.m_hoteiATMesh.m_scale[1], 10.4f},
        {"mesh rotation", l.m_hoteiATMesh.m_rotation[0], 0},
        {"grass scale x", l.m_grass.m_scale[0], 52.5f},
        {"grass scale y", l.m_grass.m_scale[1], 51.4f},
        {"grass scale z", l.m_grass.m_scale[2], 53.05f},
        {"grass rotation", l.m_grass.m_rotation[2], 0},
        {"bed scale", l.m_plantBed.m_scale[2], 20.05f},
        {"stem 0 sway", l.m_plantBed.m_stems[0].sway, 7},
        {"stem 0 sway step", l.m_plantBed.m_stems[0].swayStep, 0.15f},
        {"stem 0 height", l.m_plantBed.m_stems[0].heightOffset, 0.03f},
        {"stem 0 spare count A", static_cast<float>(l.m_plantBed.m_stems[0].countSpareA), 5},
        {"stem 0 spare count B", static_cast<float>(l.m_plantBed.m_stems[0].countSpareB), 7},
        {"stem 0 sway limit", l.m_plantBed.m_stems[0].swayLimit, 55},
        {"stem 0 spare size", l.m_plantBed.m_stems[0].sizeSpare, 9},
        {"stem 0 step spare", l.m_plantBed.m_stems[0].stepSpare, 0.01f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(c.actual, c.expected) << c.name;
    EXPECT_TRUE(l.m_plantBed.m_stems[0].swayUp);
    EXPECT_FALSE(l.m_plantBed.m_stems[0].flagSpare);
    EXPECT_EQ(CRuntimeRand::ScriptRemaining(), 0u);
}

// Display-list names are handed out in order, so the ids show the order in
// which the lists were made.
TEST_F(SceneFixture, ListsAreMadeInLayoutOrder)
{
    Build();
    const CSceneLayout& l = *layout;
    const GLuint* s = l.m_sceneLists;
    const std::vector<std::pair<const char*, GLuint>> order = {
        {"hasu", l.m_hasu.m_nList},
        {"cluster model", l.m_leafCluster.m_lists[0]},
        {"cluster layer 1", l.m_leafCluster.m_lists[1]},
        {"cluster layer 3", l.m_leafCluster.m_lists[3]},
        {"quad model", l.m_decorQuad.m_lists[0]},
        {"layer lists 1", l.m_layerLists.m_lists[1]},
        {"layer lists 3", l.m_layerLists.m_lists[3]},
        {"HoteiAT mesh model", l.m_hoteiATMesh.m_lists[0]},
        {"HoteiAT mesh layer 3", l.m_hoteiATMesh.m_lists[3]},
        {"grass layer 1", l.m_grass.m_lists[1]},
        {"grass layer 3", l.m_grass.m_lists[3]},
        {"bed layer 1", l.m_plantBed.m_lists[1]},
        {"bed layer 3", l.m_plantBed.m_lists[3]},
        {"scene 0", s[0]}, {"scene 1", s[1]}, {"scene 2", s[2]}, {"scene 9", s[9]}, {"scene 3", s[3]},
        {"scene 4", s[4]}, {"scene 5", s[5]}, {"scene 6", s[6]}, {"scene 7", s[7]}, {"scene 8", s[8]},
        {"magnolia 1", l.m_hakuMokuren.m_lists[0]},
        {"magnolia 3", l.m_hakuMokuren.m_lists[2]},
        {"scenery 1", l.m_decorScenery.m_lists[0]},
        {"scenery 4", l.m_decorScenery.m_lists[3]},
        {"blossom", l.m_plantGroup.m_nBlossomList},
    };
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_TRUE(glIsList(order[i].second)) << order[i].first;
        if (i > 0) {
            EXPECT_LT(order[i - 1].second, order[i].second) << order[i - 1].first << " before " << order[i].first;
        }
    }
    EXPECT_EQ(l.m_layerLists.m_lists[0], 0u);
    EXPECT_EQ(l.m_grass.m_lists[0], 0u);
    EXPECT_EQ(l.m_plantBed.m_lists[0], 0u);
    // The strips are compiled into lists 7 and 8.
    EXPECT_EQ(host.m_calls[3].listBeingCompiled, static_cast<GLint>(s[7]));
    EXPECT_EQ(host.m_calls[4].listBeingCompiled, static_cast<GLint>(s[8]));
    EXPECT_EQ(host.m_calls[0].listBeingCompiled, 0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Each small fan of list 9 stands at its own place: calling the list leaves
// the matrix as it found it, with plant texture 2 bound.
TEST_F(SceneFixture, SmallFanListRestoresTheMatrix)
{
    glGenTextures(1, &host.m_texPlant2);
    Build();
    glBindTexture(GL_TEXTURE_2D, 0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    for (int entry : {0, 1, 2, 3, 9}) {
        glCallList(layout->m_sceneLists[entry]);
        float m[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, m);
        for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(m[i], i % 5 == 0 ? 1.0f : 0.0f) << entry << " " << i;
        GLint depth = 0;
        glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
        EXPECT_EQ(depth, 1) << entry;
    }
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(static_cast<GLuint>(bound), host.m_texPlant2);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}
