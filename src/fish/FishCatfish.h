#pragma once
#include "fish/FishSnouted.h"
#include "geometry/MeshSpec.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

// The catfish of species slot 11, a prey fish: a long body of seventeen
// segments that turns slowly, a broad flat head whose upper and lower jaws
// open and close, a small fin on the back, paired side and belly fins, a long
// fin along the belly to the tail, a rounded tail fin, small eyes, long
// feelers reaching sideways from the mouth and short ones under the chin.
class CFishCatfish : public CFishSnouted {
public:
    CFishCatfish();

    static constexpr int kSegments = 17;
    enum MeshIndex {
        kBody, kUpperJaw, kLowerJaw, kBackFin, kSideFins, kBellyFins, kLongBellyFin, kTailFin, kEyes, kSideFeelers,
        kChinFeelers, kMeshCount
    };

    static const PartMesh& Mesh(int i);
    static const MeshSpec& Spec(int i);
    // Length of the wave array each mesh reads (0: none).
    static int WaveLength(int i);
};

}  // namespace pelagora::fish
