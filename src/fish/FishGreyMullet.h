#pragma once
#include "fish/FishOneMouth.h"
#include "fish/FishTextureLayout.h"
#include "geometry/MeshSpec.h"
#include "geometry/MeshValidator.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

// Where the mullet's parts sample its picture, in part order. Body and jaws
// share one side view; the paired fins reach from their own band up into the
// flank, so that their roots take the body's colour.
inline constexpr FishTextureRegion kGreyMulletTextureLayout[] = {
    {"body", 0.0579f, 0.9941f, 1.4006f, 1.7269f},        {"upper jaw", 0.0081f, 0.0950f, 1.4945f, 1.6231f},
    {"lower jaw", 0.0059f, 0.0936f, 1.4690f, 1.5478f},   {"dorsal fin", 0.3379f, 0.6014f, 1.7407f, 1.9941f},
    {"pectoral fins", 0.0059f, 0.4526f, 1.0078f, 1.6142f}, {"pelvic fins", 0.4668f, 0.6469f, 1.0059f, 1.1945f},
    {"anal fin", 0.6113f, 0.9019f, 1.7421f, 1.9941f},    {"tail fin", 0.6621f, 0.9933f, 1.0063f, 1.3883f},
    {"eyes", 0.4763f, 0.6350f, 1.2096f, 1.3819f},
};

// The grey mullet of slot 17, a predator: a long, slender fish of sixteen
// segments with a broad head and a small mouth that opens every 52 frames,
// drawn from nine parts (body, the two halves of the snout's tip, a spiny
// dorsal fin, paired pectoral and pelvic fins, anal fin, forked tail and the
// eyes). Its mirrored parts draw all their strips, then all of them mirrored.
class CFishGreyMullet : public CFishOneMouth {
public:
    enum Part {
        kBody, kUpperJaw, kLowerJaw, kDorsalFin, kPectoralFins, kPelvicFins, kAnalFin, kTailFin, kEyes, kPartCount
    };
    static constexpr int kSegments = 16;

    CFishGreyMullet();

    static const PartMesh& Mesh(int part);
    static const MeshSpec& Spec(int part);
    static PartArrayLengths Lengths(int part);

};

}  // namespace pelagora::fish
