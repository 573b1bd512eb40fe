#pragma once
#include "fish/FishNeverDrawn.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

// A never-drawn fish class of size 15, tilted 90 degrees, with eight records.
class CFishUnused12 : public CFishNeverDrawn {
public:
    CFishUnused12();

    static constexpr int kSegments = 22;
    static constexpr int kRecords = 8;
};

}  // namespace pelagora::fish
