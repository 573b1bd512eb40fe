#pragma once
#include "fish/FishOneMouth.h"
#include "fish/FishTextureLayout.h"
#include "geometry/MeshSpec.h"
#include "geometry/MeshValidator.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

// Where the arowana's parts sample its picture, in part order. Body and jaws
// share one side view of the fish.
inline constexpr FishTextureRegion kAsianArowanaTextureLayout[] = {
    {"body", 0.1427f, 0.9719f, 1.2977f, 1.7072f},        {"upper jaw", 0.0124f, 0.1458f, 1.4664f, 1.6463f},
    {"lower jaw", 0.0059f, 0.1458f, 1.3727f, 1.5999f},   {"dorsal fin", 0.0059f, 0.5021f, 1.7294f, 1.9931f},
    {"pectoral fins", 0.0141f, 0.2539f, 1.0059f, 1.2831f}, {"pelvic fins", 0.5879f, 0.7884f, 1.0059f, 1.2838f},
    {"anal fin", 0.5137f, 0.9884f, 1.7217f, 1.9941f},    {"tail fin", 0.2676f, 0.5749f, 1.0059f, 1.2839f},
    {"eyes", 0.8105f, 0.9941f, 1.0059f, 1.1895f},        {"barbels", 0.8109f, 0.9787f, 1.2068f, 1.2851f},
};

// The Asian arowana of slot 6: a long fish of ten parts (a body of nine
// segments, an upturned mouth whose jaws open at random intervals, dorsal and
// anal fins far back, a rounded tail, paired pectoral and pelvic fins, the
// eyes and a pair of barbels at the tip of the chin). Its eyes do not twitch.
class CFishAsianArowana : public CFishOneMouth {
public:
    enum Part {
        kBody, kUpperJaw, kLowerJaw, kDorsalFin, kPectoralFins, kPelvicFins, kAnalFin, kTailFin, kEyes, kBarbels,
        kPartCount
    };
    static constexpr int kSegments = 9;

    CFishAsianArowana();

    static const PartMesh& Mesh(int part);
    static const MeshSpec& Spec(int part);
    static PartArrayLengths Lengths(int part);

    // The lower jaw, whose call also runs the mouth timer (one draw on every
    // call), and the upper jaw.
    void FlipJaws(float* values, int n) { FlipFins(values, n); }
    void SpreadJaws(float* values, int n) { SpreadFins(values, n); }
};

}  // namespace pelagora::fish
