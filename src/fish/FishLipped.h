#pragma once
#include "fish/FishModel.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

// The family of the lipped fish (the red devil and the discus): two jaws that
// each keep a record seeded at random, one opening and shutting on a timer
// of fixed length, with the shapes their description gives; waves that do
// not carry the size; the eyes' jitter.
class CFishLipped : public CFishModel {
public:
    // The timed jaw: its ramp, then the mouth's timer.
    void FlipFins(float* values, int n) override;
    // The other jaw's ramp.
    void SpreadFins(float* values, int n) override;

    FishWave m_finWave;   // the timed jaw: counter, ramp step
    FishWave m_finWave2;  // the other jaw: counter (unused), ramp step

protected:
    // The heading's draw, the two jaws' counters and the last steps of every constructor.
    explicit CFishLipped(const FishDescription& description);
};

}  // namespace pelagora::fish
