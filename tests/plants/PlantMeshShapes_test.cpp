#include <gtest/gtest.h>

#include <cmath>

#include "plants/IndexedMeshBuilder.h"
#include "plants/PlantMeshShapes.h"

using namespace pelagora::plants;

namespace {

struct ModelCase {
    const char* name;
    CIndexedMesh (*make)();
    int faces, points, normals, texCoords;
    float box[3];          // half extents
    float sRange[2], tRange[2];
};

const ModelCase kModels[] = {
    {"LeafCluster", &MakeLeafClusterMesh, 1120, 853, 1084, 48, {0.5f, 0.415f, 0.285f}, {0.693f, 0.765f}, {1.18f, 1.77f}},
    {"HoteiAT", &MakeHoteiATMesh, 318, 168, 448, 30, {0.5f, 0.28f, 0.461f}, {0.334f, 0.555f}, {1.67f, 1.89f}},
    // Counts of its own, within the decoration model's 15,419 faces, 15,142
    // points, 20,709 normals and 143 texture coordinates.
    {"Driftwood", &MakeDriftwoodMesh, 1216, 624, 631, 135, {0.5f, 0.4f, 0.5f}, {0.04f, 0.96f}, {0.02f, 0.98f}},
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
        EXPECT_EQ(lo, -c.box[axis]) << axis;
        EXPECT_EQ(hi, c.box[axis]) << axis;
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
