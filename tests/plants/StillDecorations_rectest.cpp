#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <vector>

#include "glrec/RecorderTest.h"
#include "plants/DecorQuad.h"
#include "plants/DecorScenery.h"
#include "plants/PlantHakuMokuren.h"
#include "plants/PlantHoteiAT.h"
#include "plants/PlantHoteiATMesh.h"
#include "plants/PlantLayerLists.h"
#include "plants/PlantLeafCluster.h"

using namespace pelagora::plants;

using StillDecorations = RecorderTest;

namespace {

size_t VertexCount()
{
    size_t n = 0;
    for (const GlPrimitive& p : CGlRecorder::Primitives()) n += p.vertexCount;
    return n;
}

// The matrix glRotatef(angle, axis) multiplies by, column-major.
GlMatrix Turn(double angle, int axis)
{
    GlMatrix m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const double c = std::cos(angle * M_PI / 180), s = std::sin(angle * M_PI / 180);
    const int a = (axis + 1) % 3, b = (axis + 2) % 3;
    m[a * 4 + a] = c;
    m[b * 4 + b] = c;
    m[a * 4 + b] = s;
    m[b * 4 + a] = -s;
    return m;
}

void ExpectMatrix(const GlMatrix& got, const GlMatrix& want)
{
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(got[i], want[i], 1e-5) << "entry " << i;
}

}  // namespace

TEST_F(StillDecorations, LeafClusterDrawsFiveCopiesOfItsModelAndLeavesItsTurn)
{
    CPlantLeafCluster cluster;
    cluster.Init(15.5f, 15.4f, 15.05f, 3, -7, 4);
    CGlRecorder::ClearRecording();
    cluster.DrawList();
    // Five runs of 1,120 triangles, every one within the scaled box the same.
    ASSERT_EQ(CGlRecorder::Primitives().size(), 5u);
    EXPECT_EQ(VertexCount(), 16800u);
    for (const GlPrimitive& p : CGlRecorder::Primitives()) {
        EXPECT_EQ(p.mode, static_cast<GLenum>(GL_TRIANGLES));
        float lo[3] = {1e9f, 1e9f, 1e9f}, hi[3] = {-1e9f, -1e9f, -1e9f};
        for (const GlVertex& v : CGlRecorder::VerticesOf(p))
            for (int k = 0; k < 3; ++k) {
                lo[k] = std::min(lo[k], v.position[k]);
                hi[k] = std::max(hi[k], v.position[k]);
            }
        const float half[3] = {7.75f, 0.415f * 15.4f, 0.285f * 15.05f};
        for (int k = 0; k < 3; ++k) {
            EXPECT_FLOAT_EQ(lo[k], -half[k]) << k;
            EXPECT_FLOAT_EQ(hi[k], half[k]) << k;
        }
    }
    EXPECT_NEAR(0.415f * 15.4f, 6.39f, 0.005f);
    EXPECT_NEAR(0.285f * 15.05f, 4.29f, 0.005f);
    // The list's -15 degree turn stays on the caller's matrix; the copies' do not.
    EXPECT_EQ(CGlRecorder::StackDepth(GL_MODELVIEW), 1);
    ExpectMatrix(CGlRecorder::Matrix(GL_MODELVIEW), Turn(-15, 2));
    // And its layer lists are the three shared ones.
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(CGlRecorder::ListExists(cluster.m_lists[i]));
}

TEST_F(StillDecorations, LayerListsSetFortyFiveColoursEach)
{
    struct Case {
        GLuint (*build)();
        double scale[3];
        int layer0[3], layer44[3];
    } cases[] = {
        {&CPlantLayerLists::BuildLayerList1, {0.6, 0.5, 0.6}, {50, 50, 50}, {182, 226, 182}},
        {&CPlantLayerLists::BuildLayerList2, {0.5, 0.5, 0.5}, {50, 50, 50}, {226, 182, 138}},
        {&CPlantLayerLists::BuildLayerList3, {0.5, 0.6, 0.6}, {200, 200, 180}, {68, 24, 92}},
    };
    for (const Case& c : cases) {
        const GLuint id = c.build();
        std::vector<std::array<double, 3>> colours;
        int pushes = 0, pops = 0, scales = 0;
        for (const GlCall& call : CGlRecorder::ListCalls(id)) {
            if (call.op == GlOp::glColor3ub) colours.push_back({call[0], call[1], call[2]});
            pushes += call.op == GlOp::glPushMatrix;
            pops += call.op == GlOp::glPopMatrix;
            if (call.op == GlOp::glScalef) {
                ++scales;
                for (int k = 0; k < 3; ++k) EXPECT_NEAR(call[k], c.scale[k], 1e-6);
            }
        }
        ASSERT_EQ(colours.size(), 45u);
        EXPECT_EQ(pushes, 45);
        EXPECT_EQ(pops, 45);
        EXPECT_EQ(scales, 1);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(colours[0][k], c.layer0[k]);
            EXPECT_EQ(colours[44][k], c.layer44[k]);
        }
        CGlRecorder::ClearRecording();
        glCallList(id);
        EXPECT_EQ(VertexCount(), 0u);  // a layer draws nothing
    }
}

