#pragma once
#include "geometry/PartFrame.h"
#include "plants/PartScale.h"
#include "plants/PlantRipple.h"
#include "plants/Namespace.h"

namespace pelagora::plants {

// Plant kind 4, a water hyacinth: a rosette of sixteen leaves on swollen
// floats that bob with the shared sway and ripple every draw, and a spike of
// lilac florets over them. The layout
// writes its plant scale like the other plants', but the draw never applies it.
class CPlantHoteiAT : public CPartScale, public CPartFrame, public CPlantRipple {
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
    // Leaf number 'leaf' of the rosette, bent by the sway and rippled.
    void DrawEmptyPart(const float* sway, const float* wave, int leaf);
    // Piece 'piece' (0 to 3) of the flower spike.
    void DrawEmptyPiece(int, int piece);

    float m_fSpare6[6] = {};
    int m_nSpare5 = 5;
    float m_fDrift;
    unsigned char m_bDriftUp = 1;
    // The leaves' sway, stepped by every draw, and its direction.
    float m_fLeafSway = 0.0f;
    unsigned char m_bLeafSwayUp = 1;
};

}  // namespace pelagora::plants
