#pragma once
#include "fish/FishTimedJaws.h"
#include "fish/FishTextureLayout.h"
#include "geometry/MeshSpec.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

// Where the parts of the slot 8 predator sample its picture (the s and t
// ranges of their tables); the picture of slot 8 is painted to these.
inline constexpr FishTextureRegion kPerchTextureLayout[] = {
    {"body", 0.141406f, 0.987473f, 1.05295f, 1.32647f},
    {"upper jaw", 0.00764584f, 0.143867f, 1.14092f, 1.22688f},
    {"lower jaw", 0.00585938f, 0.142908f, 1.1023f, 1.15411f},
    {"front dorsal fin", 0.298828f, 0.946574f, 1.34633f, 1.49707f},
    {"rear dorsal fin", 0.0460354f, 0.707806f, 1.78809f, 1.99707f},
    {"pectoral fin", 0.00585957f, 0.507948f, 1.62231f, 1.74189f},
    {"pelvic fin", 0.00585951f, 0.284473f, 1.35759f, 1.49707f},
    {"anal fin", 0.00585934f, 0.509122f, 1.50293f, 1.61584f},
    {"tail fin", 0.522435f, 0.993063f, 1.50417f, 1.78222f},
    {"eye", 0.720703f, 0.991514f, 1.86035f, 1.99707f},
};

// The predator of species slot 8: a big-mouthed, spiny-finned hunter. It
// turns through its body segments, and its jaws gape and shut on a timer of
// random length (the predator rules also open them near a target).
class CFishPerch : public CFishTimedJaws {
public:
    enum Part {
        kBody, kUpperJaw, kLowerJaw, kDorsalFin, kRearDorsalFin, kPectoralFins, kPelvicFins, kAnalFin, kTailFin,
        kEyes, kPartCount
    };
    // Lengths of Draw's arrays.
    static constexpr int kSegments = 14;
    static constexpr int kJawValues = 7, kDorsalValues = 15, kRearDorsalValues = 9, kPectoralValues = 9,
                         kPelvicValues = 10, kAnalValues = 10, kTailFinValues = 19;

    CFishPerch();

    using CFishBase::Draw;
    void Draw() { CFishBase::Draw(0); }

    static const PartMesh& Mesh(int part);
    static const MeshSpec& Spec(int part);
};

}  // namespace pelagora::fish