TEST_F(StillDecorations, DecorationQuadReplaysFourDriftwoodCopiesAndKeepsTheMatrix)
{
    CDecorQuad quad;
    quad.Init(12.5f, 11.4f, 13.05f, 0, 0, 0);
    CGlRecorder::ClearRecording();
    quad.DrawList();
    EXPECT_EQ(CGlRecorder::Primitives().size(), 4u);
    const size_t faces = static_cast<size_t>(CDecorQuad::Mesh().FaceCount());
    EXPECT_GT(faces, 500u);
    EXPECT_LE(faces, 15419u);
    EXPECT_EQ(VertexCount(), 4u * faces * 3u);
    EXPECT_EQ(CGlRecorder::StackDepth(GL_MODELVIEW), 1);
    ExpectMatrix(CGlRecorder::Matrix(GL_MODELVIEW), Turn(0, 2));
}

// Placed as its list places them, every copy of the driftwood is a log lying
// on the ground: its long axis level, its height small beside its length, and
// the four resting at one depth below the list's origin, whatever sizes the
// layout draws (10.5 to 14.5, 10.4 to 14.4, 10.05 to 14.05).
TEST_F(StillDecorations, DriftwoodCopiesLieFlatOnOneGround)
{
    const float scales[][3] = {{10.5f, 10.4f, 10.05f}, {12.5f, 12.4f, 12.05f}, {14.5f, 14.4f, 14.05f}, {14.5f, 10.4f, 12.05f}};
    for (const auto& sc : scales) {
        CDecorQuad quad;
        quad.Init(sc[0], sc[1], sc[2], 0, 0, 0);
        CGlRecorder::ClearRecording();
        quad.DrawList();
        ASSERT_EQ(CGlRecorder::Primitives().size(), 4u);
        std::vector<double> lows;
        for (const GlPrimitive& p : CGlRecorder::Primitives()) {
            const auto verts = CGlRecorder::VerticesOf(p);
            ASSERT_FALSE(verts.empty());
            // The principal axis of the copy's points, by power iteration on their covariance.
            std::array<double, 3> mean{};
            for (const GlVertex& v : verts) {
                const auto e = v.Eye();
                for (int k = 0; k < 3; ++k) mean[k] += e[k] / static_cast<double>(verts.size());
            }
            double cov[3][3] = {};
            double lo = 1e9, hi = -1e9;
            for (const GlVertex& v : verts) {
                const auto e = v.Eye();
                for (int i = 0; i < 3; ++i)
                    for (int j = 0; j < 3; ++j) cov[i][j] += (e[i] - mean[i]) * (e[j] - mean[j]);
                lo = std::min(lo, e[1]);
                hi = std::max(hi, e[1]);
            }
            std::array<double, 3> axis{1, 0.3, 0.2};
            for (int it = 0; it < 200; ++it) {
                std::array<double, 3> next{};
                for (int i = 0; i < 3; ++i)
                    for (int j = 0; j < 3; ++j) next[i] += cov[i][j] * axis[j];
                const double len = std::sqrt(next[0] * next[0] + next[1] * next[1] + next[2] * next[2]);
                for (int i = 0; i < 3; ++i) axis[i] = next[i] / len;
            }
            double along0 = 1e9, along1 = -1e9;
            for (const GlVertex& v : verts) {
                const auto e = v.Eye();
                const double a = (e[0] - mean[0]) * axis[0] + (e[1] - mean[1]) * axis[1] + (e[2] - mean[2]) * axis[2];
                along0 = std::min(along0, a);
                along1 = std::max(along1, a);
            }
            const double length = along1 - along0;
            const size_t copy = static_cast<size_t>(&p - CGlRecorder::Primitives().data());
            EXPECT_LT(std::fabs(axis[1]), std::sin(8 * M_PI / 180)) << "copy " << copy;
            EXPECT_GT(length, 12.0) << "copy " << copy;
            EXPECT_LT(hi - lo, 0.4 * length) << "copy " << copy;
            lows.push_back(lo);
        }
        const auto [least, most] = std::minmax_element(lows.begin(), lows.end());
        EXPECT_LT(*most - *least, 3.5);
    }
}

