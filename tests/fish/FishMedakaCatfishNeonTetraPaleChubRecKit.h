/*
 * Shared data and helpers for the medaka, pale chub, neon tetra and catfish tests. Each species
 * has a row holding its factory, table accessors, strip layout per mesh in drawing order, stored
 * ranges per mesh, and tail and pitch behaviour. Tests pick a row from AllSpecies or by Named,
 * build a fish with MakeFish, record one frame with DrawAtCentre, and compare the recording with
 * the stored tables through At. HeadPieces describes where each snout or jaw mesh meets the body
 * so that the join can be compared vertex by vertex.
 */
#pragma once
// What the tests of FishMedakaCatfishNeonTetraPaleChub_rectest.cpp share with the tests of each of its species.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "fish/FishMedaka.h"
#include "fish/FishCatfish.h"
#include "fish/FishNeonTetra.h"
#include "fish/FishPaleChub.h"
#include "fish/FishSpecies.h"
#include "geometry/MeshValidator.h"
#include "fish/PartTableRanges.h"
#include "game/LevelTable.h"
#include "glrec/GlRecorder.h"
#include "glrec/RecorderTest.h"
#include "platform/RuntimeRand.h"

using namespace pelagora::fish;
using namespace pelagora::geometry;
using namespace pelagora::game;
using namespace pelagora::platform;

// The medaka (18), pale chub (12), neon tetra (13) and catfish (11): one table
// per behaviour across the four.

