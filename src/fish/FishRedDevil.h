#pragma once
#include "fish/FishLipped.h"
#include "geometry/MeshSpec.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

// The red devil cichlid of species slot 4, a prey fish: a deep body with a
// hump on the forehead, thick lips that open and close, a long dorsal and an
// anal fin whose rear tips trail over the tail, fan-shaped pectoral and tail
// fins, long pelvic fins and two eyes that jiggle.
class CFishRedDevil : public CFishLipped {
public:
    CFishRedDevil();

    static constexpr int kSegments = 18;

    // The twelve meshes in drawing order; each pair of fins and the eyes share one table.
    enum MeshIndex {
        kBody, kLowerJaw, kUpperJaw, kDorsalFin, kPectoralLeft, kPectoralRight, kPelvicLeft, kPelvicRight,
        kAnalFin, kTailFin, kEyeLeft, kEyeRight, kMeshCount
    };
    static const PartMesh& Mesh(int i);
    static const MeshSpec& Spec(int i);
    // Length of the wave array each mesh reads (0: none).
    static int WaveLength(int i);
};

}  // namespace pelagora::fish
