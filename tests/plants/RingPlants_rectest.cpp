#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "common/FloorLayoutHost.h"
#include "common/SceneTestTank.h"
#include "glrec/GlRecorder.h"
#include "glrec/RecorderTest.h"
#include "geometry/TankBounds.h"
#include "platform/RuntimeRand.h"
#include "plants/PlantKatakuri.h"
#include "plants/PlantSyaga.h"
#include "plants/PlantTeteTete.h"
#include "plants/PlantTuwabuki.h"
#include "plants/SceneLayout.h"
#include "scene/LayoutPlants.h"
#include "scene/SceneDrawing.h"
#include "settings/AquariumSettings.h"

using namespace pelagora::geometry;
using namespace pelagora::platform;
using namespace pelagora::plants;
using namespace pelagora::scene;
using namespace pelagora::settings;

namespace {

struct RingPlants {
    RingPlants()
    {
        CRuntimeRand::Reset();
        syaga = std::make_unique<CPlantSyaga>();
        katakuri = std::make_unique<CPlantKatakuri>();
        teteTete = std::make_unique<CPlantTeteTete>();
        tuwabuki = std::make_unique<CPlantTuwabuki>();
        // Unit plant scales: the leaf geometry reaches the eye unscaled.
        for (float* s : {syaga->m_plantScale, katakuri->m_plantScale, teteTete->m_plantScale, tuwabuki->m_plantScale})
            s[0] = s[1] = s[2] = 1.0f;
    }
    std::unique_ptr<CPlantSyaga> syaga;
    std::unique_ptr<CPlantKatakuri> katakuri;
    std::unique_ptr<CPlantTeteTete> teteTete;
    std::unique_ptr<CPlantTuwabuki> tuwabuki;
};

void Record(const std::function<void()>& draw)
{
    CGlRecorder::ClearRecording();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    draw();
}

double Length(const std::array<double, 3>& p) { return std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]); }

}  // namespace

