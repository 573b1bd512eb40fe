/*
 * Gives a never-drawn fish class its class info (size 15, tilt 90, 22 segments) and its constant
 * records, both handed to the CFishNeverDrawn constructor.
 */
#include "fish/FishUnused12.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

namespace {

const FishClassInfo kInfo = NeverDrawnInfo(15, 90.0f, CFishUnused12::kSegments);

// The array is sized by kRecords, so a shorter list leaves the last records at their defaults and
// a longer one does not compile.
constexpr NeverDrawnRecord kRecordValues[CFishUnused12::kRecords] = {
    {FishPiOver(16), 0.01f, FishPiOver(4)}, {0, 0.003f, 0, true},  {0, 0.003f, 0, true},
    {FishPiOver(20), 0.01f, FishPiOver(6)}, {FishPiOver(16), 0.01f, FishPiOver(6)},
    {FishPiOver(16), 0.03f, FishPiOver(6)}, {FishPiOver(16), 0.01f, FishPiOver(6)},
    {FishPiOver(10), 0.02f, FishPiOver(4)},
};

} // namespace

CFishUnused12::CFishUnused12() : CFishNeverDrawn(kInfo, kRecordValues) {}

}  // namespace pelagora::fish
