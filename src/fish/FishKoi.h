#pragma once
#include "fish/FishOneMouth.h"
#include "geometry/MeshSpec.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

// The koi of species slot 10, a predator: a long, deep body with a snout of two
// jaws that open while prey is close, barbels beside the mouth, a long dorsal
// fin, paired pectoral and pelvic fins, an anal fin and a forked tail.
class CFishKoi : public CFishOneMouth {
public:
    CFishKoi();

    static constexpr int kSegments = 18;

    // The ten meshes in drawing order and their descriptions.
    enum MeshIndex {
        kBody, kUpperJaw, kLowerJaw, kDorsalFin, kPectoralFins, kPelvicFins, kAnalFin, kTailFin, kEyes, kBarbels,
        kMeshCount
    };
    static const PartMesh& Mesh(int i);
    static const MeshSpec& Spec(int i);
    // Length of the wave array each mesh reads (0: none).
    static int WaveLength(int i);
};

}  // namespace pelagora::fish
