#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "fish/FishSockeyeSalmon.h"
#include "fish/FishBlueTang.h"
#include "fish/FishSpecies.h"
#include "FishRecording.h"
#include "geometry/PartMesh.h"

using namespace pelagora::fish;
using namespace pelagora::geometry;

// A fish's parts reach GL as one array draw per run of one primitive type
// under one modelview, not one draw per part: a software renderer pays for
// every draw as much as for many vertices.

namespace {

using PartBatchRec = FishRecorderTest;

// Runs of consecutive primitives that one draw can carry: the same mode and
// the same modelview (a part drawn after a matrix change needs its own draw).
size_t DrawableRuns()
{
    const auto& prims = CGlRecorder::Primitives();
    size_t runs = 0;
    for (size_t i = 0; i < prims.size(); ++i) {
        const GlMatrix* m = CGlRecorder::VerticesOf(prims[i])[0].modelview;
        const bool joins = i > 0 && prims[i].mode == prims[i - 1].mode &&
                           *CGlRecorder::VerticesOf(prims[i - 1])[0].modelview == *m;
        if (!joins) ++runs;
    }
    return runs;
}

std::unique_ptr<CFishBase> Settled(const FishSpeciesEntry& species)
{
    CRuntimeRand::Reset();
    std::unique_ptr<CFishBase> fish = species.create();
    fish->SetSwimRange(-50, 50, 3, -22, -75, -75);
    if (auto* player = dynamic_cast<CFishSockeyeSalmon*>(fish.get())) player->m_nGraceFrames = 150;
    for (int i = 0; i < 3; ++i) Frame(*fish);
    return fish;
}

}  // namespace

TEST_F(PartBatchRec, EverySpeciesDrawsOncePerRunOfOneMode)
{
    PartDrawPathScope arrays(PartDrawPath::Arrays);
    int count = 0;
    const FishSpeciesEntry* table = FishSpeciesTable(&count);
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<CFishBase> fish = Settled(table[i]);
        CGlRecorder::ClearRecording();
        Frame(*fish);
        const size_t prims = CGlRecorder::Primitives().size();
        ASSERT_GT(prims, 0u) << table[i].name;
        EXPECT_EQ(CGlRecorder::ArrayDrawCalls(), DrawableRuns()) << table[i].name;
        EXPECT_EQ(CGlRecorder::StackDepth(GL_MODELVIEW), 1) << table[i].name;
    }
}

TEST_F(PartBatchRec, ShiftBetweenPartsSplitsTheDraw)
{
    PartDrawPathScope arrays(PartDrawPath::Arrays);
    // Scripted so that both eyes twitch: the parts before the first shift, the
    // left eye and the right eye each go under their own modelview.
    struct Case {
        std::vector<int> eyeDraws;
        size_t draws;
    };
    const Case cases[] = {
        {{1, 1}, 1},               // no twitch: all quad strips, one draw
        {{40, 3, 7, 1}, 2},        // the left eye's shift: the eyes apart
        {{0, 1, 2, 120, 3, 4}, 3}, // both shift: body, left eye, right eye
    };
    for (const Case& c : cases) {
        auto fish = BlueTangFrameWithEyeDraws(c.eyeDraws);
        EXPECT_EQ(CGlRecorder::ArrayDrawCalls(), c.draws);
        EXPECT_EQ(DrawableRuns(), c.draws);
    }
}
