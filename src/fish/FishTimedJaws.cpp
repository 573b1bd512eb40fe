#include "fish/FishTimedJaws.h"

#include "platform/RuntimeRand.h"

namespace {

const JawShape kJaws{.ramp = JawRamp::Falling, .unwritten = 1, .bySize = true};
// The mouth opens or shuts when the count passes 15 + rand() % 10, drawn on every call.
const MouthTimer kMouthTimer{15, 10, nullptr};

} // namespace

CFishTimedJaws::CFishTimedJaws(const FishClassInfo& info, const TailShape& tail, const FishWave& tailWave)
    : CFishBase(info), m_tailShape(&tail)
{
    m_jaws.counter = RandomCounter();
    m_jaws.amp = 0.003f;
    rt_rand();  // rand() % 15, not used
    m_tailWave = tailWave;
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

void CFishTimedJaws::StepTailWave(float* values, int n) { ::StepTailWave(m_tailWave, values, n, *m_tailShape, Scale()); }

void CFishTimedJaws::StepFinWave(FishWave& wave, float* values, int n, const SineShape& shape)
{
    ::StepWave(wave, values, n, shape, Scale());
}

void CFishTimedJaws::DrawPartsInOrder(const PartMesh* meshes, const int* waveOf, int count, const FishFrame& f)
{
    for (int i = 0; i < count; ++i) DrawPart(meshes[i], f.seg, f.tail, waveOf[i] < 0 ? nullptr : f.wave[waveOf[i]]);
}
