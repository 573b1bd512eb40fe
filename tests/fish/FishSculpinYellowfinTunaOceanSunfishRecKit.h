#pragma once
// What the tests of FishSculpinYellowfinTunaOceanSunfish_rectest.cpp share with the tests of each of its species.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fish/FishSculpin.h"
#include "fish/FishYellowfinTuna.h"
#include "fish/FishOceanSunfish.h"
#include "fish/FishSpecies.h"
#include "geometry/MeshValidator.h"
#include "game/LevelTable.h"
#include "glrec/GlRecorder.h"
#include "glrec/RecorderTest.h"
#include "platform/RuntimeRand.h"

using namespace pelagora::fish;
using namespace pelagora::geometry;
using namespace pelagora::game;
using namespace pelagora::platform;

namespace {

using FishSculpinYellowfinTunaOceanSunfishRec = RecorderTest;

// The three species side by side: how to build one with a chosen first draw
// and how to reach its meshes.
struct Species {
    const char* name;
    int slot;
    std::function<std::unique_ptr<CFishBase>()> make;
    int parts;
    std::function<const PartMesh&(int)> mesh;
    std::function<const MeshSpec&(int)> spec;
    std::function<int(int)> waveLength;
    int segments;
};

inline const std::vector<Species>& AllSpecies()
{
    static const std::vector<Species> all = {
        {"sculpin", 22, [] { return std::make_unique<CFishSculpin>(); }, CFishSculpin::kPartCount, &CFishSculpin::Mesh,
         &CFishSculpin::Spec, &CFishSculpin::WaveLength, CFishSculpin::kSegments},
        {"yellowfintuna", 21, [] { return std::make_unique<CFishYellowfinTuna>(); }, CFishYellowfinTuna::kPartCount, &CFishYellowfinTuna::Mesh,
         &CFishYellowfinTuna::Spec, &CFishYellowfinTuna::WaveLength, CFishYellowfinTuna::kSegments},
        {"oceansunfish", 19, [] { return std::make_unique<CFishOceanSunfish>(); }, CFishOceanSunfish::kPartCount, &CFishOceanSunfish::Mesh,
         &CFishOceanSunfish::Spec, &CFishOceanSunfish::WaveLength, CFishOceanSunfish::kSegmentValues},
    };
    return all;
}

// A fish of the species whose construction draws give the heading asked for.
inline std::unique_ptr<CFishBase> Build(const Species& s, int heading, int counter = 0)
{
    CRuntimeRand::Reset();
    CRuntimeRand::Script({heading == 180 ? 0 : 1, counter, 0, 0});
    std::unique_ptr<CFishBase> fish = s.make();
    fish->SetSwimRange(-50, 50, 3, -22, -75, -75);
    CRuntimeRand::Reset();
    return fish;
}

inline void Frame(CFishBase& fish)
{
    fish.m_fPosX = 0.0f;  // away from the walls
    fish.Draw(0);
}

// The rest shape of a part (arrays 0, size 1) as emitted.
inline std::vector<GlVertex> Rest(const PartMesh& mesh, const float* seg = nullptr, const float* wave = nullptr)
{
    static const float zeros[64] = {};
    CGlRecorder::ClearRecording();
    PartInputs in;
    in.seg = seg ? seg : zeros;
    in.tail = zeros;
    in.wave = wave ? wave : zeros;
    in.size = 1.0f;
    CPartFrame frame;
    DrawPartMesh(frame, mesh, in);
    return CGlRecorder::Vertices();
}

struct Extent {
    float lo, hi;
};
// Extents of x, y, z, s, t over the emitted vertices.
inline std::array<Extent, 5> Extents(const std::vector<GlVertex>& vs)
{
    std::array<Extent, 5> e;
    e.fill({1e9f, -1e9f});
    for (const GlVertex& v : vs) {
        const float f[5] = {v.position[0], v.position[1], v.position[2], v.texCoord[0], v.texCoord[1]};
        for (int i = 0; i < 5; ++i) e[i] = {std::min(e[i].lo, f[i]), std::max(e[i].hi, f[i])};
    }
    return e;
}

} // namespace
