#pragma once
#include "fish/FishTimedJaws.h"
#include "fish/FishTextureLayout.h"
#include "geometry/MeshSpec.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

// Where the parts of the yellowfin tuna sample its picture; the picture of
// slot 21 is painted to these. The jaws sample the snout end of the flank.
inline constexpr FishTextureRegion kYellowfinTunaTextureLayout[] = {
    {"body", 0.009f, 0.994f, 1.006f, 1.276f},
    {"upper jaw", 0.008f, 0.100f, 1.061f, 1.196f},
    {"lower jaw", 0.006f, 0.082f, 1.070f, 1.131f},
    {"first dorsal fin", 0.006f, 0.407f, 1.775f, 1.994f},
    {"second dorsal fin", 0.236f, 0.686f, 1.287f, 1.421f},
    {"upper finlets", 0.420f, 0.623f, 1.432f, 1.503f},
    {"pectoral fin", 0.420f, 0.707f, 1.513f, 1.994f},
    {"pelvic fin", 0.006f, 0.224f, 1.287f, 1.562f},
    {"anal fin", 0.006f, 0.408f, 1.572f, 1.764f},
    {"lower finlets", 0.760f, 0.994f, 1.287f, 1.375f},
    {"tail fin", 0.745f, 0.994f, 1.389f, 1.991f},
    {"eye", 0.243f, 0.354f, 1.438f, 1.553f},
};

// The yellowfin tuna of species slot 21: a spindle-shaped body with a pointed
// snout whose jaws open and shut, sickle-shaped fins, rows of finlets on the
// tail stalk, a crescent tail and wobbling eyes.
class CFishYellowfinTuna : public CFishTimedJaws {
public:
    enum Part {
        kBody, kUpperJaw, kLowerJaw, kFirstDorsalFin, kSecondDorsalFin, kUpperFinlets, kLeftPectoralFin,
        kRightPectoralFin, kLeftPelvicFin, kRightPelvicFin, kAnalFin, kLowerFinlets, kTailFin, kLeftEye, kRightEye,
        kPartCount
    };
    static constexpr int kSegments = 16;
    // Lengths of Draw's arrays.
    static constexpr int kTailFinValues = 26, kDorsalValues = 14, kPectoralValues = 8, kPelvicValues = 5,
                         kJawValues = 4, kFinletPairs = 20;

    CFishYellowfinTuna();

    using CFishBase::Draw;
    void Draw() { CFishBase::Draw(0); }

    static const PartMesh& Mesh(int part);
    static const MeshSpec& Spec(int part);
    static int WaveLength(int part);

    // The frame angles (degrees) of the first dorsal fin's ten columns: from
    // segment 4 toward segment 7 in tenths.
    static void DorsalAngles(const float* seg, float out[10]);
    // The frame angle and the sideways sway of each of the finlets' 20 vertex
    // pairs, blended from segments 8 and 9 toward 12 and 13.
    static void FinletFrames(const float* seg, const float* tail, float angle[kFinletPairs],
                             float sway[kFinletPairs]);

protected:
    void OwnStep(int which, FishFrame& frame) override;
    void AfterFin(int record, float* values, int n) override;
};

}  // namespace pelagora::fish
