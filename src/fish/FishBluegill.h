#pragma once
#include "fish/FishTimedJaws.h"
#include "fish/FishTextureLayout.h"
#include "geometry/MeshSpec.h"
#include "geometry/MeshValidator.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

// Where the parts of the slot 9 sunfish sample its picture (the s and t ranges
// of their tables); the picture of slot 9 is painted to these.
inline constexpr FishTextureRegion kBluegillTextureLayout[] = {
    {"body", 0.070f, 0.994f, 1.009f, 1.601f},
    {"upper jaw", 0.017f, 0.145f, 1.234f, 1.374f},
    {"lower jaw", 0.006f, 0.141f, 1.189f, 1.308f},
    {"dorsal fin", 0.217f, 0.485f, 1.772f, 1.994f},
    {"second dorsal fin", 0.006f, 0.158f, 1.744f, 1.830f},
    {"pectoral fin", 0.170f, 0.488f, 1.611f, 1.760f},
    {"pelvic fin", 0.006f, 0.203f, 1.843f, 1.994f},
    {"anal fin", 0.502f, 0.787f, 1.612f, 1.948f},
    {"tail fin", 0.797f, 0.994f, 1.614f, 1.994f},
    {"eye", 0.006f, 0.128f, 1.611f, 1.733f},
};

// The prey of species slot 9: a deep-bodied sunfish with a spiny dorsal fin,
// a soft second dorsal, long pectoral fins and a forked tail. Built like the
// slot 7 loach: the body bends behind the head as it turns and sways from the
// seventh segment back, and the mouth opens and shuts on a random timer.
class CFishBluegill : public CFishTimedJaws {
public:
    enum Part {
        kBody, kUpperJaw, kLowerJaw, kDorsalFin, kSecondDorsalFin, kPectoralFins, kPelvicFins, kAnalFin, kTailFin,
        kEyes, kPartCount
    };
    // Lengths of Draw's arrays.
    static constexpr int kSegments = 12;
    static constexpr int kJawValues = 6, kDorsalValues = 8, kSecondDorsalValues = 5, kPectoralValues = 6,
                         kPelvicValues = 9, kAnalValues = 10, kTailFinValues = 14;

    CFishBluegill();

    using CFishBase::Draw;
    void Draw() { CFishBase::Draw(0); }

    static const PartMesh& Mesh(int part);
    static const MeshSpec& Spec(int part);
    static PartArrayLengths Lengths(int part);
};

}  // namespace pelagora::fish
