#pragma once
#include "geometry/PartFrame.h"
#include "plants/PartScale.h"
#include "plants/Namespace.h"

namespace pelagora::plants {

// A fan of long narrow leaves with a faint ripple: six leaves in its normal
// draw, nine small ones in its small draw. Built into scenery lists at start.
class CPlantTeteTete : public CPartScale, public CPartFrame {
public:
    CPlantTeteTete();
    virtual ~CPlantTeteTete() = default;

    int Init() { return 1; }
    void Draw();
    void DrawSmall();
    void StepWave(float* out, int n);
    void StepBend(float* out, int n, float limit);
    void DrawLeaf(const float* bend, const float* wave);

    float m_fTiltX = 0.0f;
    float m_fSpare1 = 0.0f;
    float m_fTiltZ = 0.0f;
    float m_offset[3] = {};
    float m_fDrift = 0.0f;
    unsigned char m_bDriftUp = 1;
    float m_fWaveFreq;
    float m_fWavePhase = 5.0f;
    float m_fBendStep;
    float m_fBendValue;
    float m_fWaveStep;
    int m_nWaveCount = 0;
    int m_nBendCount = 0;
    float m_plantScale[3];
    unsigned char m_bBendUp = 1;
};

}  // namespace pelagora::plants
