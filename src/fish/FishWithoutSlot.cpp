#include "fish/FishWithoutSlot.h"

#include "platform/RuntimeRand.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

namespace {

FishClassInfo InfoWithHead(float y, float z)
{
    FishClassInfo c;
    c.size = 4;
    c.speed = 0.29f;
    c.headPoint[0] = 0.5f;
    c.headPoint[1] = y;
    c.headPoint[2] = z;
    return c;
}

const FishClassInfo kSlots7To9 = InfoWithHead(-0.0002503f, -0.0913785f);
const FishClassInfo kSlots10And19 = InfoWithHead(-0.00025f, -0.0117898f);

} // namespace

CFishWithoutSlot::CFishWithoutSlot(HeadSeed seed)
    : CFishBase(seed == HeadSeed::Slots7To9 ? kSlots7To9 : kSlots10And19)  // the heading's draw
{
    // Three more draws, as every fish constructor takes; none is kept.
    rt_rand();
    rt_rand();
    rt_rand();
}

}  // namespace pelagora::fish
