#pragma once
#include "geometry/PartFrame.h"
#include "plants/PlantRipple.h"
#include "plants/Namespace.h"

namespace pelagora::plants {

// Clump of seven stalks with swaying, fluttering blades; two plant kinds
// show it in two variants.
class CPlantCalla : public CPartFrame, public CPlantRipple {
public:
    CPlantCalla();
    virtual ~CPlantCalla() = default;

    int Init() { return 1; }
    void Draw(int variant);
    void StepWave(float* values, int count);
    void FillSwayRamp(float* values, int count, float sway);
    void DrawMainClump(const float* angles, const float* wave);
    void DrawSideClusters(const float* angles, const float* wave);
    // Stalks and blades numbered 1 to 7 and 1 to 8.
    void DrawStalk(int number);
    void DrawBlade(int number, const float* angles, const float* wave);

    float m_fSpare6[6] = {};
    float m_fSpare3[3] = {5.0f, 5.0f, 5.0f};
    int m_nMeshScale = 5;
    int m_nFlag = 1;
    float m_fSway;
    unsigned char m_bSwayUp = 1;

    static float s_fSway;
    static bool s_bSwayUp;
};

}  // namespace pelagora::plants
