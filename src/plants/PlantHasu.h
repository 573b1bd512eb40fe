#pragma once
#include <GL/gl.h>

#include "geometry/PartFrame.h"
#include "plants/PartScale.h"
#include "plants/Namespace.h"

namespace pelagora::plants {

// Four rippling pads on long stalks, spreading from one base.
class CPlantHasu : public CPartScale, public CPartFrame {
public:
    CPlantHasu();
    virtual ~CPlantHasu() = default;

    // Compiles one draw into a list of its own; returns 1.
    int Init();
    void BuildList();
    void Draw();
    void StepWave(float* values, int count);
    void StepRipple(float* values, int count);
    void DrawLeaf(const float* ripple);
    void DrawStalk();
    void DrawPad(const float* ripple);

    float m_fSpare[6] = {};
    float m_fSway;
    unsigned char m_bSwayUp = 1;
    float m_fWaveFreq;
    float m_fWavePhase = 5.0f;
    float m_fSpareAmp;
    float m_fSpareCount;
    float m_fWaveStep;
    float m_fWaveStepBase;
    int m_nSpare = 0;
    int m_nWaveCount = 0;
    int m_nSpare2 = 0;
    float m_plantScale[3] = {};
    GLuint m_nList = 0;
};

}  // namespace pelagora::plants
