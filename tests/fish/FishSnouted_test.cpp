#include <gtest/gtest.h>

#include "fish/FishSnouted.h"
#include "platform/RuntimeRand.h"

using namespace pelagora::fish;
using namespace pelagora::platform;

namespace {

const FishClassInfo kInfo{.segments = 6};
const FishFinWave kFins[] = {{{0.0f, 0, FishPiOver(7), 0.02f, FishPiOver(5)}, {}}};
// The snout's ramps, the heading, the body, one fin, then the snout's ramps
// again over fewer values, as the catfish's timer counts twice a frame.
const FishStep kSteps[] = {
    {FishStep::Jaw, 0, 6},        {FishStep::TimedJaw, 1, 5}, {FishStep::Heading, -1, 6}, {FishStep::Body, -1, 6},
    {FishStep::Fin, 2, 8, 0},     {FishStep::Jaw, 0, 4},      {FishStep::TimedJaw, 1, 7},
};
const PartMesh* NoMeshes() { return nullptr; }
const int kWaveOf[] = {-1, 1, 0, 2};
const FishDescription kSnouted{kInfo, {}, {}, kFins, kSteps, &NoMeshes, kWaveOf, kSnoutJaws};

struct Snouted : CFishSnouted {
    Snouted() : CFishSnouted(kSnouted) {}
    using CFishSnouted::Animate;
};

} // namespace

// The family draws the heading, the snout's counter, one value nothing keeps
// and the spare timer, in that order; both snout pieces read the one record.
TEST(FishSnouted, ConstructionDrawsAndOneSnoutRecord)
{
    CRuntimeRand::Reset();
    CRuntimeRand::Script({1, 5, 9, 117});
    Snouted fish;
    EXPECT_EQ(CRuntimeRand::DrawCount(), 4u);
    EXPECT_EQ(fish.m_finWave.counter, 5);
    EXPECT_EQ(fish.m_finWave.amp, 0.003f);
    EXPECT_EQ(fish.m_nSpareTimer, 117);
    EXPECT_EQ(fish.m_wave1.freq, FishPiOver(7));
    CRuntimeRand::Reset();

    fish.m_bMouthClosed = 0;
    fish.m_finWave.counter = 0;
    float spread[4], flip[4];
    int calls = 0;
    while (!fish.m_bMouthClosed && calls < 100) {
        fish.SpreadFins(spread, 4);
        fish.FlipFins(flip, 4);
        ++calls;
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(spread[i], 0.003f * static_cast<float>(i), 1e-7) << i;
            EXPECT_EQ(flip[i], spread[i]) << i;
        }
    }
    EXPECT_EQ(calls, 52);  // the call that finds the count above 50
    EXPECT_EQ(CRuntimeRand::DrawCount(), 0u);
    fish.SpreadFins(spread, 4);
    EXPECT_EQ(spread[3], 0.0f);  // shut
}

// A part reads as many values as the longest step that fills its array, not
// the last one.
TEST(FishSnouted, PartsReadTheLongestFillOfTheirArray)
{
    struct Case {
        int part, wave;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 7}, Case{2, 6}, Case{3, 8}})
        EXPECT_EQ(DescribedLengths(kSnouted, c.part).wave, c.wave) << c.part;
}
