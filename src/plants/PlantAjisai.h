/*
 * Declares the hydrangea-style rosette. Draw resets the step sizes, advances the wave and bend
 * arrays through StepWave and StepBend, then draws eight turned copies of the leaf with
 * DrawLeafMesh, which scales points by the inherited part scale and sets each pair's frame through
 * CPartFrame.
 */
#pragma once
#include "geometry/PartFrame.h"
#include "plants/PartScale.h"
#include "plants/Namespace.h"

namespace pelagora::plants {

// Rosette of eight rippling leaves that bend together to and fro.
class CPlantAjisai : public CPartScale, public CPartFrame {
public:
    CPlantAjisai();
    virtual ~CPlantAjisai() = default;

    int Init() { return 1; }
    void Draw();
    void StepWave(float* out, int n);
    void StepBend(float* out, int n, float limit);
    void DrawLeafMesh(const float* bend, const float* wave);

    float m_rotation[3] = {};
    float m_offset[3] = {};
    float m_fDrift;
    bool m_bDriftUp = true;
    float m_fWaveFreq;
    float m_fWavePhase = 5.0f;
    float m_fBendStep;
    float m_fBendStepBase;
    float m_fBendStepSpare;
    float m_fBend;
    float m_fPhaseStep;
    float m_fPhaseStepBase;
    float m_fPhaseStepSpare;
    int m_nWaveCount = 0;
    int m_nBendCount = 0;
    float m_plantScale[3];

    // Static, so every rosette shares one bend direction.
    static bool s_bBendUp;
};

}  // namespace pelagora::plants
