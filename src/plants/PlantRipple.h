#pragma once
#include "plants/Namespace.h"

namespace pelagora::plants {

// The ripple state the stalk plants share: the wave their blades flutter
// with, the spare bend values drawn with it and the plant's scale.
class CPlantRipple {
public:
    // The draws every stalk plant makes after its own: two spare bends, a
    // spare value, the wave's step and the three scales, in that order.
    void DrawRipple();

    float m_fWaveFreq = 1.5707963f;
    float m_fWavePhase = 5.0f;
    float m_fSpareBend[2];
    float m_fSpareBendSmall;
    float m_fSpareValue;
    float m_fWaveStep;
    float m_fWaveStepCopy;
    float m_fWaveStepSpare;
    int m_nWaveCount = 0;
    int m_nSpare = 0;
    float m_plantScale[3];
};

}  // namespace pelagora::plants
