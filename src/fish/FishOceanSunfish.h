#pragma once
#include "fish/FishJawless.h"
#include "fish/FishTextureLayout.h"
#include "geometry/MeshSpec.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

// Where the parts of the ocean sunfish sample its picture. The body and the
// snout halves share one side view of the fish; the dorsal, anal and pectoral
// fins share the fins' picture.
inline constexpr FishTextureRegion kOceanSunfishTextureLayout[] = {
    {"body", 0.079f, 0.744f, 1.008f, 1.601f},
    {"upper snout", 0.006f, 0.084f, 1.297f, 1.454f},
    {"lower snout", 0.006f, 0.092f, 1.150f, 1.301f},
    {"dorsal fin", 0.006f, 0.766f, 1.615f, 1.992f},
    {"anal fin", 0.051f, 0.348f, 1.615f, 1.993f},
    {"tail fin", 0.748f, 0.994f, 1.048f, 1.667f},
    {"eye", 0.823f, 0.988f, 1.693f, 1.858f},
    {"pectoral fin", 0.378f, 0.743f, 1.621f, 1.931f},
};

// The ocean sunfish of species slot 19: a tall, flat, almost round body that
// ends in a rippling band of tail, with a high dorsal and anal fin, a blunt
// snout and small pectoral fins that paddle.
class CFishOceanSunfish : public CFishJawless {
public:
    enum Part { kBody, kHeadUpper, kHeadLower, kDorsalFin, kAnalFin, kTailFin, kEyes, kPectoralFins, kPartCount };
    static constexpr int kSegments = 15;
    // Lengths of Draw's arrays (the pectoral wave fills 9 of its 12).
    static constexpr int kSegmentValues = 16, kPectoralValues = 12, kTailFinValues = 9, kWaveCount = 9;

    CFishOceanSunfish();

    static const PartMesh& Mesh(int part);
    static const MeshSpec& Spec(int part);
    static int WaveLength(int part);
};

}  // namespace pelagora::fish
