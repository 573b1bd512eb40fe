#include "fish/FishWithoutSlot.h"

#include "platform/RuntimeRand.h"

CFishWithoutSlot::CFishWithoutSlot(const FishClassInfo& info) : CFishBase(info)  // the heading's draw
{
    // Three more draws, as every fish constructor takes; none is kept.
    rt_rand();
    rt_rand();
    rt_rand();
}
