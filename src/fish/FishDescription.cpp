#include "fish/FishDescription.h"

PartArrayLengths DescribedLengths(const FishDescription& d, int part)
{
    const int segments = d.info.segments;
    const int array = d.waveOf[static_cast<size_t>(part)];
    int values = 0;
    for (const FishStep& s : d.steps)
        if (array >= 0 && s.array == array) values = s.n;
    return {segments, segments, values};
}
