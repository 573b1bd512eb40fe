#pragma once
#include "fish/FishJawless.h"
#include "fish/FishTextureLayout.h"
#include "geometry/MeshSpec.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

// Where the parts of the manta sample its picture; the picture of slot 20 is
// painted to these. The disc's t runs round its cross-section: the underside
// in the lower half, the back in the upper half.
inline constexpr FishTextureRegion kMantaTextureLayout[] = {
    {"body disc", 0.0318582f, 0.851631f, 1.00586f, 1.5f},
    {"front patch", 0.024698f, 0.024698f, 1.62222f, 1.62222f},
    {"tail", 0.87114f, 0.929141f, 1.00656f, 1.66744f},
    {"upright fin", 0.701172f, 0.982007f, 1.81445f, 1.99425f},
    {"head lobes", 0.485525f, 0.687878f, 1.81646f, 1.99098f},
    {"eyes", 0.873898f, 0.994141f, 1.67773f, 1.80273f},
};

// The manta ray of species slot 20, a predator: a flat disc whose wing rims
// beat together, a long thin tail that trails behind in turns and wags, a
// small upright fin at the tail's root, two head lobes and two eyes that
// shift with the jitter. Everything but the tail turns rigidly with the head.
class CFishManta : public CFishJawless {
public:
    CFishManta();

    // Heading-follower entries; Draw bends ten of them.
    static constexpr int kSegments = 15;
    static constexpr int kDrawnSegments = 10;
    static constexpr int kRimValues = 4, kTailValues = 10;

    // The disc is drawn as its front patch and then the disc itself; the
    // second lobe and eye draw the first one's tables mirrored.
    enum MeshIndex { kPatch, kDisc, kTail, kFin, kLobe, kLobeMirrored, kEye, kEyeMirrored, kMeshCount };
    static const PartMesh& Mesh(int i);
    static const MeshSpec& Spec(int i);

    // m_wave1: the wing rims; m_wave2: the tail.

protected:
    // The tail's wave, into the sway.
    void OwnStep(int which, FishFrame& frame) override;
};

}  // namespace pelagora::fish
