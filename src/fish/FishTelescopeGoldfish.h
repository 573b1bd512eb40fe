#pragma once
#include "fish/FishOneMouth.h"
#include "fish/FishTextureLayout.h"
#include "geometry/MeshSpec.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

// Where the parts of the telescope-eye goldfish sample its picture (the s and
// t ranges of their tables); the picture of slot 0 is painted to these.
inline constexpr FishTextureRegion kTelescopeGoldfishTextureLayout[] = {
    {"body", 0.0331143f, 0.752646f, 1.00588f, 1.55763f},
    {"lower jaw", 0.0107029f, 0.0645014f, 1.16891f, 1.23461f},
    {"upper jaw", 0.0058594f, 0.0966505f, 1.20852f, 1.31626f},
    {"eye", 0.767269f, 0.99414f, 1.00586f, 1.23273f},
    {"dorsal fin", 0.232422f, 0.640918f, 1.56836f, 1.93488f},
    {"pectoral fin", 0.763672f, 0.984551f, 1.24805f, 1.38477f},
    {"pelvic fin", 0.0058594f, 0.216917f, 1.57091f, 1.80616f},
    {"anal fin", 0.0058594f, 0.218094f, 1.81836f, 1.96892f},
    {"tail fin", 0.654297f, 0.992763f, 1.56663f, 1.99414f},
};

// The fish of species slot 0: a telescope-eye goldfish. It turns round at once
// (every segment takes the heading in every frame), its mouth opens and shuts
// on a timer, and its eyes wobble.
class CFishTelescopeGoldfish : public CFishOneMouth {
public:
    enum Part {
        kBody, kLowerJaw, kUpperJaw, kLeftEye, kRightEye, kDorsalFin, kLeftPectoralFin, kRightPectoralFin,
        kLeftPelvicFin, kRightPelvicFin, kLeftAnalFin, kRightAnalFin, kLeftTailFin, kRightTailFin, kPartCount
    };
    // Lengths of Draw's arrays.
    static constexpr int kSegments = 17;
    static constexpr int kDorsalValues = 10, kPectoralValues = 8, kPelvicValues = 14, kAnalValues = 7,
                         kTailFinValues = 21, kJawValues = 3;

    CFishTelescopeGoldfish();

    // One frame with the view's last cursor position, which goes on to Move.
    void Draw(int mouseX, int mouseY);
    // For callers without a cursor position.
    void Draw(int mode = 0) override;
    // The cursor position is taken and not used.
    void Move(int mouseX, int mouseY);
    void Move() override;
    CFishTelescopeGoldfish* MouseDrawn() override { return this; }

    static const PartMesh& Mesh(int part);
    static const MeshSpec& Spec(int part);

private:
    int m_nCursorX = 0, m_nCursorY = 0;
};

}  // namespace pelagora::fish
