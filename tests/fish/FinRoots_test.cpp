// Parts that grow out of the body touch it: every point of a fin's root row
// (or of a barbel's root ring) lies on the surface of the part it hangs from.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "PartDistance.h"
#include "fish/FishRantyu.h"

namespace {

struct MeshRef {
    const PartMesh& (*mesh)(int);
    int index;
    const PartMesh& Get() const { return mesh(index); }
};

struct RootCase {
    const char* what;
    MeshRef part;
    int rootRow;
    std::vector<MeshRef> onto;  // the surfaces it may sit on
    double tolerance;           // model units at size 1
};

const RootCase kRoots[] = {
    {"ranchu pelvic fins", {CFishRantyu::Mesh, CFishRantyu::kPelvicFins}, 1,
     {{CFishRantyu::Mesh, CFishRantyu::kBody}}, 0.003},
};

} // namespace

TEST(FinRoots, RootsLieOnTheBody)
{
    for (const RootCase& c : kRoots) {
        const PartMesh& m = c.part.Get();
        for (int k = 0; k < m.cols; ++k) {
            const PartVertex& v = m.table[static_cast<size_t>(c.rootRow) * m.cols + k];
            double best = 1e9;
            for (const MeshRef& onto : c.onto)
                best = std::min(best, partdistance::ToSurface(onto.Get(), partdistance::Of(v)));
            EXPECT_LE(best, c.tolerance) << c.what << " root point " << k << " at (" << v.x << ", " << v.y << ", "
                                         << v.z << ")";
        }
    }
}
