#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "common/GameTestAccess.h"
#include "common/TestEnvironment.h"
#include "platform/RuntimeRand.h"
#include "settings/AquariumSettings.h"
#include "view/AquariumView.h"
#include "view/OffscreenViewHost.h"
#include "common/ViewTestAccess.h"

using namespace pelagora::platform;
using namespace pelagora::settings;
using namespace pelagora::view;

// The floor and the backdrop are lit and send no normal of their own: what a
// plant leaves current must not shade them. Each case starts a fresh view with
// no fish, switches on the plant kinds it names, and reads the backdrop and
// the floor where no plant stands, frame after frame.

namespace {

constexpr int kW = 480, kH = 300;

struct Spot {
    const char* what;
    int x, y;
};
// Top corners: backdrop; bottom corners: floor (GL counts rows from the bottom).
const Spot kSpots[] = {{"backdrop left", 3, kH - 4}, {"backdrop right", kW - 4, kH - 4},
                       {"floor left", 3, 3}, {"floor right", kW - 4, 3}};
constexpr int kSpotCount = sizeof kSpots / sizeof kSpots[0];

using Colours = std::vector<uint32_t>;

class PlantPassStateGl : public TestEnvironment {
protected:
    // The spots' colours in each of `frames` frames, kinds[k] giving kind k's count.
    std::vector<Colours> Frames(const std::vector<int>& kinds, int frames, const std::string& shot)
    {
        CRuntimeRand::Reset();
        // As at the program's start: the first size message runs the shadow
        // pass, which switches the lighting on.
        COffscreenViewHost host(kW, kH);
        auto view = std::make_unique<CAquariumView>();
        EXPECT_TRUE(view->OnCreate(&host));
        view->OnSize(kW, kH);
        int fish[kFishKinds] = {};
        ViewTestAccess::Game(*view).FishCounts().SetCounts(fish);
        for (int k = 0; k < kPlantKinds; ++k) ViewTestAccess::Settings(*view).plantCounts[k] = kinds[static_cast<size_t>(k)];
        std::vector<Colours> out;
        for (int i = 0; i < frames; ++i) {
            GameTestAccess::SetScore(ViewTestAccess::Game(*view), 0);
            GameTestAccess::SetLives(ViewTestAccess::Game(*view), 3);
            view->OnTimer(1);
            Colours c;
            for (const Spot& s : kSpots) c.push_back(host.m_context.Pixel(s.x, s.y) & 0xFFFFFF);
            out.push_back(c);
        }
        if (const char* dir = std::getenv("PELAGORA_SHOTS_DIR"))
            host.m_context.SavePng((std::string(dir) + "/" + shot + ".png").c_str());
        view->OnDestroy();
        return out;
    }
};

std::string Rgb(uint32_t p)
{
    char text[24];
    std::snprintf(text, sizeof text, "(%d,%d,%d)", Red(p), Green(p), Blue(p));
    return text;
}

}  // namespace

// Each kind alone, then every kind at once (kind kPlantKinds): one case a
// process, as each starts the whole view twice.
class PlantPassStateEachKind : public PlantPassStateGl, public ::testing::WithParamInterface<int> {};

TEST_P(PlantPassStateEachKind, BackdropAndFloorKeepTheirShade)
{
    const std::vector<Colours> bare = Frames(std::vector<int>(kPlantKinds, 0), 3, "state-no-plants");
    ASSERT_EQ(bare.size(), 3u);
    // The empty tank already holds still from its first frame on.
    for (size_t f = 1; f < bare.size(); ++f)
        for (int s = 0; s < kSpotCount; ++s) EXPECT_EQ(Rgb(bare[f][s]), Rgb(bare[0][s])) << kSpots[s].what << ", frame " << f;

    const int kind = GetParam();
    std::vector<int> kinds(kPlantKinds, kind == kPlantKinds ? 1 : 0);
    if (kind < kPlantKinds) kinds[static_cast<size_t>(kind)] = 1;
    const std::string name = kind < kPlantKinds ? std::string("kind ") + std::to_string(kind) : std::string("every kind");
    const std::vector<Colours> lit = Frames(kinds, 3, "state-" + std::to_string(kind));
    for (size_t f = 0; f < lit.size(); ++f)
        for (int s = 0; s < kSpotCount; ++s)
            EXPECT_EQ(Rgb(lit[f][s]), Rgb(bare[0][s])) << name << ": " << kSpots[s].what << ", frame " << f;
}

INSTANTIATE_TEST_SUITE_P(PlantPassStateGl, PlantPassStateEachKind, ::testing::Range(0, kPlantKinds + 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param < kPlantKinds ? "Kind" + std::to_string(info.param) : std::string("EveryKind");
                         });
