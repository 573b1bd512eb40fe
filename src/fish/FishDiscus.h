#pragma once
#include "fish/FishLipped.h"
#include "geometry/MeshSpec.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

// The turquoise discus of species slot 1, a prey fish: a tall, flat, round
// body that bends only as it turns, small lips that open and close, a fringe
// of dorsal and anal fins in two pieces each, paired pectoral and pelvic fins,
// a fan tail and two eyes that jiggle.
class CFishDiscus : public CFishLipped {
public:
    CFishDiscus();

    static constexpr int kSegments = 14;

    // The fourteen meshes in drawing order; each pair and the eyes share one table.
    enum MeshIndex {
        kBody, kLowerLip, kUpperLip, kDorsalFront, kDorsalRear, kPectoralLeft, kPectoralRight, kPelvicLeft,
        kPelvicRight, kAnalFront, kAnalRear, kTailFin, kEyeLeft, kEyeRight, kMeshCount
    };
    static const PartMesh& Mesh(int i);
    static const MeshSpec& Spec(int i);
    // Length of the wave array each mesh reads (0: none).
    static int WaveLength(int i);
};

}  // namespace pelagora::fish
