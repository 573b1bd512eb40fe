#pragma once
#include "fish/FishSnouted.h"
#include "geometry/MeshSpec.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

// The medaka of species slot 18, a prey fish: a small slender body with a flat
// back, a snout of a top and a bottom piece that part and close, a short
// dorsal fin far back, paired pectoral and pelvic fins, a long anal fin under
// the rear half, a caudal fin and two large eyes.
class CFishMedaka : public CFishSnouted, public SnoutedFishParts {
public:
    CFishMedaka();

    static constexpr int kSegments = 15;

    static const PartMesh& Mesh(int i);
    static const MeshSpec& Spec(int i);
    // Length of the wave array each mesh reads (0: none).
    static int WaveLength(int i);
};

}  // namespace pelagora::fish