namespace {

// The lowest and highest stored value of one vertex field across a mesh.
struct Range {
    float lo, hi;
};
// Stored table ranges: x, y, z, s, t.
struct MeshRanges {
    // Indexed in the order x, y, z, s, t.
    Range r[5];
};

// One mesh's quad strip count and vertices per strip.
struct Strips {
    int strips, perStrip;
};

struct Species {
    const char* name;
    int slot;
    // Filled by Make<T>, so each row holds a plain function pointer.
    std::unique_ptr<CFishBase> (*make)();
    const PartMesh& (*mesh)(int);
    const MeshSpec& (*spec)(int);
    // The per-mesh wave array length, in the form the validator takes it.
    int (*waveLength)(int);
    int meshCount, segments;
    // strips and ranges each hold one entry per mesh: 9 for medaka and pale chub, 10 for neon
    // tetra and 11 for catfish.
    std::vector<Strips> strips;
    // primitives is the total strip count. For the medaka, 10+6+4+1+2+2+1+1+4 = 31. vertices sums
    // strips × per-strip, which for the medaka gives 638.
    int vertices, primitives;
    // One MeshRanges per mesh, in mesh index order.
    std::vector<MeshRanges> ranges;
    int tailStart;   // the tail wave is 0 up to this segment
    float tailBound; // |tail value| of the last segment stays within this
    bool pitchFrame; // Draw eases and turns by the pitch
};

// Gives every species a factory with the same signature for Species::make.
template <class T> std::unique_ptr<CFishBase> Make() { return std::make_unique<T>(); }

// Built once on first call and shared by every test that includes this header.
inline const std::vector<Species>& AllSpecies()
{
    static const std::vector<Species> all = {
        {"medaka",
         18,
         &Make<CFishMedaka>,
         &CFishMedaka::Mesh,
         &CFishMedaka::Spec,
         &CFishMedaka::WaveLength,
         CFishMedaka::kMeshCount,
         15,
         {{10, 30}, {6, 10}, {4, 12}, {1, 16}, {2, 22}, {2, 20}, {1, 28}, {1, 30}, {4, 18}},
         638,
         31,
         {{{{-0.4574f, 0.334f}, {-0.0559f, 0.0f}, {-0.116f, 0.095f}, {0.0563f, 0.9935f}, {1.3539f, 1.7275f}}},
          {{{-0.4874f, -0.4443f}, {-0.0326f, 0.0f}, {0.0159f, 0.0617f}, {0.0208f, 0.0719f}, {1.5762f, 1.6687f}}},
          {{{-0.5f, -0.4495f}, {-0.0326f, 0.0f}, {-0.021f, 0.0468f}, {0.0059f, 0.0657f}, {1.5222f, 1.6314f}}},
          {{{0.1473f, 0.2621f}, {-0.0014f, -0.0003f}, {0.0647f, 0.1482f}, {0.2871f, 0.6325f}, {1.0059f, 1.2569f}}},
          {{{-0.2653f, -0.1361f}, {-0.1559f, -0.0403f}, {-0.0771f, 0.0605f}, {0.655f, 0.9935f}, {1.7402f, 1.9941f}}},
          {{{-0.1259f, -0.0455f}, {-0.0445f, -0.0154f}, {-0.1484f, -0.0952f}, {0.0059f, 0.2715f}, {1.0059f, 1.2062f}}},
          {{{-0.0158f, 0.2714f}, {0.0003f, 0.0019f}, {-0.1336f, -0.0212f}, {0.0059f, 0.6422f}, {1.7421f, 1.9912f}}},
          {{{0.2978f, 0.4991f}, {-0.003f, -0.0003f}, {-0.0767f, 0.1179f}, {0.6439f, 0.9926f}, {1.0059f, 1.3428f}}},
          {{{-0.449f, -0.3787f}, {-0.0445f, -0.017f}, {-0.0221f, 0.0471f}, {0.0088f, 0.1286f}, {1.2206f, 1.3387f}}}},
         7,
         4 * 0.035f,
         true},
        {"palechub",
         12,
         &Make<CFishPaleChub>,
         &CFishPaleChub::Mesh,
         &CFishPaleChub::Spec,
         &CFishPaleChub::WaveLength,
         CFishPaleChub::kMeshCount,
         18,
         {{10, 36}, {6, 12}, {4, 12}, {1, 20}, {2, 40}, {2, 34}, {1, 90}, {1, 62}, {4, 18}},
         872,
         31,
         {{{{-0.4593f, 0.3333f}, {-0.0705f, 0.0f}, {-0.0772f, 0.1234f}, {0.0541f, 0.9929f}, {1.3418f, 1.7012f}}},
          {{{-0.5f, -0.4482f}, {-0.0333f, 0.0f}, {-0.006f, 0.0639f}, {0.0059f, 0.0672f}, {1.4794f, 1.5947f}}},
          {{{-0.4952f, -0.4576f}, {-0.0333f, 0.0f}, {-0.0211f, 0.0089f}, {0.0116f, 0.0561f}, {1.4423f, 1.4968f}}},
          {{{-0.1193f, 0.0687f}, {-0.0018f, -0.0003f}, {0.0977f, 0.2619f}, {0.0059f, 0.3245f}, {1.7144f, 1.9926f}}},
          {{{-0.3156f, -0.16f}, {-0.1747f, -0.0421f}, {-0.0666f, 0.0267f}, {0.3418f, 0.7247f}, {1.7129f, 1.9914f}}},
          {{{-0.0992f, 0.032f}, {-0.1068f, -0.0228f}, {-0.1612f, -0.0593f}, {0.7363f, 0.9932f}, {1.7129f, 1.9554f}}},
          {{{0.0253f, 0.3194f}, {-0.0026f, -0.0003f}, {-0.261f, -0.0095f}, {0.6198f, 0.9941f}, {1.008f, 1.3283f}}},
          {{{0.2693f, 0.5f}, {-0.0035f, -0.0003f}, {-0.0805f, 0.1733f}, {0.3145f, 0.6078f}, {1.0068f, 1.3295f}}},
          {{{-0.4429f, -0.3967f}, {-0.0498f, -0.0276f}, {0.014f, 0.0588f}, {0.0091f, 0.3004f}, {1.0075f, 1.2882f}}}},
         10,
         4 * 0.07f,
         true},
        {"neontetra",
         13,
         &Make<CFishNeonTetra>,
         &CFishNeonTetra::Mesh,
         &CFishNeonTetra::Spec,
         &CFishNeonTetra::WaveLength,
         CFishNeonTetra::kMeshCount,
         20,
         {{10, 40}, {6, 14}, {4, 14}, {1, 8}, {1, 20}, {2, 46}, {2, 18}, {1, 24}, {1, 62}, {4, 14}},
         838,
         32,
         {{{{-0.414f, 0.359f}, {-0.081f, 0.0f}, {-0.175f, 0.103f}, {0.104f, 0.986f}, {1.546f, 1.994f}}},
          {{{-0.499f, -0.407f}, {-0.060f, 0.0f}, {-0.072f, 0.036f}, {0.007f, 0.112f}, {1.730f, 1.886f}}},
          {{{-0.500f, -0.406f}, {-0.060f, 0.0f}, {-0.122f, -0.027f}, {0.006f, 0.113f}, {1.631f, 1.784f}}},
          {{{-0.093f, 0.043f}, {-0.002f, 0.0f}, {0.079f, 0.235f}, {0.006f, 0.240f}, {1.006f, 1.275f}}},
          {{{0.177f, 0.241f}, {-0.001f, 0.0f}, {0.022f, 0.055f}, {0.213f, 0.334f}, {1.287f, 1.348f}}},
          {{{-0.307f, -0.186f}, {-0.224f, -0.053f}, {-0.149f, -0.095f}, {0.346f, 0.612f}, {1.283f, 1.533f}}},
          {{{-0.094f, -0.014f}, {-0.050f, -0.013f}, {-0.232f, -0.158f}, {0.006f, 0.202f}, {1.287f, 1.489f}}},
          {{{0.002f, 0.234f}, {0.0f, 0.003f}, {-0.235f, -0.064f}, {0.252f, 0.609f}, {1.006f, 1.270f}}},
          {{{0.274f, 0.499f}, {-0.003f, 0.0f}, {-0.181f, 0.139f}, {0.622f, 0.992f}, {1.006f, 1.533f}}},
          {{{-0.456f, -0.369f}, {-0.066f, -0.023f}, {-0.072f, 0.016f}, {0.213f, 0.328f}, {1.361f, 1.476f}}}},
         10,
         4 * 0.045f,
         true},
        {"catfish",
         11,
         &Make<CFishCatfish>,
         &CFishCatfish::Mesh,
         &CFishCatfish::Spec,
         &CFishCatfish::WaveLength,
         CFishCatfish::kMeshCount,
         17,
         {{10, 34}, {4, 12}, {6, 12}, {1, 18}, {2, 24}, {2, 26}, {1, 38}, {1, 50}, {4, 12}, {2, 8}, {2, 8}},
         746,
         35,
         {{{{-0.4531f, 0.426f}, {-0.0729f, 0.0f}, {-0.0653f, 0.0714f}, {0.0559f, 0.994f}, {1.346f, 1.588f}}},
          {{{-0.4854f, -0.4351f}, {-0.0471f, 0.0f}, {-0.0017f, 0.045f}, {0.0215f, 0.0752f}, {1.461f, 1.541f}}},
          {{{-0.5f, -0.4348f}, {-0.048f, 0.0f}, {-0.0297f, 0.0201f}, {0.0059f, 0.0754f}, {1.409f, 1.497f}}},
          {{{-0.204f, -0.1307f}, {-0.00085f, -0.00025f}, {0.0672f, 0.1117f}, {0.0059f, 0.3214f}, {1.603f, 1.795f}}},
          {{{-0.2942f, -0.2006f}, {-0.1574f, -0.0627f}, {-0.0434f, 0.042f}, {0.0059f, 0.4217f}, {1.006f, 1.334f}}},
          {{{-0.1688f, -0.1084f}, {-0.0679f, -0.0164f}, {-0.1117f, -0.0506f}, {0.8462f, 0.9941f}, {1.6f, 1.795f}}},
          {{{-0.1203f, 0.4333f}, {0.00025f, 0.00178f}, {-0.0989f, 0.0042f}, {0.0059f, 0.9941f}, {1.81f, 1.994f}}},
          {{{0.387f, 0.5f}, {-0.00158f, -0.00025f}, {-0.024f, 0.0589f}, {0.5485f, 0.9941f}, {1.006f, 1.333f}}},
          {{{-0.4314f, -0.4085f}, {-0.0557f, -0.039f}, {0.0027f, 0.0256f}, {0.334f, 0.5293f}, {1.6f, 1.789f}}},
          {{{-0.4545f, -0.3635f}, {-0.1489f, -0.0406f}, {-0.0499f, 0.015f}, {0.5522f, 0.6816f}, {1.733f, 1.794f}}},
          {{{-0.4754f, -0.457f}, {-0.0341f, -0.0241f}, {-0.058f, -0.0185f}, {0.4631f, 0.5294f}, {1.162f, 1.304f}}}},
         5,
         4 * 0.055f,
         false},
    };
    return all;
}

// A fish whose construction draws give the heading and fin counter asked for,
// in the swim range of the fish arrays.
inline std::unique_ptr<CFishBase> MakeFish(const Species& sp, int heading, int finCounter = 0)
{
    // The first draw's parity picks the heading: 0 gives 180 and 1 gives 0. The second draw is the
    // fin counter, and the last two are zero.
    CRuntimeRand::Reset();
    CRuntimeRand::Script({heading == 180 ? 0 : 1, finCounter, 0, 0});
    std::unique_ptr<CFishBase> fish = sp.make();
    // This is the same swim range the other species' tests set.
    fish->SetSwimRange(-50, 50, 3, -22, -75, -75);
    // Resetting after construction keeps construction's draws and any unused script out of what
    // the test counts next.
    CRuntimeRand::Reset();
    return fish;
}

// A frame away from the walls; the recording holds that frame only.
inline void DrawAtCentre(CFishBase& fish)
{
    // Clearing before drawing leaves only this frame in the recording. Setting x to 0 keeps the
    // fish away from the walls.
    CGlRecorder::ClearRecording();
    fish.m_fPosX = 0.0f;
    fish.Draw(0);
}

inline const PartVertex& At(const Species& sp, int mesh, int row, int col)
{
    const PartMesh& m = sp.mesh(mesh);
    // The tables are row-major, so a vertex sits at row × cols + col.
    return m.table[row * m.cols + col];
}

// Compares positions only, exactly, ignoring normals and texture coordinates.
inline bool SamePlace(const PartVertex& a, const PartVertex& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// The head pieces of each species: the mesh, the column that lies on the
// body's head end and the body row each of its rows meets there.
struct HeadPiece {
    const char* species;
    // joinCol is the column of the piece that lies on the body's head end.
    int mesh, joinCol;
    // Row r of the piece meets body row bodyRows[r]. For the medaka snout top, piece rows 0 to 3
    // meet body rows 3, 2, 1 and 0.
    std::vector<int> bodyRows;
};
inline const std::vector<HeadPiece>& HeadPieces()
{
    // Two head pieces per species, one above and one below the body row they share. For example,
    // the medaka's two pieces both start at body row 3.
    static const std::vector<HeadPiece> pieces = {
        {"medaka", CFishMedaka::kSnoutTop, 4, {3, 2, 1, 0}},
        {"medaka", CFishMedaka::kSnoutBottom, 5, {3, 4, 5}},
        {"palechub", CFishPaleChub::kSnoutTop, 5, {3, 2, 1, 0}},
        {"palechub", CFishPaleChub::kSnoutBottom, 5, {3, 4, 5}},
        {"neontetra", CFishNeonTetra::kUpperSnout, 6, {2, 3, 4, 5}},
        {"neontetra", CFishNeonTetra::kLowerSnout, 6, {2, 1, 0}},
        {"catfish", CFishCatfish::kUpperJaw, 5, {2, 1, 0}},
        {"catfish", CFishCatfish::kLowerJaw, 5, {2, 3, 4, 5}},
    };
    return pieces;
}

// A linear search by name. An unknown name throws std::invalid_argument carrying that name.
inline const Species& Named(const char* name)
{
    for (const Species& sp : AllSpecies())
        if (std::string(sp.name) == name) return sp;
    throw std::invalid_argument(name);
}

} // namespace
