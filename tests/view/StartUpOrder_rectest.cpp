// The aquarium's start-up read from the aquarium itself: each step by name
// with the random numbers it took. A drawing step that moves, or a step that
// starts or stops drawing, changes which object gets which numbers.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/TestEnvironment.h"
#include "common/ViewHostBase.h"
#include "glrec/GlRecorder.h"
#include "platform/RuntimeRand.h"
#include "settings/AquariumSettings.h"
#include "view/AquariumView.h"

using namespace pelagora::platform;
using namespace pelagora::settings;
using namespace pelagora::view;

namespace {

struct StepDraws {
    std::string name;
    uint64_t draws;
    bool operator==(const StepDraws&) const = default;
};

std::ostream& operator<<(std::ostream& out, const StepDraws& s) { return out << s.name << ": " << s.draws; }

class StartUpOrder : public TestEnvironment {
protected:
    void SetUp() override
    {
        TestEnvironment::SetUp();
        CGlRecorder::Reset();
        CGlRecorder::SetKeepCalls(false);
        CGlRecorder::SetKeepVertices(false);
    }
    void TearDown() override
    {
        CGlRecorder::Reset();
        TestEnvironment::TearDown();
    }
};

// Each step's name and draws, in order, at the start of a process.
const StepDraws kExpected[] = {
    {"plants and decorations", 709},
    {"player's fish", 3},
    {"rendering context", 0},
    {"outline font", 0},
    {"fixed GL state", 0},
    {"temporary folder", 0},
    {"screen bounds", 0},
    {"temporary folder found", 0},
    {"program textures", 0},
    {"magnolia textures", 0},
    {"texture limits", 0},
    {"scene sources", 0},
    {"default settings", 24},
    {"level 0", 336},
    {"floor", 0},
    {"ring plants", 103},
    {"single plants", 2},
    {"decorations", 942},
    {"picking strips", 0},
    {"bubble emitter", 0},
    {"bubbles", 6499},
    {"fish arrays", 230},
    {"scene lists", 0},
    {"still lists", 0},
    {"player's fish placed", 0},
    {"screen copy", 0},
    {"ripple", 0},
    {"food drops", 330},
    {"GL version", 0},
    {"fog", 0},
    {"dialogs", 0},
    {"game clock", 0},
};

TEST_F(StartUpOrder, DrawingStepsStayInTheirPlaces)
{
    CRecordedGlHost host;
    CAquariumView view;
    EXPECT_EQ(CRuntimeRand::DrawCount(), 0u) << "constructing the aquarium drew";
    std::vector<StepDraws> got;
    uint64_t before = CRuntimeRand::DrawCount();
    ASSERT_TRUE(view.StartUp(&host, [&](const StartUpStep& step) {
        const uint64_t now = CRuntimeRand::DrawCount();
        got.push_back({step.name, now - before});
        // The table says which steps draw: a reader can trust it.
        EXPECT_EQ(step.drawsRandom, now != before) << step.name;
        before = now;
    }));
    EXPECT_EQ(got, std::vector<StepDraws>(std::begin(kExpected), std::end(kExpected)));
    // The observer heard every step of the table, in the table's order.
    ASSERT_EQ(got.size(), CAquariumView::StartUpSteps().size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i].name, CAquariumView::StartUpSteps()[i].name);
    view.OnDestroy();
}

}  // namespace
