#pragma once
#include "fish/FishModel.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

// The family of the slender fish whose snout is two pieces that part and
// close (the medaka, the pale chub, the neon tetra, the catfish): one snout
// record that both pieces' ramps read, the spread ramp, then the flip ramp
// that opens or shuts the snout on its timer. It takes the four draws of
// construction: the heading, the snout's counter and two whose values nothing
// keeps.
class CFishSnouted : public CFishModel {
public:
    // The flip ramp, then the snout's timer.
    void FlipFins(float* values, int n) override;
    // The spread ramp.
    void SpreadFins(float* values, int n) override;

    FishWave m_finWave;  // counter: the snout's timer; amp: its spread per column

protected:
    explicit CFishSnouted(const FishDescription& description);
};

// The family's snout: i x 0.003 on both pieces, opening or shutting every
// 52nd call.
inline constexpr FishJaws kSnoutJaws{.timed = {}, .timedStep = 0.003f, .timer = {50, 0, nullptr}, .spread = {}};

// The nine parts of the medaka and the pale chub, in drawing order.
struct SnoutedFishParts {
    enum MeshIndex {
        kBody, kSnoutTop, kSnoutBottom, kDorsalFin, kPectoralFins, kPelvicFins, kAnalFin, kCaudalFin, kEyes, kMeshCount
    };
    // The frame's arrays: the snout's two ramps, then the fins' waves.
    enum Array { kSpreadArray, kFlipArray, kDorsalWave, kPectoralWave, kPelvicWave, kAnalWave, kCaudalWave };
    // The array each mesh reads: the snout top the flip ramp, the snout bottom the spread ramp.
    static constexpr int kWaveOf[kMeshCount] = {-1,          kFlipArray, kSpreadArray, kDorsalWave, kPectoralWave,
                                                kPelvicWave, kAnalWave,  kCaudalWave,  -1};
};

}  // namespace pelagora::fish
