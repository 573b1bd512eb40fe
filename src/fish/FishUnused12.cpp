#include "fish/FishUnused12.h"

namespace {

const FishClassInfo kInfo = [] {
    FishClassInfo c;
    c.size = 15;
    c.speed = 0.29f;
    c.targetPitch = 90.0f;
    c.segments = CFishUnused12::kSegments;
    c.hasJitter = true;
    c.boxOuterSeeds = 0;
    return c;
}();

} // namespace

CFishUnused12::CFishUnused12() : CFishBase(kInfo)  // the heading's draw
{
    m_records[0] = {0.0f, 0, FishPiOver(16), 0.01f, FishPiOver(4)};
    m_records[1] = {0.0f, RandomCounter(), 0.0f, 0.003f, 0.0f};
    m_records[2] = {0.0f, RandomCounter(), 0.0f, 0.003f, 0.0f};
    m_records[3] = {0.0f, 0, FishPiOver(20), 0.01f, FishPiOver(6)};
    m_records[4] = {0.0f, 0, FishPiOver(16), 0.01f, FishPiOver(6)};
    m_records[5] = {0.0f, 0, FishPiOver(16), 0.03f, FishPiOver(6)};
    m_records[6] = {0.0f, 0, FishPiOver(16), 0.01f, FishPiOver(6)};
    m_records[7] = {0.0f, 0, FishPiOver(10), 0.02f, FishPiOver(4)};
    FinishConstruction();  // and one more draw that nothing keeps
}
