#pragma once
#include "fish/FishNeverDrawn.h"

// A never-drawn fish class of size 4 with nine records.
class CFishUnused13 : public CFishNeverDrawn {
public:
    CFishUnused13();

    static constexpr int kSegments = 32;
    static constexpr int kRecords = 9;
};
