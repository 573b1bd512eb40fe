#pragma once
#include "fish/FishNeonTetraLayout.h"
#include "fish/FishSnouted.h"
#include "geometry/MeshSpec.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

// The neon tetra of species slot 13, a prey fish: a slender body of twenty
// segments, a snout of an upper and a lower piece that part and close, two
// eyes, dorsal and adipose fins, paired pectoral and pelvic fins, an anal fin
// and a forked tail.
class CFishNeonTetra : public CFishSnouted {
public:
    CFishNeonTetra();

    static constexpr int kSegments = NeonTetraLayout::kSegments;
    enum MeshIndex {
        kBody, kUpperSnout, kLowerSnout, kDorsalFin, kAdiposeFin, kPectoralFins, kPelvicFins, kAnalFin, kTailFin,
        kEyes, kMeshCount
    };

    static const PartMesh& Mesh(int i);
    static const MeshSpec& Spec(int i);
    // Length of the wave array each mesh reads (0: none).
    static int WaveLength(int i);
};

}  // namespace pelagora::fish
