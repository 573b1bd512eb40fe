#pragma once
#include "fish/FishModel.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

// The family of the fish with one mouth record for both jaws (the amago, the
// sample fish, the mullet, the koi, the arowana, the angel, TelescopeGoldfish): the
// ramp of each jaw and the timer that opens and shuts the mouth read the same
// record, unless the other jaw reads a second record; the fin records go by
// the fin.
class CFishOneMouth : public CFishModel {
public:
    // The timed jaw: its ramp, then the mouth's timer.
    void FlipFins(float* values, int n) override;
    // A jaw's ramp from the mouth's record.
    void SpreadFins(float* values, int n) override;

    FishWave m_mouth;  // counter: the mouth's timer; amp: the jaws' step
    FishWave m_mouth2;  // seeded after the mouth when described; read by the other jaw when described
    FishWave m_dorsalWave, m_pectoralWave, m_pelvicWave, m_analWave, m_caudalWave;

protected:
    // The heading's draw, the mouth counter's and the second record's; the
    // species ends with FinishConstruction.
    explicit CFishOneMouth(const FishDescription& description);
};

}  // namespace pelagora::fish
