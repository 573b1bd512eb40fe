#pragma once
#include "fish/FishTimedJaws.h"
#include "fish/FishTextureLayout.h"
#include "geometry/MeshSpec.h"
#include "geometry/MeshValidator.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

// Where the parts of the slot 7 loach sample its picture (the s and t ranges
// of their tables); the picture of slot 7 is painted to these.
inline constexpr FishTextureRegion kLoachTextureLayout[] = {
    {"body", 0.075f, 0.993f, 1.492f, 1.703f},
    {"upper jaw", 0.006f, 0.084f, 1.553f, 1.665f},
    {"lower jaw", 0.015f, 0.084f, 1.527f, 1.555f},
    {"dorsal fin", 0.006f, 0.373f, 1.006f, 1.241f},
    {"pectoral fin", 0.006f, 0.371f, 1.256f, 1.477f},
    {"pelvic fin", 0.006f, 0.331f, 1.755f, 1.994f},
    {"anal fin", 0.346f, 0.710f, 1.717f, 1.994f},
    {"tail fin", 0.389f, 0.875f, 1.024f, 1.358f},
    {"eye", 0.725f, 0.945f, 1.717f, 1.930f},
    {"barbel 1", 0.650f, 0.901f, 1.444f, 1.476f},
    {"barbel 2", 0.389f, 0.520f, 1.369f, 1.479f},
    {"barbel 3", 0.535f, 0.564f, 1.369f, 1.477f},
};

// The prey of species slot 7: a slender loach with three pairs of barbels
// round its mouth. Its body bends behind the head as it turns and sways from
// the third segment back; the mouth opens and shuts on a timer of random
// length, and the barbels shift with the upper jaw.
class CFishLoach : public CFishTimedJaws {
public:
    enum Part {
        kBody, kUpperJaw, kLowerJaw, kDorsalFin, kPectoralFins, kPelvicFins, kAnalFin, kTailFin, kEyes, kBarbels1,
        kBarbels2, kBarbels3, kPartCount
    };
    // Lengths of Draw's arrays.
    static constexpr int kSegments = 12;
    static constexpr int kJawValues = 5, kDorsalValues = 8, kPectoralValues = 9, kPelvicValues = 8, kAnalValues = 7,
                         kTailFinValues = 13;

    CFishLoach();

    static const PartMesh& Mesh(int part);
    static const MeshSpec& Spec(int part);
    static PartArrayLengths Lengths(int part);
};

}  // namespace pelagora::fish