TEST_F(StillDecorations, SceneryDrawsItsSceneListAndEndsWhite)
{
    CDecorScenery scenery;
    scenery.BuildLists();
    struct Case {
        int scene;
        size_t pieces;
    } cases[] = {{0, 14}, {1, 14}, {2, 45}, {3, 45}, {4, 0}, {-1, 0}};
    for (const Case& c : cases) {
        CGlRecorder::ClearRecording();
        glColor3ub(1, 2, 3);
        scenery.Draw(c.scene);
        EXPECT_EQ(VertexCount(), c.pieces * 302) << c.scene;
        EXPECT_EQ(CGlRecorder::Primitives().size(), c.pieces * 9) << c.scene;
        const GlVec4 colour = CGlRecorder::CurrentColor();
        for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(colour[k], 1.0f);
        EXPECT_EQ(CGlRecorder::StackDepth(GL_MODELVIEW), 1);
        ExpectMatrix(CGlRecorder::Matrix(GL_MODELVIEW), Turn(0, 2));
    }
    // List 2 leaves out piece 19: its colours run 3i, 4i, 3i for i = 1, 4, ..., 43 without 19.
    std::vector<double> reds;
    for (const GlCall& call : CGlRecorder::ListCalls(scenery.m_lists[1]))
        if (call.op == GlOp::glColor3ub) reds.push_back(call[0]);
    EXPECT_EQ(reds.size(), 14u);
    EXPECT_EQ(std::count(reds.begin(), reds.end(), 57.0), 0);  // 3 x 19
    EXPECT_EQ(std::count(reds.begin(), reds.end(), 48.0), 1);  // 3 x 16
    EXPECT_EQ(std::count(reds.begin(), reds.end(), 66.0), 1);  // 3 x 22
}

TEST_F(StillDecorations, SceneryPiecesReadOnlyInsideTheirTables)
{
    const auto& corners = CDecorScenery::PieceCorners();
    std::set<int> locals;
    for (const CDecorScenery::Corner& c : corners) {
        locals.insert(c.local);
        EXPECT_GE(c.local, 1);
        EXPECT_LE(c.local, 144);
        EXPECT_LT(44 * CDecorScenery::kPieceStride + c.local, CDecorScenery::kVertexRoom);
        EXPECT_LT(c.normal, CDecorScenery::kNormalRoom);
        EXPECT_GE(c.texCoord, 0);
        EXPECT_LT(c.texCoord, CDecorScenery::kTexCoordRoom) << "local " << c.local;
    }
    EXPECT_EQ(locals.size(), 144u);
    // The closing pairs round ring 3, and the far cap's first and last pairs.
    EXPECT_EQ(corners[2 * 38 + 36].local, 37);
    EXPECT_EQ(corners[2 * 38 + 37].local, 56);
    EXPECT_EQ(corners[3 * 38 + 36].local, 56);
    EXPECT_EQ(corners[3 * 38 + 37].local, 73);
    EXPECT_EQ(corners[7 * 38 + 18].local, 127);
    EXPECT_EQ(corners[7 * 38 + 19].local, 144);
    EXPECT_EQ(corners[7 * 38 + 35].local, 136);
}

TEST_F(StillDecorations, MagnoliaListsAreDistinctAndEmpty)
{
    CPlantHakuMokuren magnolia;
    magnolia.BuildLists(1, 2, 3, 4, 5, 6);
    const std::set<GLuint> ids(magnolia.m_lists, magnolia.m_lists + 3);
    EXPECT_EQ(ids.size(), 3u);
    for (GLuint id : magnolia.m_lists) {
        CGlRecorder::ClearRecording();
        glCallList(id);
        ASSERT_EQ(CGlRecorder::Primitives().size(), 1u);
        EXPECT_EQ(CGlRecorder::Primitives()[0].mode, static_cast<GLenum>(GL_TRIANGLES));
        EXPECT_EQ(VertexCount(), 0u);
        EXPECT_EQ(CGlRecorder::ExpandedCount("glColor3ub") + CGlRecorder::ExpandedCount("glRotatef"), 0u);
    }
}

