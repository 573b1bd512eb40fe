#pragma once
#include <GL/gl.h>

#include "geometry/PartFrame.h"
#include "plants/PlantPlacement.h"
#include "plants/Namespace.h"

namespace pelagora::plants {

// Tuft of three crowns of 180 thin blades with quivering tips (plant kind 13).
class CPlantGrass : public CPlantPlacement, public CPartFrame {
public:
    CPlantGrass();
    virtual ~CPlantGrass() = default;

    void Init(float sx, float sy, float sz, float rx, float ry, float rz);
    void Draw();
    void StepWave(float* out, int n);
    void DrawBladeMesh(const float* wave, const float* frameAngles, int turn);

    int m_meshScale[3] = {10, 10, 10};
    float m_heights[360];

    static float s_fWavePhase;
    static int s_nWaveCount;
};

}  // namespace pelagora::plants
