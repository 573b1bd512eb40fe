#pragma once
#include <GL/gl.h>

#include "geometry/PartFrame.h"

// One object that draws three plant kinds (7, 8 and 10) from five shared
// parts: stems, blades, pads, filaments and a compiled blossom.
class CPlantGroup : public CPartFrame {
public:
    struct BladeRing {
        float angle;
        float upper;
        float lower;
        float step;
        unsigned char falling;
        float scale[3];
        float scaleAtLower[3];
        float scaleAtUpper[3];
    };

    CPlantGroup() = default;
    virtual ~CPlantGroup() = default;

    // Compiles the blossom list and fills the ring records.
    void Setup();
    void Draw(int kind, GLuint tex0, GLuint tex1, GLuint tex2);
    GLuint BuildBlossomList();
    void CallBlossomList() const { glCallList(m_nBlossomList); }
    void StepRipple(float* values, int count);
    void SetMeshScale(int sx, int sy, int sz);

    GLuint m_nBlossomList = 0;
    int m_meshScale[3] = {10, 10, 10};
    float m_fTilt = 0.0f;
    float m_fTiltSpeed = 0.5f;
    unsigned char m_bBladesOn = 1;
    BladeRing m_rings[22] = {};

    static float s_fRipplePhase;
    static int s_nRippleCount;
    static unsigned char s_bTiltDown;
};
