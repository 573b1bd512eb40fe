/*
 * Drives the lipped family's two jaw waves: the constructor seeds each counter and sets each ramp
 * step from the description, FlipFins runs the timed jaw and mouth state through FlipJaws, and
 * SpreadFins shapes the other jaw from whether that mouth is closed.
 */
#include "fish/FishLipped.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

CFishLipped::CFishLipped(const FishDescription& description) : CFishModel(description)
{
    StartRecords();
    // Both counters are seeded between StartRecords and FinishConstruction, so reordering these
    // calls changes which random value each part receives.
    m_finWave.counter = RandomCounter();
    m_finWave.amp = description.jaws.timedStep;
    m_finWave2.counter = RandomCounter();
    m_finWave2.amp = description.jaws.spreadStep;
    FinishConstruction();  // and the draw no member keeps
}

void CFishLipped::FlipFins(float* values, int n)
{
    const FishJaws& j = Description().jaws;
    FlipJaws(m_finWave, m_bMouthClosed, values, n, j.timed, j.timer);
}

void CFishLipped::SpreadFins(float* values, int n)
{
    SpreadJaws(m_finWave2, m_bMouthClosed != 0, values, n, Description().jaws.spread);
}

}  // namespace pelagora::fish
