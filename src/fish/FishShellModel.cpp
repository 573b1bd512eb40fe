/*
 * Drives a shell-convention fish from the layout it is given. Construction seeds the snout's fin
 * record and takes the remaining construction draws. Each Animate call fills the frame's arrays:
 * the snout ramps, then the heading follow, the tail wave, and fin waves up to the layout's count,
 * with at most five. DrawParts then hands each mesh the array its layout entry names. The layout
 * is held by pointer, so it must outlive the fish.
 */
#include "fish/FishShellModel.h"

#include "platform/RuntimeRand.h"

namespace {

const SineShape kFinWave{};                   // every 7th call
const JawShape kSnoutRamp{};                  // i x the spread
const MouthTimer kSnoutTimer{50, 0, nullptr}; // turns on every 52nd call

} // namespace

CFishShellModel::CFishShellModel(const FishClassInfo& info, const ShellModelLayout& layout)
    : CFishBase(info), m_layout(&layout) // the heading's draw
{
    m_finWave.counter = RandomCounter();
    m_finWave.amp = 0.003f;
    rt_rand();            // drawn and not used
    FinishConstruction(); // the fourth draw, whose value nothing reads
}

// Maps the mesh's array index to a length. The two snout arrays take their counts, and wave index
// kWaveArray + k takes waveLengths[k]; for example, index 3 gives waveLengths[1]. kNoArray lies
// below kWaveArray, so it gives 0.
int CFishShellModel::ArrayLength(const ShellModelLayout& layout, int mesh)
{
    const int a = layout.meshArray[mesh];
    if (a == kSpreadArray) return layout.spreadCount;
    if (a == kFlipArray) return layout.flipCount;
    return a >= kWaveArray ? layout.waveLengths[a - kWaveArray] : 0;
}

void CFishShellModel::StepSnout(FishFrame& f, int spreadCount, int flipCount)
{
    // Both ramps take the same m_finWave record and mouth flag, so spread always sees the record
    // before flip does in each frame.
    SpreadJaws(m_finWave, m_bMouthClosed, f.wave[kSpreadArray], spreadCount, kSnoutRamp);
    FlipJaws(m_finWave, m_bMouthClosed, f.wave[kFlipArray], flipCount, kSnoutRamp, kSnoutTimer);
}

void CFishShellModel::Animate(FishFrame& f)
{
    const ShellModelLayout& l = *m_layout;
    const int n = Info().segments;
    StepSnout(f, l.spreadCount, l.flipCount);
    FollowHeading(f.seg, n, static_cast<float>(m_nHeading));
    StepTailWave(m_tailWave, f.tail, n, l.tail);
    FishWave* const waves[5] = {&m_wave1, &m_wave2, &m_wave3, &m_wave4, &m_wave5};
    // Waves past the fifth are never stepped, even if waveCount is larger.
    for (int k = 0; k < l.waveCount && k < 5; ++k)
        StepWave(*waves[k], f.wave[kWaveArray + k], l.waveLengths[k], kFinWave);
}

void CFishShellModel::DrawParts(const FishFrame& f)
{
    const ShellModelLayout& l = *m_layout;
    for (int i = 0; i < l.meshCount; ++i) {
        const int a = l.meshArray[i];
        // A kNoArray mesh gets a null array; any other index reads f.wave at that index directly.
        DrawPart(l.mesh(i), f.seg, f.tail, a == kNoArray ? nullptr : f.wave[a]);
    }
}
