#include "FishSculpinYellowfinTunaOceanSunfishRecKit.h"

using FishSculpinRec = FishSculpinYellowfinTunaOceanSunfishRec;

// The sculpin's anal fin goes out a second time, last, exactly as the first.
TEST_F(FishSculpinRec, SculpinDrawsItsAnalFinTwice)
{
    auto fish = Build(AllSpecies()[0], 180);
    for (int i = 0; i < 5; ++i) Frame(*fish);  // mid-turn: the fin's columns at different angles
    CGlRecorder::ClearRecording();
    Frame(*fish);
    const auto& prims = CGlRecorder::Primitives();
    ASSERT_EQ(prims.size(), 53u);
    const size_t first = 16 + 8 + 6 + 6, second = prims.size() - 4;
    for (size_t s = 0; s < 4; ++s) {
        const auto a = CGlRecorder::VerticesOf(prims[first + s]);
        const auto b = CGlRecorder::VerticesOf(prims[second + s]);
        ASSERT_EQ(a.size(), 22u);
        ASSERT_EQ(b.size(), 22u);
        for (size_t i = 0; i < a.size(); ++i)
            for (int c = 0; c < 3; ++c) EXPECT_EQ(a[i].position[c], b[i].position[c]) << "strip " << s << " vertex " << i;
    }
}
