#include "fish/FishTimedJaws.h"

#include <cassert>

#include "platform/RuntimeRand.h"

namespace {

const JawShape kJaws{.ramp = JawRamp::Falling, .unwritten = 1, .bySize = true};
// The mouth opens or shuts when the count passes 15 + rand() % 10, drawn on every call.
const MouthTimer kMouthTimer{15, 10, nullptr};

} // namespace

CFishTimedJaws::CFishTimedJaws(const FishDescription& description) : CFishBase(description.info), m_desc(&description)
{
    assert(description.fins.size() <= kMaxFinWaves);
    m_jaws.counter = RandomCounter();
    m_jaws.amp = 0.003f;
    rt_rand();  // rand() % 15, not used
    m_tailWave = description.bodyWave;
    m_fFinSpread2 = 0.003f;
    rt_rand();  // rand() % 200, not used
    for (size_t k = 0; k < description.fins.size(); ++k) Record(static_cast<int>(k)) = description.fins[k].start;
}

FishWave& CFishTimedJaws::Record(int record)
{
    FishWave* const records[kMaxFinWaves] = {&m_wave1, &m_wave2, &m_wave3, &m_wave4, &m_wave5, &m_wave6};
    return *records[record];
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

void CFishTimedJaws::StepTailWave(float* values, int n) { ::StepTailWave(m_tailWave, values, n, m_desc->bodyShape, Scale()); }

void CFishTimedJaws::StepFin(int record, float* values, int n)
{
    // A record the species does not describe has nothing to step.
    if (record < 0 || static_cast<size_t>(record) >= m_desc->fins.size()) return;
    ::StepWave(Record(record), values, n, m_desc->fins[static_cast<size_t>(record)].shape, Scale());
}

void CFishTimedJaws::Animate(FishFrame& f)
{
    for (const FishStep& s : m_desc->steps) {
        switch (s.op) {
        case FishStep::TimedJaw: FlipFins(f.wave[s.array], s.n); break;
        case FishStep::Jaw: SpreadFins(f.wave[s.array], s.n); break;
        case FishStep::Heading: FollowHeading(f.seg, s.n, static_cast<float>(m_nHeading)); break;
        case FishStep::Body: StepTailWave(f.tail, s.n); break;
        case FishStep::Fin: StepFin(s.record, f.wave[s.array], s.n); break;
        case FishStep::Jitter: StepJitter(); break;
        }
    }
}

void CFishTimedJaws::DrawParts(const FishFrame& f)
{
    DrawMeshes(m_desc->meshes(), m_desc->waveOf.data(), static_cast<int>(m_desc->waveOf.size()), f);
}
