/*
 * Builds each of three fish classes through a factory that returns a CFishBase pointer, once with
 * an even and once with an odd first random draw. It checks that construction takes four draws,
 * that heading and facing follow the parity of the first draw, and that the other fields start
 * fixed. SetSwimRange must give the same bounds for all three, with a head-point z that differs by
 * class. Draw(0) must leave both the draw count and the position unchanged, and the species table
 * is checked last.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "fish/FishSpecies.h"
#include "fish/FishUnused10.h"
#include "fish/FishUnused11.h"
#include "fish/FishUnused9.h"
#include "platform/RuntimeRand.h"

using namespace pelagora::fish;
using namespace pelagora::platform;

// The three fish classes that no slot uses: built as any fish is, given a swim
// range and a head point, never drawn and never in the species table.
TEST(FishWithoutSlot, BuiltLikeEveryFish)
{
    struct Case {
        const char* name;
        std::function<std::unique_ptr<CFishBase>()> make;
        float headZ;
    };
    const Case cases[] = {
        {"unused 9", [] { return std::make_unique<CFishUnused9>(); }, -0.0913785f},
        {"unused 10", [] { return std::make_unique<CFishUnused10>(); }, -0.0117898f},
        {"unused 11", [] { return std::make_unique<CFishUnused11>(); }, -0.0913785f},
    };
    for (const Case& c : cases)
        for (int first : {6, 9}) {
            CRuntimeRand::Reset();
            // An odd first draw, 9, gives heading 0 and facing left; 6 gives 180 and not facing
            // left.
            CRuntimeRand::Script({first, 1, 2, 3});
            auto fish = c.make();
            EXPECT_EQ(CRuntimeRand::DrawCount(), 4u) << c.name;
            EXPECT_EQ(CRuntimeRand::ScriptRemaining(), 0u) << c.name;
            EXPECT_EQ(fish->m_nHeading, first % 2 ? 0 : 180) << c.name;
            EXPECT_EQ(fish->m_bFacingLeft, first % 2 ? 1 : 0) << c.name;
            EXPECT_EQ(fish->m_nSize, 4);
            EXPECT_EQ(fish->m_fSpeed, 0.29f);
            EXPECT_EQ(fish->m_bMouthClosed, 1);
            EXPECT_EQ(fish->m_bHidden, 0);
            EXPECT_EQ(fish->m_fPosX, 0.0f);
            EXPECT_EQ(fish->m_fSwimAngle, 0.0f);

            fish->SetSwimRange(-50, 50, 3, -22, -75, -75);
            EXPECT_EQ(fish->m_fSwimMinX, -50.0f);
            EXPECT_EQ(fish->m_fSwimMaxX, 50.0f);
            EXPECT_EQ(fish->m_fSwimTop, 13.0f);
            EXPECT_EQ(fish->m_fSwimBottom, -17.0f);
            EXPECT_EQ(fish->m_headPoint[0], 0.5f);
            EXPECT_EQ(fish->m_headPoint[2], c.headZ) << c.name;

            // Drawing one does nothing: no draw, no move.
            const uint64_t before = CRuntimeRand::DrawCount();
            fish->Draw(0);
            EXPECT_EQ(CRuntimeRand::DrawCount(), before);
            EXPECT_EQ(fish->m_fPosX, 0.0f);
        }
    int count = 0;
    const FishSpeciesEntry* table = FishSpeciesTable(&count);
    // A find result that is not 0 rejects only names that begin with "unused"; a name containing
    // it further on would pass.
    for (int i = 0; i < count; ++i) EXPECT_NE(std::string(table[i].name).find("unused"), 0u) << table[i].name;
}
