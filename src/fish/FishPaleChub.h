#pragma once
#include "fish/FishSnouted.h"
#include "geometry/MeshSpec.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

// The pale chub of species slot 12, a prey fish: a slender, high-backed body
// with a pointed snout of a top and a bottom piece that part and close, a tall
// dorsal fin, paired pectoral and pelvic fins, a large anal fin of long rays
// under the rear half, a forked caudal fin and two eyes.
class CFishPaleChub : public CFishSnouted, public SnoutedFishParts {
public:
    CFishPaleChub();

    static constexpr int kSegments = 18;

    static const PartMesh& Mesh(int i);
    static const MeshSpec& Spec(int i);
    // Length of the wave array each mesh reads (0: none).
    static int WaveLength(int i);
};

}  // namespace pelagora::fish
