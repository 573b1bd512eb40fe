/*
 * Jaw motion for the timed-jaw family. The constructor loads the timed jaw's step and a starting
 * mouth count; FlipFins ramps that jaw from m_jaws and runs the mouth timer; SpreadFins ramps the
 * other jaw from the same open or closed state.
 */
#include "fish/FishTimedJaws.h"

#include "platform/RuntimeRand.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

CFishTimedJaws::CFishTimedJaws(const FishDescription& description) : CFishModel(description)
{
    StartRecords();
    m_jaws.counter = RandomCounter();
    m_jaws.amp = description.jaws.timedStep;
    rt_rand();  // rand() % 15, not used
    m_fFinSpread2 = description.jaws.spreadStep;
}

void CFishTimedJaws::FlipFins(float* values, int n)
{
    const FishJaws& j = Description().jaws;
    FlipJaws(m_jaws, m_bMouthClosed, values, n, j.timed, j.timer, Scale());
}

void CFishTimedJaws::SpreadFins(float* values, int n)
{
    const FishJaws& j = Description().jaws;
    if (j.spreadFromTimed) {
        SpreadJaws(m_jaws, m_bMouthClosed, values, n, j.spread, Scale());
        return;
    }
    // A scratch record that carries only the other jaw's step, as its amp.
    FishWave other;
    other.amp = m_fFinSpread2;
    SpreadJaws(other, m_bMouthClosed, values, n, Description().jaws.spread, Scale());
}

}  // namespace pelagora::fish
