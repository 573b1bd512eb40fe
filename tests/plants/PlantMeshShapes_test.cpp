#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "plants/DecorScenery.h"
#include "plants/IndexedMeshBuilder.h"
#include "plants/PlantMeshShapes.h"

using namespace pelagora::plants;

namespace {

struct ModelCase {
    const char* name;
    CIndexedMesh (*make)();
    int faces, points, normals, texCoords;
    float lo[3], hi[3];    // the box
    float sRange[2], tRange[2];
};

const ModelCase kModels[] = {
    {"LeafCluster", &MakeLeafClusterMesh, 1120, 853, 1084, 48, {-0.5f, -0.415f, -0.285f}, {0.5f, 0.415f, 0.285f},
     {0.693f, 0.765f}, {1.18f, 1.77f}},
    {"HoteiAT", &MakeHoteiATMesh, 318, 168, 448, 30, {-0.5f, -0.28f, -0.461f}, {0.5f, 0.28f, 0.461f}, {0.334f, 0.555f},
     {1.67f, 1.89f}},
    // Counts of its own, within the decoration model's 15,419 faces, 15,142
    // points, 20,709 normals and 143 texture coordinates; the ground at the
    // bottom of its box.
    {"Driftwood", &MakeDriftwoodMesh, 1216, 624, 631, 135, {-0.5f, -0.5f, -0.33f}, {0.5f, 0.5f, -0.12f}, {0.04f, 0.96f},
     {0.02f, 0.98f}},
};

class PlantMeshShapes : public ::testing::TestWithParam<ModelCase> {};

}  // namespace

TEST_P(PlantMeshShapes, TablesHaveTheirCountsAndEveryIndexStaysInside)
{
    const ModelCase& c = GetParam();
    const CIndexedMesh m = c.make();
    EXPECT_EQ(m.FaceCount(), c.faces);
    EXPECT_EQ(m.VertexCount(), c.points);
    EXPECT_EQ(m.NormalCount(), c.normals);
    EXPECT_EQ(m.TexCoordCount(), c.texCoords);
    EXPECT_TRUE(m.IndicesInside());
    // Every entry of every table is used by some face.
    std::vector<int> used[3] = {std::vector<int>(c.points), std::vector<int>(c.normals), std::vector<int>(c.texCoords)};
    for (size_t i = 0; i < m.faces.size(); ++i) used[(i % 9) / 3][m.faces[i]]++;
    for (int t = 0; t < 3; ++t)
        for (size_t k = 0; k < used[t].size(); ++k) EXPECT_GT(used[t][k], 0) << "table " << t << " entry " << k;
}

TEST_P(PlantMeshShapes, PointsFillTheBoxExactlyAndTextureStaysInItsBand)
{
    const ModelCase& c = GetParam();
    const CIndexedMesh m = c.make();
    for (int axis = 0; axis < 3; ++axis) {
        float lo = 1e9f, hi = -1e9f;
        for (int i = 0; i < m.VertexCount(); ++i) {
            lo = std::fmin(lo, m.vertices[i * 3 + axis]);
            hi = std::fmax(hi, m.vertices[i * 3 + axis]);
        }
        EXPECT_EQ(lo, c.lo[axis]) << axis;
        EXPECT_EQ(hi, c.hi[axis]) << axis;
    }
    float s0 = 9, s1 = -9, t0 = 9, t1 = -9;
    for (int i = 0; i < m.TexCoordCount(); ++i) {
        s0 = std::fmin(s0, m.texCoords[i * 2]);
        s1 = std::fmax(s1, m.texCoords[i * 2]);
        t0 = std::fmin(t0, m.texCoords[i * 2 + 1]);
        t1 = std::fmax(t1, m.texCoords[i * 2 + 1]);
    }
    EXPECT_FLOAT_EQ(s0, c.sRange[0]);
    EXPECT_FLOAT_EQ(s1, c.sRange[1]);
    EXPECT_FLOAT_EQ(t0, c.tRange[0]);
    EXPECT_FLOAT_EQ(t1, c.tRange[1]);
}

