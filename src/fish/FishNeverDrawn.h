#pragma once
#include <span>

#include "fish/FishBase.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

// One record of a never-drawn class as its constructor sets it: a sine record
// (phase and counter 0) or a fin ramp (counter rand() % 15, its amp only).
struct NeverDrawnRecord {
    float freq, amp, step;
    bool finRamp = false;
};

// The constants these classes share; the class keeps a pointer to them, so
// they must outlive it.
FishClassInfo NeverDrawnInfo(int size, float targetPitch, int segments);

// What the fish classes of the common layout that no species slot uses
// share: the population keeps arrays of them that are never given a count,
// so no object of them is made in a run. They have a constructor and their
// swim range, and no Draw and no behaviour beyond them.
class CFishNeverDrawn : protected CFishBase {
public:
    static constexpr int kMaxRecords = 9;

    using CFishBase::InitBoundingBox;
    using CFishBase::SetSwimRange;

    using CFishBase::m_bFacingLeft;
    using CFishBase::m_bScaleParts;
    using CFishBase::m_box;
    using CFishBase::m_boxExtent;
    using CFishBase::m_fJitter;
    using CFishBase::m_fJitterLimit;
    using CFishBase::m_fJitterStep;
    using CFishBase::m_fSpeed;
    using CFishBase::m_fSwimBottom;
    using CFishBase::m_fSwimMaxX;
    using CFishBase::m_fSwimMinX;
    using CFishBase::m_fSwimTop;
    using CFishBase::m_fTargetPitch;
    using CFishBase::m_headPoint;
    using CFishBase::m_nHeading;
    using CFishBase::m_nSize;
    using CFishBase::m_tailPoint;

    // In declaration order. Nothing reads them.
    FishWave m_records[kMaxRecords];

protected:
    // Draws the heading, the fin ramps' counters in record order, and one
    // value that nothing keeps.
    CFishNeverDrawn(const FishClassInfo& info, std::span<const NeverDrawnRecord> records);

private:
    void Animate(FishFrame&) override {}
    void DrawParts(const FishFrame&) override {}
};

}  // namespace pelagora::fish
