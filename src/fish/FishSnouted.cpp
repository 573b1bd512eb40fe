#include "fish/FishSnouted.h"

#include "platform/RuntimeRand.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

CFishSnouted::CFishSnouted(const FishDescription& description) : CFishModel(description)  // the heading's draw
{
    StartRecords();
    m_finWave.counter = RandomCounter();
    m_finWave.amp = description.jaws.timedStep;
    rt_rand();             // drawn and not used
    FinishConstruction();  // the fourth draw, whose value nothing reads
}

// The snout's ramps do not scale with the fish.
void CFishSnouted::FlipFins(float* values, int n)
{
    const FishJaws& j = Description().jaws;
    FlipJaws(m_finWave, m_bMouthClosed, values, n, j.timed, j.timer);
}

void CFishSnouted::SpreadFins(float* values, int n)
{
    SpreadJaws(m_finWave, m_bMouthClosed, values, n, Description().jaws.spread);
}

}  // namespace pelagora::fish
