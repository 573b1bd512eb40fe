/*
 * Draws the shared ripple's random values from rt_rand in one fixed order. Both spare bends take a
 * single draw between them, so they always start equal.
 */
#include "plants/PlantRipple.h"

#include "platform/RuntimeRand.h"
#include "plants/PlantConstants.h"
#include "plants/Namespace.h"

namespace pelagora::plants {

void CPlantRipple::DrawRipple()
{
    m_fSpareBend[0] = m_fSpareBend[1] = static_cast<float>((rt_rand() % 5 + 1) * 0.025);
    m_fSpareBendSmall = static_cast<float>((rt_rand() % 5 + 1) * 0.005);
    m_fSpareValue = static_cast<float>(rt_rand() % 10);
    m_fWaveStep = PlantPiOver(rt_rand() % 5 + 15);
    m_fWaveStepCopy = m_fWaveStep;
    m_fWaveStepSpare = static_cast<float>(0.2 * m_fWaveStep);
    // Each scale is 10.5 plus a tenth of a 0 to 9 draw, so 10.5 to 11.4.
    for (float& s : m_plantScale) s = static_cast<float>(10.5 + 0.1 * (rt_rand() % 10));
}

}  // namespace pelagora::plants
