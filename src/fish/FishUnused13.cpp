/*
 * Gives a never-drawn fish class its class info (size 4, tilt 0, 32 segments) and nine constant
 * records, both handed to the CFishNeverDrawn constructor.
 */
#include "fish/FishUnused13.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

namespace {

const FishClassInfo kInfo = NeverDrawnInfo(4, 0.0f, CFishUnused13::kSegments);

// The array is sized by kRecords, so a shorter list leaves the last records at their defaults and
// a longer one does not compile.
constexpr NeverDrawnRecord kRecordValues[CFishUnused13::kRecords] = {
    {FishPiOver(16), 0.01f, FishPiOver(4)}, {0, 0.003f, 0, true},  {0, 0.003f, 0, true},
    {FishPiOver(4), 0.01f, FishPiOver(6)},  {FishPiOver(16), 0.01f, FishPiOver(6)},
    {FishPiOver(16), 0.03f, FishPiOver(6)}, {FishPiOver(10), 0.03f, FishPiOver(6)},
    {FishPiOver(16), 0.01f, FishPiOver(6)}, {FishPiOver(10), 0.02f, FishPiOver(4)},
};

} // namespace

CFishUnused13::CFishUnused13() : CFishNeverDrawn(kInfo, kRecordValues) {}

}  // namespace pelagora::fish
