/*
 * Declares a plant drawn through the part-frame and ripple bases. Each of its draw methods takes a
 * bend array and a wave array. StepWave and SpreadBend take a float array with a count, and
 * EmitGrid takes a stored grid, three axis values and a per-row angle callable.
 */
#pragma once
#include "geometry/PartFrame.h"
#include "plants/PlantGrid.h"
#include "plants/PlantRipple.h"
#include "plants/Namespace.h"

namespace pelagora::plants {

// Strap-leaved plant with a side shoot; its leaves bend with one sway that
// every object of the class shares.
class CPlantCattleya : public CPartFrame, public CPlantRipple {
public:
    CPlantCattleya();
    virtual ~CPlantCattleya() = default;

    // Does no setup of its own and always returns 1.
    int Init() { return 1; }
    void Draw(int variant);
    void StepWave(float* values, int n);
    void SpreadBend(float* values, int n, float total);
    void DrawFullPlant(const float* bend, const float* wave);
    void DrawSimplePlant(const float* bend, const float* wave);
    void DrawStem(const float* bend, const float* wave);
    void DrawLongLeaf(const float* bend, const float* wave);
    void DrawShortLeaf(const float* bend, const float* wave);
    template <class RowAngle>
    void EmitGrid(const PlantGrid& g, float ax, float ay, float az, RowAngle angle);

    float m_fSpare6[6] = {};
    float m_fSpare3[3] = {5.0f, 5.0f, 5.0f};
    int m_nMeshScale = 5;
    float m_fSway;
    unsigned char m_bSwayUp = 1;

    // Static, so there is one sway value and one direction for the whole class, apart from each
    // object's own m_fSway and m_bSwayUp.
    static float s_fSway;
    static bool s_bSwayUp;
};

}  // namespace pelagora::plants