// Vertices per draw, strips per draw and where each leaf starts: every leaf's
// first vertex is its base, which its placement brings onto the plant's centre.
TEST_F(RecorderTest, RingPlantDrawsEmitTheirLeavesFromTheCentre)
{
    RingPlants p;
    struct Case {
        const char* name;
        std::function<void()> draw;
        size_t vertices, strips;
        int stripsPerLeaf;  // 0: the leaves do not start on the centre
    };
    const Case cases[] = {
        {"syaga 0", [&] { p.syaga->Draw(0); }, 1728, 72, 3},
        {"syaga 2", [&] { p.syaga->Draw(2); }, 792, 33, 3},
        {"syaga 1", [&] { p.syaga->Draw(1); }, 0, 0, 0},
        {"syaga still", [&] { p.syaga->DrawStatic(); }, 1728, 72, 3},
        {"katakuri", [&] { p.katakuri->Draw(); }, 112, 4, 1},
        {"tetetete", [&] { p.teteTete->Draw(); }, 504, 18, 3},
        {"tetetete small", [&] { p.teteTete->DrawSmall(); }, 756, 27, 3},
        {"tuwabuki", [&] { p.tuwabuki->Draw(); }, 192, 8, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Record(c.draw);
        EXPECT_EQ(CGlRecorder::Vertices().size(), c.vertices);
        const auto& prims = CGlRecorder::Primitives();
        ASSERT_EQ(prims.size(), c.strips);
        for (const GlPrimitive& s : prims) EXPECT_EQ(s.mode, static_cast<GLenum>(GL_QUAD_STRIP));
        EXPECT_EQ(CGlRecorder::StackDepth(GL_MODELVIEW), 1);
        if (c.stripsPerLeaf == 0) continue;
        for (size_t i = 0; i < prims.size(); i += static_cast<size_t>(c.stripsPerLeaf)) {
            const GlVertex& base = CGlRecorder::Vertices()[prims[i].firstVertex];
            EXPECT_LT(Length(base.Eye()), 2e-5) << "leaf " << i / static_cast<size_t>(c.stripsPerLeaf);
        }
    }
}

// The still draws go without a frame (glVertex3f), the moving ones through it
// (glVertex3fv); the stored tip column of the rosette leaf is never drawn.
TEST_F(RecorderTest, RingPlantLeavesAreSentAsTheirDrawsSay)
{
    RingPlants p;
    struct Case {
        const char* name;
        std::function<void()> draw;
        const char* vertexCall;
        size_t strip;  // vertices per strip
    };
    const Case cases[] = {
        {"syaga", [&] { p.syaga->Draw(0); }, "glVertex3fv", 24},
        {"syaga still", [&] { p.syaga->DrawStatic(); }, "glVertex3f", 24},
        {"katakuri", [&] { p.katakuri->Draw(); }, "glVertex3f", 28},
        {"tetetete", [&] { p.teteTete->Draw(); }, "glVertex3fv", 28},
        {"tuwabuki", [&] { p.tuwabuki->Draw(); }, "glVertex3f", 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Record(c.draw);
        EXPECT_EQ(CGlRecorder::Count(c.vertexCall), CGlRecorder::Vertices().size());
        EXPECT_EQ(CGlRecorder::Count("glNormal3f"), CGlRecorder::Vertices().size());
        EXPECT_EQ(CGlRecorder::Count("glTexCoord2f"), CGlRecorder::Vertices().size());
        for (const GlPrimitive& s : CGlRecorder::Primitives()) EXPECT_EQ(s.vertexCount, c.strip);
    }
}

// Each leaf is placed with the size the part scale had before it, then grown
// to its own: the placement lags one leaf behind.
TEST_F(RecorderTest, TuwabukiPlacesEachLeafWithThePreviousLeafsScale)
{
    RingPlants p;
    Record([&] { p.tuwabuki->Draw(); });
    const auto& calls = CGlRecorder::Calls();
    std::vector<std::array<double, 3>> shifts;
    for (const GlCall& c : calls)
        if (c.Name() == "glTranslatef" && (c[0] != 0 || c[1] != 0 || c[2] != 0)) shifts.push_back({c[0], c[1], c[2]});
    ASSERT_EQ(shifts.size(), 4u);
    const float placedWith[4][3] = {{5, 5, 5}, {10, 10, 5}, {10, 10, 10}, {10, 10, 15}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(shifts[i][0], -0.0905328f * placedWith[i][0]) << i;
        EXPECT_FLOAT_EQ(shifts[i][1], -0.184795f * placedWith[i][1]) << i;
        EXPECT_FLOAT_EQ(shifts[i][2], 0.232735f * placedWith[i][2]) << i;
    }
    // Leaf i is drawn at (10, 10, 5 i): its cup is 0.26 deep in the mesh.
    const auto& prims = CGlRecorder::Primitives();
    for (int leaf = 0; leaf < 4; ++leaf) {
        float lo = 1e9f, hi = -1e9f;
        for (int half = 0; half < 2; ++half)
            for (const GlVertex& v : CGlRecorder::VerticesOf(prims[static_cast<size_t>(leaf * 2 + half)])) {
                lo = std::fmin(lo, v.position[2]);
                hi = std::fmax(hi, v.position[2]);
            }
        EXPECT_NEAR(hi - lo, 0.26f * 5.0f * static_cast<float>(leaf + 1), 0.01f * (leaf + 1)) << leaf;
    }
    EXPECT_FLOAT_EQ(p.tuwabuki->m_partScale[2], 20.0f);

    // With no plant scale all 192 vertices land on the placement.
    for (float& s : p.tuwabuki->m_plantScale) s = 0.0f;
    Record([&] { p.tuwabuki->Draw(); });
    ASSERT_EQ(CGlRecorder::Vertices().size(), 192u);
    for (const GlVertex& v : CGlRecorder::Vertices()) EXPECT_EQ(Length(v.Eye()), 0.0);
}

// The ripple and bend steppers of the swaying ring plants.
TEST(RingPlantSteppers, RippleAndBendFillTheirArrays)
{
    struct Case {
        const char* name;
        std::function<void(float* out)> step;
        std::vector<float> want;  // out[0..]; 7 where nothing may be written
    };
    RingPlants p;
    const Case cases[] = {
        // A call that does not move the bend spreads it evenly over the columns.
        {"syaga bend 13", [&](float* out) {
             p.syaga->m_fBendValue = 13.0f;
             p.syaga->m_nBendCount = 0;
             p.syaga->StepBend(out, 13, 45);
         },
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        // No columns: nothing written, not even the still base.
        {"syaga ripple none", [&](float* out) { p.syaga->StepWave(out, 0); }, {7.0f}},
        {"syaga ripple base", [&](float* out) {
             p.syaga->m_fWavePhase = 1.0f;
             p.syaga->m_nWaveCount = 0;
             p.syaga->StepWave(out, 2);
         },
         {0.0f, static_cast<float>(std::sin(p.syaga->m_fWaveFreq + 1.0f) * 0.01)}},
        // The fan's first three columns never ripple; the ripple grows with i.
        {"tetetete ripple", [&](float* out) {
             p.teteTete->m_fWavePhase = 1.0f;
             p.teteTete->m_nWaveCount = 0;
             p.teteTete->StepWave(out, 5);
         },
         {0, 0, 0, static_cast<float>(std::sin(3 * p.teteTete->m_fWaveFreq + 1.0f) * 3 * 0.00075),
          static_cast<float>(std::sin(4 * p.teteTete->m_fWaveFreq + 1.0f) * 4 * 0.00075)}},
        {"tetetete ripple short", [&](float* out) { p.teteTete->StepWave(out, 1); }, {0.0f, 7.0f}},
        // The fan's bend turns at its top in the same call, as the rosette's does.
        {"tetetete bend top", [&](float* out) {
             p.teteTete->m_fBendValue = 9.95f;
             p.teteTete->m_fBendStep = 0.1f;
             p.teteTete->m_bBendUp = 1;
             p.teteTete->m_nBendCount = 2;
             p.teteTete->StepBend(out, 2, 10);
         },
         {0.0f, 4.95f}},
    };
    for (const Case& c : cases) {
        float out[16];
        for (float& v : out) v = 7.0f;
        c.step(out);
        for (size_t i = 0; i < c.want.size(); ++i) EXPECT_NEAR(out[i], c.want[i], 1e-6) << c.name << " " << i;
    }
    EXPECT_FALSE(p.teteTete->m_bBendUp);
}

// The still draw only steps the bend of its two outer rings: two calls on a
// fresh object leave the bend alone the first time and move it once the second.
TEST_F(RecorderTest, SyagaStillDrawsStepTheBendTwice)
{
    RingPlants p;
    const float start = p.syaga->m_fBendValue;
    p.syaga->DrawStatic();
    EXPECT_EQ(p.syaga->m_fBendValue, start);
    EXPECT_EQ(p.syaga->m_nBendCount, 2);
    p.syaga->DrawStatic();
    EXPECT_NEAR(p.syaga->m_fBendValue, start + p.syaga->m_fBendStep, 1e-6);
}

namespace {

double Determinant3(const GlMatrix& m)
{
    return m[0] * (m[5] * m[10] - m[9] * m[6]) - m[4] * (m[1] * m[10] - m[9] * m[2]) +
           m[8] * (m[1] * m[6] - m[5] * m[2]);
}

// The tank laid out as at start, its scene drawn with some plant kinds on.
struct LaidOutTank {
    LaidOutTank()
    {
        CRuntimeRand::Reset();
        settings.showTerra = 1;
        settings.lightIntensity = 1;
        floor.Setup(100, 50, 1);
        for (int i = 0; i < 18; ++i) textures.texPlant[i] = 100 + static_cast<GLuint>(i);
        layout = std::make_unique<CSceneLayout>();
        host.BuildScene(*layout, kTank);
        plants = std::make_unique<CLayoutPlants>(*layout);
        SceneSources s;
        textures.Fill(s);
        s.layout = layout.get();
        s.plants = plants.get();
        scene = std::make_unique<CSceneDrawing>(settings, s);
    }
    AquariumSettings settings{};
    SceneTestTank textures;
    CTankFloor floor;
    CBubbleEmitter bubbles;
    CFloorLayoutHost host{bubbles, textures.texPlant};
    std::unique_ptr<CSceneLayout> layout;
    std::unique_ptr<CLayoutPlants> plants;
    std::unique_ptr<CSceneDrawing> scene;
};

}  // namespace

// Kinds 14 and 15 call the still clumps' lists on the second texture unit:
// the nine rosettes twice, the second row moved by (24, 1, -8), then the nine
// cupped plants; kind 0 is the one live rosette of the plant pass.
TEST_F(RecorderTest, SceneryKindsCallTheClumpListsOnTheSecondUnit)
{
    LaidOutTank tank;
    const GLuint* lists = tank.layout->m_sceneLists;
    tank.settings.plantCounts[14] = tank.settings.plantCounts[15] = 1;
    tank.settings.plantCounts[0] = 1;
    CGlRecorder::ClearRecording();
    tank.scene->DrawScene(true);

    size_t rosettes = 0, cups = 0, live = 0;
    std::vector<const GlVertex*> firstRow, secondRow;
    for (const GlPrimitive& p : CGlRecorder::Primitives()) {
        const auto vs = CGlRecorder::VerticesOf(p);
        if (p.list == lists[0] || p.list == lists[3]) {
            EXPECT_EQ(p.activeTexture, static_cast<GLenum>(GL_TEXTURE1));
            EXPECT_TRUE(p.Enabled(GL_TEXTURE_2D, 1));
            EXPECT_EQ(p.texture[1], p.list == lists[0] ? 100u : 103u);
            for (const GlVertex& v : vs) {
                if (p.list == lists[3]) continue;
                (rosettes < 9 * 1728 ? firstRow : secondRow).push_back(&v);
                ++rosettes;
            }
            if (p.list == lists[3]) cups += vs.size();
        } else if (p.list == 0 && p.activeTexture == GL_TEXTURE0 && p.texture[0] == 100u) {
            live += vs.size();
        }
    }
    EXPECT_EQ(rosettes, 2u * 9u * 1728u);
    EXPECT_EQ(cups, 9u * 192u);
    EXPECT_EQ(live, 1728u);
    ASSERT_EQ(firstRow.size(), secondRow.size());
    for (size_t i = 0; i < firstRow.size(); i += 97) {
        const auto a = firstRow[i]->Eye(), b = secondRow[i]->Eye();
        EXPECT_NEAR(b[0] - a[0], 24.0, 1e-3);
        EXPECT_NEAR(b[1] - a[1], 1.0, 1e-3);
        EXPECT_NEAR(b[2] - a[2], -8.0, 1e-3);
    }
}

// Every clump of the four scenery lists stands under a model-view matrix that
// can be inverted, so its normals and lighting are defined.
TEST_F(RecorderTest, ClumpListsDrawUnderInvertibleMatrices)
{
    LaidOutTank tank;
    const GLuint* lists = tank.layout->m_sceneLists;
    const struct {
        int entry;
        size_t vertices;
    } cases[] = {{0, 9 * 1728}, {1, 9 * 112}, {2, 9 * 504}, {3, 9 * 192}, {9, 12 * 756}};
    for (const auto& c : cases) {
        CGlRecorder::ClearRecording();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glCallList(lists[c.entry]);
        EXPECT_EQ(CGlRecorder::Vertices().size(), c.vertices) << c.entry;
        for (const GlVertex& v : CGlRecorder::Vertices())
            ASSERT_GT(std::fabs(Determinant3(*v.modelview)), 1e-9) << "list " << c.entry;
        EXPECT_EQ(CGlRecorder::StackDepth(GL_MODELVIEW), 1) << c.entry;
    }
}

// The small fans of list 9 each stand under their own translation, with plant
// texture 2: every leaf of fan k starts on place k, not offset by the fans
// before it.
TEST_F(RecorderTest, SmallFansStandAtTheirOwnPlaces)
{
    LaidOutTank tank;
    const float places[12][3] = {
        {20.6f, -18.2f, -67.5003f},     {21.4f, -18.8f, -67.1003f},        {18.899f, -17.099f, -68.6f},
        {19.699f, -17.699f, -67.8f},    {22.2f, -19.3f, -66.4f},           {23.8f, -20.3f, -65.5f},
        {-32.9001f, -18.5f, -67.5f},    {-34.1001f, -19.3999f, -65.7999f}, {-32.3f, -17.6999f, -68.4f},
        {-31.7999f, -16.8998f, -69.7f}, {-31.1998f, -16.1997f, -70.0f},    {-30.4997f, -15.5996f, -71.7f},
    };
    Record([&] { glCallList(tank.layout->m_sceneLists[9]); });
    const auto& prims = CGlRecorder::Primitives();
    ASSERT_EQ(prims.size(), 12u * 27u);
    for (size_t fan = 0; fan < 12; ++fan) {
        for (size_t leaf = 0; leaf < 9; ++leaf) {
            const GlPrimitive& first = prims[fan * 27 + leaf * 3];
            EXPECT_EQ(first.texture[0], 102u);
            const auto eye = CGlRecorder::Vertices()[first.firstVertex].Eye();
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(eye[static_cast<size_t>(k)], places[fan][k], 1e-4) << "fan " << fan << " leaf " << leaf;
        }
    }
    EXPECT_EQ(CGlRecorder::StackDepth(GL_MODELVIEW), 1);
}
