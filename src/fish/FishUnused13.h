#pragma once
#include "fish/FishNeverDrawn.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

// A never-drawn fish class of size 4 with nine records.
class CFishUnused13 : public CFishNeverDrawn {
public:
    CFishUnused13();

    static constexpr int kSegments = 32;
    static constexpr int kRecords = 9;
};

}  // namespace pelagora::fish
