/*
 * Builds the never-drawn classes: the records become fin waves, then base construction finishes.
 * NeverDrawnInfo gives the shared constants.
 */
#include "fish/FishNeverDrawn.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

CFishNeverDrawn::CFishNeverDrawn(const FishClassInfo& info, std::span<const NeverDrawnRecord> records)
    : CFishBase(info)  // the heading's draw
{
    int i = 0;
    for (const NeverDrawnRecord& r : records) {
        if (i >= kMaxRecords) break;
        // A fin ramp takes a random counter and only its amp; other records keep freq, amp and
        // step. Records beyond nine are dropped.
        m_records[i++] = r.finRamp ? FishWave{0.0f, RandomCounter(), 0.0f, r.amp, 0.0f}
                                   : FishWave{0.0f, 0, r.freq, r.amp, r.step};
    }
    FinishConstruction();
}

FishClassInfo NeverDrawnInfo(int size, float targetPitch, int segments)
{
    FishClassInfo c;
    c.size = size;
    c.speed = 0.29f;
    c.targetPitch = targetPitch;
    c.segments = segments;
    c.hasJitter = true;
    c.boxOuterSeeds = 0;
    return c;
}

}  // namespace pelagora::fish
