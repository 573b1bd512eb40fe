#include "fish/FishTimedJaws.h"

#include "platform/RuntimeRand.h"

namespace {

const JawShape kJaws{.ramp = JawRamp::Falling, .unwritten = 1, .bySize = true};
// The mouth opens or shuts when the count passes 15 + rand() % 10, drawn on every call.
const MouthTimer kMouthTimer{15, 10, nullptr};

} // namespace

CFishTimedJaws::CFishTimedJaws(const FishDescription& description) : CFishModel(description)
{
    StartRecords();
    m_jaws.counter = RandomCounter();
    m_jaws.amp = 0.003f;
    rt_rand();  // rand() % 15, not used
    m_fFinSpread2 = 0.003f;
    rt_rand();  // rand() % 200, not used
}

void CFishTimedJaws::FlipFins(float* values, int n)
{
    FlipJaws(m_jaws, m_bMouthClosed, values, n, kJaws, kMouthTimer, Scale());
}

void CFishTimedJaws::SpreadFins(float* values, int n)
{
    FishWave upper;
    upper.amp = m_fFinSpread2;
    SpreadJaws(upper, m_bMouthClosed, values, n, kJaws, Scale());
}
