#pragma once
#include "fish/FishModel.h"
#include "fish/FishTextureLayout.h"
#include "geometry/MeshSpec.h"
#include "geometry/MeshValidator.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

// Where the parts of the guppy sample its picture (the s and t ranges of their
// tables); the picture of slot 2 is painted to these. The jaws sample the
// snout end of the body's side view.
inline constexpr FishTextureRegion kGuppyTextureLayout[] = {
    {"body", 0.0230475f, 0.721059f, 1.67773f, 1.99374f},
    {"lower jaw", 0.0058594f, 0.078021f, 1.7969f, 1.92004f},
    {"upper jaw", 0.0286588f, 0.0788207f, 1.90539f, 1.94892f},
    {"pectoral fin", 0.196403f, 0.479383f, 1.29236f, 1.55936f},
    {"pelvic fin", 0.732422f, 0.986984f, 1.68977f, 1.88848f},
    {"eye", 0.0058592f, 0.181641f, 1.29102f, 1.4668f},
};

// The fish of species slot 2: a blue grass guppy, small and round-headed with
// an upturned mouth and big eyes. Its body bends behind the head as it turns,
// the rear half sways, the mouth opens and shuts every 52 frames and the eyes
// wobble.
class CFishGuppy : public CFishModel {
public:
    enum Part {
        kBody, kLowerJaw, kUpperJaw, kLeftPectoralFin, kRightPectoralFin, kLeftPelvicFin, kRightPelvicFin, kLeftEye,
        kRightEye, kPartCount
    };
    // Lengths of Draw's arrays.
    static constexpr int kSegments = 26;
    static constexpr int kPectoralValues = 12, kPelvicValues = 7, kLowerJawValues = 6, kUpperJawValues = 4;

    CFishGuppy();

    // Its jaws are its own: the lower jaw's ramp (0 while the mouth is shut),
    // and the upper jaw's values (always 0) with the mouth's timer.
    void SpreadFins(float* values, int n) override;
    void FlipFins(float* values, int n) override;

    static const PartMesh& Mesh(int part);
    static const MeshSpec& Spec(int part);
    // The lengths of the arrays part i reads.
    static PartArrayLengths Lengths(int part);

    // counter: calls since the mouth last opened or shut; amp: the lower jaw's ramp step.
    FishWave m_fins;
};

}  // namespace pelagora::fish
