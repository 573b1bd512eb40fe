#pragma once
#include "plants/PartScale.h"
#include "plants/Namespace.h"

namespace pelagora::plants {

// Four cupped leaves a quarter turn apart, each larger than the last. Built
// into a scenery list at start; its leaves are emitted without a part frame.
class CPlantTuwabuki : public CPartScale {
public:
    CPlantTuwabuki();
    virtual ~CPlantTuwabuki() = default;

    int Init() { return 1; }
    void Draw();
    void DrawLeaf();

    float m_fTiltX = 0.0f;
    float m_fTurn = 0.0f;
    float m_fTiltZ = 0.0f;
    float m_offset[3] = {};
    // Kept from construction and never read: the raw draws of the animation
    // block (% 100, % 5, % 5, % 10, % 5).
    int m_spareDraws[5];
    float m_plantScale[3];
};

}  // namespace pelagora::plants
