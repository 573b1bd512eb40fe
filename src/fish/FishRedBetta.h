#pragma once
#include "fish/FishJawless.h"
#include "geometry/MeshSpec.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

// The red betta of species slot 15, a prey fish: a short, deep body, a head of
// a top and a bottom piece, paired pectoral fins, a large fan-shaped tail that
// reaches from above the back to below the belly, and two eyes.
class CFishRedBetta : public CFishJawless {
public:
    CFishRedBetta();

    static constexpr int kSegments = 15;

    enum MeshIndex { kBody, kHeadTop, kHeadBottom, kPectoralFins, kCaudalFin, kEyes, kMeshCount };
    static const PartMesh& Mesh(int i);
    static const MeshSpec& Spec(int i);
    // Length of the wave array each mesh reads (0: none).
    static int WaveLength(int i);
};

}  // namespace pelagora::fish
