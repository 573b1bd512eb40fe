#pragma once
#include "fish/FishJawless.h"
#include "fish/FishTextureLayout.h"
#include "geometry/MeshSpec.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

// Where the parts of the ranchu sample its picture; the picture of slot 16 is
// painted to these. Body, face cap and mouth are side views over one flank
// picture, the face at its left end.
inline constexpr FishTextureRegion kRanchuTextureLayout[] = {
    {"body", 0.0421f, 0.8877f, 1.0059f, 1.6317f},
    {"face cap", 0.0059f, 0.1545f, 1.2394f, 1.4266f},
    {"mouth", 0.0066f, 0.1249f, 1.2144f, 1.3128f},
    {"pectoral fins", 0.2715f, 0.6533f, 1.7637f, 1.9941f},
    {"pelvic fins", 0.0059f, 0.2588f, 1.7659f, 1.9941f},
    {"anal fins", 0.0059f, 0.3056f, 1.6426f, 1.7523f},
    {"tail fin", 0.7285f, 0.9941f, 1.6445f, 1.9941f},
    {"eyes", 0.3184f, 0.422f, 1.6426f, 1.7462f},
};

// The ranchu of species slot 16, a prey fish: a short, deep body with no fin
// on its back, closed at the front by a face cap and a pouting mouth, an eye
// on each side, three pairs of fins low on the body and a tail of two lobes.
// Every part is stored as its y <= 0 half and drawn again mirrored; the whole
// model turns rigidly with the first segment angle.
class CFishRanchu : public CFishJawless {
public:
    CFishRanchu();

    static constexpr int kSegments = 23;
    // Lengths of the fin waves' arrays.
    static constexpr int kPectoralValues = 23, kPelvicValues = 19, kAnalValues = 10, kTailFinValues = 35;

    enum MeshIndex { kBody, kFaceCap, kMouth, kPectoralFins, kPelvicFins, kAnalFins, kTailFin, kEyes, kMeshCount };
    static const PartMesh& Mesh(int i);
    static const MeshSpec& Spec(int i);
    // Length of the wave array each mesh reads (0: none).
    static int WaveLength(int i);
};

}  // namespace pelagora::fish
