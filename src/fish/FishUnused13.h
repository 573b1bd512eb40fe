#pragma once
#include "fish/FishBase.h"

// A fish class of the common layout (size 4) that no species slot uses: the
// population keeps an array of it that is never given a count, so no object
// of it is made in a run. It has a constructor and its swim range, and no
// Draw and no behaviour beyond them.
class CFishUnused13 : protected CFishBase {
public:
    CFishUnused13();

    static constexpr int kSegments = 32;
    static constexpr int kRecords = 9;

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

    // In declaration order; records 2 and 3 are fin ramps. Nothing reads them.
    FishWave m_records[kRecords];

private:
    void Animate(FishFrame&) override {}
    void DrawParts(const FishFrame&) override {}
};