TEST_F(StillDecorations, HoteiATDrawsSixteenLeavesAndLeavesItsTurn)
{
    CPlantHoteiAT plant;
    CGlRecorder::ClearRecording();
    plant.Draw(1);
    // The flower spike first: its stalk's five strips of seven pairs and three
    // whorls of six florets, a strip of seven pairs each. Then each leaf: its
    // float's six strips of nine pairs, its blade's six of seven.
    EXPECT_EQ(CGlRecorder::Primitives().size(), 5u + 18u + 16u * 12u);
    EXPECT_EQ(VertexCount(), 5u * 14u + 18u * 14u + 16u * (6u * 18u + 6u * 14u));
    EXPECT_EQ(CGlRecorder::StackDepth(GL_MODELVIEW), 1);
    ExpectMatrix(CGlRecorder::Matrix(GL_MODELVIEW), Turn(-90, 0));
    // The other modes draw their own groups; an unknown one draws nothing.
    CGlRecorder::ClearRecording();
    plant.Draw(3);
    EXPECT_EQ(VertexCount(), 0u);
}

// The sway bends a leaf about its cross axis from the crown out: the float's
// foot stays where it is whatever the sway, the blade's far edge swings; the
// flower spike does not move.
TEST_F(StillDecorations, HoteiATLeavesBobFromTheCrown)
{
    CPlantHoteiAT plant;
    std::vector<GlVertex> calm, swayed;
    for (auto* out : {&calm, &swayed}) {
        // The draw steps the sway by 0.08 first: 0 for the first, 5 for the second.
        plant.m_fLeafSway = out == &calm ? -0.08f : 4.92f;
        plant.m_bLeafSwayUp = 1;
        plant.m_fWavePhase = 1.0f;
        plant.m_nWaveCount = 0;
        CGlRecorder::ClearRecording();
        plant.Draw(1);
        *out = CGlRecorder::Vertices();
    }
    ASSERT_EQ(calm.size(), swayed.size());
    const size_t spike = 5 * 14 + 18 * 14;
    ASSERT_EQ(calm.size(), spike + 16u * 192u);
    // The flower spike stands still.
    for (size_t v = 0; v < spike; ++v)
        for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(calm[v].position[k], swayed[v].position[k]) << v;
    for (size_t leaf = 0; leaf < 16; ++leaf) {
        const size_t first = spike + leaf * 192;
        // The float's first strip starts on its foot ring: the same in both.
        for (size_t v = 0; v < 18; v += 2)
            for (int k = 0; k < 3; ++k)
                EXPECT_FLOAT_EQ(calm[first + v].position[k], swayed[first + v].position[k]) << leaf << " " << v;
        // The blade's last strip ends on its far edge: moved by the sway.
        const GlVertex& a = calm[first + 191];
        const GlVertex& b = swayed[first + 191];
        const double moved = std::hypot(a.position[0] - b.position[0], a.position[1] - b.position[1],
                                        a.position[2] - b.position[2]);
        EXPECT_GT(moved, 0.01) << leaf;
        EXPECT_LT(moved, 0.1) << leaf;
    }
}

TEST_F(StillDecorations, HoteiATMeshListHoldsFourCopiesAndLeavesItsTurn)
{
    CPlantHoteiATMesh mesh;
    mesh.Init(20.5f, 10.4f, 20.05f, 0, 0, 0);
    EXPECT_NE(mesh.m_lists[0], mesh.m_lists[1]);
    CGlRecorder::ClearRecording();
    glCallList(mesh.m_lists[0]);
    EXPECT_EQ(CGlRecorder::Primitives().size(), 4u);
    EXPECT_EQ(VertexCount(), 4u * 318u * 3u);
    EXPECT_EQ(CGlRecorder::StackDepth(GL_MODELVIEW), 1);
    ExpectMatrix(CGlRecorder::Matrix(GL_MODELVIEW), Turn(-930, 1));

    CPlantLayerLists holder;
    holder.Init(10.5f, 10.4f, 10.05f, 1, 2, 3);
    EXPECT_EQ(holder.m_lists[0], 0u);
    const std::set<GLuint> ids(holder.m_lists + 1, holder.m_lists + 4);
    EXPECT_EQ(ids.size(), 3u);
}