TEST_P(PlantMeshShapes, FacesHaveAreaAndNormalsAreUnitAndAgreeWithTheirFaces)
{
    const CIndexedMesh m = GetParam().make();
    for (int f = 0; f < m.FaceCount(); ++f) {
        const int16_t* face = &m.faces[f * 9];
        float e[2][3];
        for (int k = 0; k < 3; ++k) {
            e[0][k] = m.vertices[face[1] * 3 + k] - m.vertices[face[0] * 3 + k];
            e[1][k] = m.vertices[face[2] * 3 + k] - m.vertices[face[0] * 3 + k];
        }
        const float n[3] = {e[0][1] * e[1][2] - e[0][2] * e[1][1], e[0][2] * e[1][0] - e[0][0] * e[1][2],
                            e[0][0] * e[1][1] - e[0][1] * e[1][0]};
        const float area = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        ASSERT_GT(area, 1e-7f) << "face " << f;
        for (int c = 0; c < 3; ++c) {
            const float* v = &m.normals[face[3 + c] * 3];
            EXPECT_NEAR(v[0] * v[0] + v[1] * v[1] + v[2] * v[2], 1.0f, 1e-4f);
            // Smoothing never turns a corner's normal against its face.
            EXPECT_GT(v[0] * n[0] + v[1] * n[1] + v[2] * n[2], 0.0f) << "face " << f << " corner " << c;
        }
    }
}

TEST_P(PlantMeshShapes, SameTablesOnEveryCall)
{
    const CIndexedMesh a = GetParam().make(), b = GetParam().make();
    EXPECT_EQ(a.faces, b.faces);
    EXPECT_EQ(a.vertices, b.vertices);
    EXPECT_EQ(a.normals, b.normals);
}

