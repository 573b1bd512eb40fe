#pragma once
#include "fish/FishJawless.h"
#include "fish/FishNeonTetraLayout.h"
#include "fish/FishTextureLayout.h"
#include "geometry/MeshSpec.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

// Where the parts of the humpback sample its picture; the picture of slot 14
// is painted to these. Body and head cap share one side view, the snout at
// its left end; the fluke is seen from above, s along it and t across.
inline constexpr FishTextureRegion kHumpbackWhaleTextureLayout[] = {
    {"body", 0.129f, 0.993f, 1.007f, 1.395f},
    {"head cap", 0.006f, 0.129f, 1.151f, 1.31f},
    {"pectoral fins", 0.475f, 0.959f, 1.569f, 1.724f},
    {"tail fin", 0.006f, 0.281f, 1.467f, 1.994f},
};

// The humpback of species slot 14, a predator, on the neon tetra's layout: a
// body of 20 segments that bends behind turns and swings with the tail wave,
// a head cap closing its front, long pectoral flippers and a level tail fluke
// that beats up and down. It has no fin helpers: nothing of it opens or folds.
class CFishHumpbackWhale : public CFishJawless {
public:
    CFishHumpbackWhale();

    static constexpr int kSegments = NeonTetraLayout::kSegments;
    static constexpr int kPectoralValues = 13, kFlukeValues = 23;

    enum MeshIndex { kBody, kHeadCap, kPectoralFins, kTailFin, kMeshCount };
    static const PartMesh& Mesh(int i);
    static const MeshSpec& Spec(int i);
    // Length of the wave array each mesh reads (0: none).
    static int WaveLength(int i);
};

}  // namespace pelagora::fish
