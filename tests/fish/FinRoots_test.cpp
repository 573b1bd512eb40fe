// Parts that grow out of the body touch it: every point of a fin's root row
// (or of a barbel's root ring) lies on the surface of the part it hangs from.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "PartDistance.h"
#include "fish/FishKoi.h"
#include "fish/FishRanchu.h"
#include "fish/FishPerch.h"

using namespace pelagora::fish;

namespace {

struct MeshRef {
    const PartMesh& (*mesh)(int);
    int index;
    const PartMesh& Get() const { return mesh(index); }
};

struct RootCase {
    const char* what;
    MeshRef part;
    int rootRow;                // the root's row, or -1: its column rootCol
    int rootCol;
    std::vector<MeshRef> onto;  // the surfaces it may sit on
    double tolerance;           // model units at size 1
};

const RootCase kRoots[] = {
    {"ranchu pelvic fins", {CFishRanchu::Mesh, CFishRanchu::kPelvicFins}, 1, 0,
     {{CFishRanchu::Mesh, CFishRanchu::kBody}}, 0.003},
    {"slot 8 pelvic fins", {CFishPerch::Mesh, CFishPerch::kPelvicFins}, 1, 0,
     {{CFishPerch::Mesh, CFishPerch::kBody}}, 0.003},
    {"koi barbels", {CFishKoi::Mesh, CFishKoi::kBarbels}, -1, 0,
     {{CFishKoi::Mesh, CFishKoi::kBody}, {CFishKoi::Mesh, CFishKoi::kUpperJaw}, {CFishKoi::Mesh, CFishKoi::kLowerJaw}},
     0.003},
};

} // namespace

TEST(FinRoots, RootsLieOnTheBody)
{
    for (const RootCase& c : kRoots) {
        const PartMesh& m = c.part.Get();
        const int count = c.rootRow >= 0 ? m.cols : m.rows;
        for (int k = 0; k < count; ++k) {
            const int r = c.rootRow >= 0 ? c.rootRow : k, col = c.rootRow >= 0 ? k : c.rootCol;
            const PartVertex& v = m.table[static_cast<size_t>(r) * m.cols + col];
            double best = 1e9;
            for (const MeshRef& onto : c.onto)
                best = std::min(best, partdistance::ToSurface(onto.Get(), partdistance::Of(v)));
            EXPECT_LE(best, c.tolerance) << c.what << " root point " << k << " at (" << v.x << ", " << v.y << ", "
                                         << v.z << ")";
        }
    }
}
