#pragma once
// What the tests of FishRedDevilDiscus_rectest.cpp share with the tests of each of its species.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "fish/FishRedDevil.h"
#include "fish/FishSpecies.h"
#include "fish/FishDiscus.h"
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

using Devil = CFishRedDevil;
using Discus = CFishDiscus;

// A fish built on a scripted sequence: the heading's parity, the two fin
// counters and the draw that no member keeps.
template <class T>
inline std::unique_ptr<T> Make(int heading, int counter1 = 0, int counter2 = 0)
{
    CRuntimeRand::Reset();
    CRuntimeRand::Script({heading == 180 ? 0 : 1, counter1, counter2, 0});
    auto fish = std::make_unique<T>();
    fish->SetSwimRange(-50, 50, 3, -22, -75, -75);
    CRuntimeRand::Reset();
    return fish;
}

// What the tests need of either species.
struct Species {
    const char* name;
    std::function<std::unique_ptr<CFishBase>(int heading, int k1, int k2)> make;
    const PartMesh& (*mesh)(int);
    const MeshSpec& (*spec)(int);
    int (*waveLength)(int);
    int meshCount;
    int segments;
};

const Species kDevil{"red devil", [](int h, int a, int b) -> std::unique_ptr<CFishBase> { return Make<Devil>(h, a, b); },
                     &Devil::Mesh, &Devil::Spec, &Devil::WaveLength, Devil::kMeshCount, Devil::kSegments};
const Species kDiscus{"discus", [](int h, int a, int b) -> std::unique_ptr<CFishBase> { return Make<Discus>(h, a, b); },
                      &Discus::Mesh, &Discus::Spec, &Discus::WaveLength, Discus::kMeshCount, Discus::kSegments};
const Species* const kBoth[] = {&kDevil, &kDiscus};

// Index of a mesh's first strip in one Draw.
inline int FirstStrip(const Species& sp, int mesh)
{
    int strips = 0;
    for (int i = 0; i < mesh; ++i) {
        const PartMesh& m = sp.mesh(i);
        const int pairs = m.rows - 1;
        strips += (m.mirror == Mirror::StripByStrip || m.mirror == Mirror::AllThenMirrored) ? 2 * pairs : pairs;
    }
    return strips;
}

inline std::vector<GlVertex> StripVertices(int strip)
{
    const auto& prims = CGlRecorder::Primitives();
    const auto span = CGlRecorder::VerticesOf(prims.at(static_cast<size_t>(strip)));
    return {span.begin(), span.end()};
}

inline bool SamePlace(const PartVertex& a, const PartVertex& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

} // namespace
