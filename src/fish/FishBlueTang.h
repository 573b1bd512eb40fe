#pragma once
#include "fish/FishModel.h"
#include "fish/FishTextureLayout.h"
#include "geometry/MeshSpec.h"
#include "geometry/MeshValidator.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

// Where the blue tang's parts sample its picture, in part order (each right
// part shares its left twin's region). Body and jaws share one side view.
inline constexpr FishTextureRegion kBlueTangTextureLayout[] = {
    {"body", 0.072f, 0.980f, 1.028f, 1.310f},          {"lower jaw", 0.013f, 0.170f, 1.078f, 1.147f},
    {"upper jaw", 0.006f, 0.173f, 1.129f, 1.230f},     {"dorsal fin", 0.006f, 0.994f, 1.316f, 1.497f},
    {"pectoral fin", 0.006f, 0.415f, 1.696f, 1.983f},  {"pectoral fin", 0.006f, 0.415f, 1.696f, 1.983f},
    {"pelvic fin", 0.775f, 0.985f, 1.503f, 1.579f},    {"pelvic fin", 0.775f, 0.985f, 1.503f, 1.579f},
    {"anal fin", 0.066f, 0.765f, 1.513f, 1.690f},      {"tail fin", 0.531f, 0.989f, 1.696f, 1.997f},
    {"eye", 0.775f, 0.979f, 1.585f, 1.691f},           {"eye", 0.775f, 0.979f, 1.585f, 1.691f},
};

// The blue tang of slot 5: a tall, flat surgeonfish of fourteen segments,
// drawn from twelve parts (body, the two halves of the snout's tip, a long
// dorsal fin, paired pectoral and pelvic fins, anal fin, tail fin and two
// eyes that twitch at random).
class CFishBlueTang : public CFishModel {
public:
    enum Part {
        kBody, kLowerJaw, kUpperJaw, kDorsalFin, kLeftPectoralFin, kRightPectoralFin, kLeftPelvicFin,
        kRightPelvicFin, kAnalFin, kTailFin, kLeftEye, kRightEye, kPartCount
    };
    static constexpr int kSegments = 14;

    CFishBlueTang();

    using CFishBase::Draw;
    void Draw() { CFishBase::Draw(0); }

    static const PartMesh& Mesh(int part);
    static const MeshSpec& Spec(int part);
    static PartArrayLengths Lengths(int part);

    // The jaws keep no record: the lower jaw's ramp, and the upper jaw's with
    // the mouth's timer.
    void SpreadFins(float* values, int n) override;
    void FlipFins(float* values, int n) override;
    void SpreadJaws(float* values, int n) { SpreadFins(values, n); }
    void FlipJaws(float* values, int n) { FlipFins(values, n); }
    // At the start of each eye: one draw, and on one in forty a shift of the
    // model by two more draws, which stays until the end of Draw.
    void TwitchEye();

    // Calls of FlipJaws over all blue tangs since the start; every 102nd call
    // turns the mouth of the fish that makes it.
    static int s_nMouthCalls;

    FishWave m_dorsalWave;
    FishWave m_pectoralWave;
    FishWave m_pelvicWave;

protected:
    void BeforePart(int part) override;
};

}  // namespace pelagora::fish
