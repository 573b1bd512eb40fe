#include "fish/FishDescription.h"

#include <algorithm>
#include "fish/Namespace.h"

namespace pelagora::fish {

PartArrayLengths DescribedLengths(const FishDescription& d, int part)
{
    PartArrayLengths l;
    const int array = d.waveOf[static_cast<size_t>(part)];
    for (const FishStep& s : d.steps) {
        const bool heading = s.op == FishStep::Heading || s.op == FishStep::HeadingAtOnce;
        if (heading) l.seg = s.n;
        if (s.op == FishStep::Body) l.tail = s.n;
        // A step that refills the first values of an array again leaves it as long.
        if (array >= 0 && s.array == array && !heading && s.op != FishStep::Body) l.wave = std::max(l.wave, s.n);
    }
    return l;
}

}  // namespace pelagora::fish
