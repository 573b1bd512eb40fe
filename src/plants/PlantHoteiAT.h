#pragma once
#include "fish/PartFrame.h"
#include "plants/PartScale.h"

// Plant kind 4: steps its sway and ripple every draw; its part routines
// hold no geometry, so it shows nothing.
class CPlantHoteiAT : public CPartScale, public CPartFrame {
public:
    CPlantHoteiAT();
    virtual ~CPlantHoteiAT() = default;

    int Init() { return 1; }
    void Draw(int mode);
    void StepWave(float* out, int n);
    void FillSway(float* out, int n, float value);
    void DrawGroup0(const float* sway, const float* wave);
    void DrawGroup1(const float* sway, const float* wave);
    void DrawGroup2(const float* sway, const float* wave);
    void DrawEmptyPart(const float*, const float*) {}
    void DrawEmptyPiece(int) {}

    float m_fSpare6[6] = {};
    int m_nSpare5 = 5;
    float m_fDrift;
    unsigned char m_bDriftUp = 1;
    float m_fWaveFreq;
    float m_fWavePhase = 5.0f;
    float m_fSpareBend[2];
    float m_fSpareBendSmall;
    float m_fSpareValue;
    float m_fWaveStep;
    float m_fWaveStepCopy;
    float m_fWaveStepSpare;
    int m_nWaveCount = 0;
    int m_nSpare = 0;
    // Written by the layout like the other plants' scales; the draw never applies it.
    float m_plantScale[3];
};

// The sway that every HoteiAT plant shares, and its direction.
extern float g_fHoteiATSway;
extern unsigned char g_bHoteiATSwayUp;