INSTANTIATE_TEST_SUITE_P(Models, PlantMeshShapes, ::testing::ValuesIn(kModels),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(IndexedMeshBuilder, ShadingDecidesHowManyNormalsAPointGets)
{
    // Two faces folded along their shared edge (points 0 and 2).
    auto fold = [](int shadingA, int shadingB) {
        CIndexedMeshBuilder b;
        b.AddPoint(0, 0, 0);
        b.AddPoint(1, 0, 0);
        b.AddPoint(0, 0, 1);
        b.AddPoint(-1, 0.5f, 0);
        const int t = b.AddTexCoord(0, 0);
        b.AddFace(0, 2, 1, t, t, t, shadingA);
        b.AddFace(0, 3, 2, t, t, t, shadingB);
        return b.Build();
    };
    EXPECT_EQ(fold(0, 0).NormalCount(), 4);  // one group: one normal a point
    EXPECT_EQ(fold(0, 1).NormalCount(), 6);  // the fold's two points get one per side
    EXPECT_EQ(fold(CIndexedMeshBuilder::kFlat, CIndexedMeshBuilder::kFlat).NormalCount(), 2);
    EXPECT_EQ(fold(CIndexedMeshBuilder::kCrinkled, 0).NormalCount(), 6);
    const CIndexedMesh oneGroup = fold(0, 0);
    // The shared points' normal leans between the two faces.
    const float* shared = &oneGroup.normals[oneGroup.faces[3] * 3];
    EXPECT_GT(shared[1], 0.0f);
    EXPECT_GT(shared[0], 0.0f);
    EXPECT_LT(shared[0], shared[1]);
}

TEST(IndexedMeshBuilder, FitBoxPutsTheExtremesOnTheFaces)
{
    CIndexedMeshBuilder b;
    b.AddPoint(2, 5, -1);
    b.AddPoint(4, 6, 3);
    b.AddPoint(3, 5.5f, 1);
    const float lo[3] = {-0.5f, -0.415f, -0.285f}, hi[3] = {0.5f, 0.415f, 0.285f};
    b.FitBox(lo, hi);
    EXPECT_EQ(b.Point(0)[0], -0.5f);
    EXPECT_EQ(b.Point(1)[1], 0.415f);
    EXPECT_EQ(b.Point(0)[2], -0.285f);
    EXPECT_NEAR(b.Point(2)[0], 0.0f, 1e-6f);
    EXPECT_NEAR(b.Point(2)[2], 0.0f, 1e-6f);
}

// The rocks of the scenery decoration: every piece a closed, solid stone in
// its own part of the table, the pieces the scenes tint alike resting on the
// ground and the tall ones rooted deep enough that the scene lifting them six
// units leaves them standing on it. Heights in tank units: the table is
// drawn 100 times its size with z pointing down, the ground half a unit up.
TEST(RockPieceTables, PiecesAreSolidAndRestOnTheGround)
{
    const SceneryPieceTables t = MakeRockPieceTables();
    ASSERT_EQ(t.vertices.size(), 46u * 146u * 3u);
    ASSERT_EQ(t.normals.size(), 146u * 3u);
    ASSERT_EQ(t.texCoords.size(), 100u * 2u);
    for (int local = 1; local <= 144; ++local) {
        const float* n = &t.normals[static_cast<size_t>(local * 3)];
        EXPECT_NEAR(n[0] * n[0] + n[1] * n[1] + n[2] * n[2], 1.0f, 1e-5f) << local;
    }
    for (int piece = 0; piece < 45; ++piece) {
        float lo[3] = {1e9f, 1e9f, 1e9f}, hi[3] = {-1e9f, -1e9f, -1e9f};
        for (int local = 1; local <= 144; ++local)
            for (int k = 0; k < 3; ++k) {
                const float v = t.vertices[static_cast<size_t>((piece * 146 + local) * 3 + k)];
                ASSERT_TRUE(std::isfinite(v)) << piece;
                lo[k] = std::fmin(lo[k], v);
                hi[k] = std::fmax(hi[k], v);
            }
        for (int k = 0; k < 3; ++k) EXPECT_GT(hi[k] - lo[k], 0.005f) << "piece " << piece << " axis " << k;
        const float top = -lo[2] * 100, bottom = -hi[2] * 100;
        const float ground = 0.5f;
        if (piece % 3 == 0) {
            EXPECT_LT(bottom, ground - 5.5f) << piece;
            EXPECT_GT(top + 6.0f, ground + 3.0f) << piece;
        } else {
            EXPECT_LT(bottom, ground) << piece;
            EXPECT_GT(top, ground + 0.2f) << piece;
        }
        // Within the bank's stretch of the tank floor.
        EXPECT_GT(lo[0] * 100, -40.0f);
        EXPECT_LT(hi[0] * 100, 40.0f);
    }
    // The room for a 46th piece stays empty.
    for (int i = 45 * 146 * 3; i < 46 * 146 * 3; ++i) EXPECT_EQ(t.vertices[static_cast<size_t>(i)], 0.0f);
}

// Lit, a rock's shade comes from the normals its points take from the one
// table all rocks share: turned into a rock they show it as a flat patch of
// its tint. Each normal must face out of every rock that uses it and lean
// with that rock's surface there, the triangles its strips send.
TEST(RockPieceTables, SharedNormalsFaceOutOfEveryRock)
{
    const SceneryPieceTables t = MakeRockPieceTables();
    using V = std::array<double, 3>;
    auto point = [&t](int piece, int local) {
        const float* p = &t.vertices[static_cast<size_t>((piece * 146 + local) * 3)];
        return V{p[0], p[1], p[2]};
    };
    auto normal = [&t](int local) {
        const float* n = &t.normals[static_cast<size_t>(local * 3)];
        return V{n[0], n[1], n[2]};
    };
    auto sub = [](V a, V b) { return V{a[0] - b[0], a[1] - b[1], a[2] - b[2]}; };
    auto dot = [](V a, V b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; };
    auto cosine = [&dot](V a, V b) { return dot(a, b) / std::sqrt(dot(a, a) * dot(b, b)); };
    const auto& corners = CDecorScenery::PieceCorners();
    double sum = 0;
    int count = 0;
    for (int piece = 0; piece < 45; ++piece) {
        V centre{0, 0, 0};
        for (int local = 1; local <= 144; ++local)
            for (int k = 0; k < 3; ++k) centre[static_cast<size_t>(k)] += point(piece, local)[static_cast<size_t>(k)] / 144;
        for (int local = 1; local <= 144; ++local)
            EXPECT_GT(cosine(normal(local), sub(point(piece, local), centre)), 0.2) << "piece " << piece << " point " << local;
        // The seven side strips' triangles, each turned out of the rock.
        for (int strip = 0; strip < 7; ++strip)
            for (int i = 0; i + 2 < 38; ++i) {
                const CDecorScenery::Corner* c = &corners[static_cast<size_t>(strip * 38 + i)];
                const V a = point(piece, c[0].local), b = point(piece, c[1].local), d = point(piece, c[2].local);
                const V e1 = sub(b, a), e2 = sub(d, a);
                V face{e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2], e1[0] * e2[1] - e1[1] * e2[0]};
                if (dot(face, face) < 1e-14) continue;
                const V mid{(a[0] + b[0] + d[0]) / 3, (a[1] + b[1] + d[1]) / 3, (a[2] + b[2] + d[2]) / 3};
                if (dot(face, sub(mid, centre)) < 0) face = V{-face[0], -face[1], -face[2]};
                for (int k = 0; k < 3; ++k) {
                    const double agree = cosine(normal(c[k].normal), face);
                    EXPECT_GT(agree, 0.0) << "piece " << piece << " strip " << strip << " corner " << i + k;
                    sum += agree;
                    ++count;
                }
            }
    }
    // On the whole they follow the rocks' faces closely.
    EXPECT_GT(sum / count, 0.85);
}
