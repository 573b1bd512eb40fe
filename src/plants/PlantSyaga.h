#pragma once
#include "geometry/PartFrame.h"
#include "plants/PartScale.h"
#include "plants/Namespace.h"

namespace pelagora::plants {

// Rosette of three rings of eight blade leaves. Object 0 of the view sways
// live; the others are compiled still into a scenery list.
class CPlantSyaga : public CPartScale, public CPartFrame {
public:
    CPlantSyaga();
    virtual ~CPlantSyaga() = default;

    int Init() { return 1; }
    void Draw(int mode);
    void DrawStatic();
    void StepWave(float* out, int n);
    void StepBend(float* out, int n, float limit);
    void DrawLeaf(const float* bend, const float* wave);
    void DrawLeafStatic();

    float m_fTiltX = 0.0f;
    float m_fSpare1 = 0.0f;
    float m_fTiltZ = 0.0f;
    float m_fSpare3[3] = {};
    float m_fDrift = 0.0f;
    unsigned char m_bDriftUp = 1;
    float m_fWaveFreq;
    float m_fWavePhase = 5.0f;
    float m_fBendStep;
    float m_fBendStepCopy;
    float m_fBendSpare;
    float m_fBendValue;
    float m_fWaveStep;
    int m_nWaveCount = 0;
    int m_nBendCount = 0;
    float m_plantScale[3] = {0.1f, 0.1f, 0.1f};
    float m_fSpareTail = 0.0f;
    int m_nSpareTail = 0;
    unsigned char m_bBendUp = 1;
};

}  // namespace pelagora::plants
