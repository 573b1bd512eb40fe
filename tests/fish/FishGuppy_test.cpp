#include "FishGuppyLoachBluegillKit.h"

// A guppy built facing +x bends its 26 segments evenly behind a swim angle
// that climbs 45 every third frame, the tail back toward 0 by at most 90
// degrees in all; the head reaches 180 in the 12th frame and the tail follows
// it 45 degrees a frame, so that from the 14th frame all face 180.
TEST(FishGuppy, GuppyTurnsThroughItsSegments)
{
    auto fish = Built<CFishGuppy>({2, 0, 0, 0});
    float seg[26];
    const float heads[16] = {0, 0, 45, 45, 45, 90, 90, 90, 135, 135, 135, 180, 180, 180, 180, 180};
    const float bends[16] = {0, 0, 45, 45, 45, 90, 90, 90, 90, 90, 90, 90, 45, 0, 0, 0};
    for (int frame = 0; frame < 16; ++frame) {
        fish->FollowHeading(seg, 26, 180.0f);
        for (int i = 0; i < 26; ++i) {
            const float want = heads[frame] - bends[frame] / 25.0f * static_cast<float>(i);
            ASSERT_FLOAT_EQ(seg[i], want) << "frame " << frame + 1 << " segment " << i;
        }
    }
}
