#pragma once
#include "fish/FishTimedJaws.h"
#include "fish/FishTextureLayout.h"
#include "geometry/MeshSpec.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

// Where the parts of the sculpin sample its picture (the s and t ranges of
// their tables); the picture of slot 22 is painted to these. The jaws and the
// tail stalk sample the flank's picture at its two ends.
inline constexpr FishTextureRegion kSculpinTextureLayout[] = {
    {"body", 0.063634f, 0.931871f, 1.42584f, 1.7447f},
    {"upper jaw", 0.073758f, 0.0965087f, 1.52138f, 1.68594f},
    {"lower jaw", 0.063634f, 0.0965087f, 1.48572f, 1.52138f},
    {"first dorsal fin", 0.0058593f, 0.362528f, 1.31055f, 1.4104f},
    {"second dorsal fin", 0.0058594f, 0.633534f, 1.75586f, 1.93902f},
    {"pectoral fin", 0.648625f, 0.994141f, 1.75521f, 1.99288f},
    {"pelvic fin", 0.0058597f, 0.283599f, 1.23242f, 1.2979f},
    {"anal fin", 0.0058594f, 0.600397f, 1.00586f, 1.22168f},
    {"tail stalk", 0.922982f, 0.994141f, 1.4735f, 1.70038f},
    {"tail fin", 0.611738f, 0.994141f, 1.01167f, 1.40915f},
    {"eye", 0.43806f, 0.600289f, 1.23242f, 1.4113f},
};

// The sculpin of species slot 22, a predator: a broad, flat head with eyes on
// top, big fan-shaped pectoral fins, two dorsal fins and a long anal fin. Its
// mouth opens and shuts on a timer (and while prey is close), its eyes wobble.
class CFishSculpin : public CFishTimedJaws {
public:
    // The part meshes; the tail is its stalk and its fin, each eye its two strips.
    enum Part {
        kBody, kUpperJaw, kLowerJaw, kFirstDorsalFin, kSecondDorsalFin, kLeftPectoralFin, kRightPectoralFin,
        kLeftPelvicFin, kRightPelvicFin, kAnalFin, kTailStalk, kTailFin, kLeftEyeCap, kLeftEyeBase, kRightEyeCap,
        kRightEyeBase, kPartCount
    };
    static constexpr int kSegments = 14;
    // Lengths of Draw's arrays.
    static constexpr int kJawValues = 4, kDorsalValues = 5, kDorsal2Values = 7, kPectoralValues = 14,
                         kPelvicValues = 7, kAnalValues = 11, kTailFinValues = 9;

    CFishSculpin();

    using CFishBase::Draw;
    void Draw() { CFishBase::Draw(0); }

    static const PartMesh& Mesh(int part);
    static const MeshSpec& Spec(int part);
    // Length of the wave array a part reads (0: none).
    static int WaveLength(int part);
};

}  // namespace pelagora::fish
