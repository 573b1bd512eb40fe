#pragma once
#include "fish/PartFrame.h"

// Clump of seven stalks with swaying, fluttering blades; two plant kinds
// show it in two variants.
class CPlantCalla : public CPartFrame {
public:
    CPlantCalla();
    virtual ~CPlantCalla() = default;

    int Init() { return 1; }
    void Draw(int variant);
    void StepWave(float* values, int count);
    void FillSwayRamp(float* values, int count, float sway);
    void DrawMainClump(const float* angles, const float* wave);
    void DrawSideClusters(const float* angles, const float* wave);

    float m_fSpare6[6] = {};
    float m_fSpare3[3] = {5.0f, 5.0f, 5.0f};
    int m_nMeshScale = 5;
    int m_nFlag = 1;
    float m_fSway;
    unsigned char m_bSwayUp = 1;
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

    static float s_fSway;
    static bool s_bSwayUp;
};
