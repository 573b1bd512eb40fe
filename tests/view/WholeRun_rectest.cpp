// The whole run on the recording GL: start-up and 300 ticks, every GL call
// with its arguments folded into one digest, and the random draws counted.
// Any change in what the aquarium sends or draws moves a pinned number.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <memory>

#include "common/TestEnvironment.h"
#include "common/ViewHostBase.h"
#include "common/ViewTestAccess.h"
#include "glrec/GlRecorder.h"
#include "platform/RuntimeRand.h"
#include "platform/TickCount.h"
#include "settings/AquariumSettings.h"
#include "view/AquariumView.h"
#include "view/EffectSoundPlayer.h"

using namespace pelagora::platform;
using namespace pelagora::settings;
using namespace pelagora::view;

namespace {

// FNV-1a over the calls' names and their arguments' bits.
class CCallDigest {
public:
    void Add(const std::vector<GlCall>& calls)
    {
        for (const GlCall& c : calls) {
            const std::string_view name = c.Name();
            Bytes(name.data(), name.size());
            Bytes(&c.count, sizeof c.count);
            for (double a : c.Args()) Bytes(&a, sizeof a);
        }
    }
    uint64_t Value() const { return m_h; }

private:
    void Bytes(const void* p, size_t n)
    {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) {
            m_h ^= b[i];
            m_h *= 1099511628211ull;
        }
    }
    uint64_t m_h = 14695981039346656037ull;
};

struct RunFigures {
    uint64_t startDigest;
    uint64_t startDraws;
    uint64_t frameDigest;
    uint64_t frameDraws;
};

class WholeRun : public TestEnvironment {
protected:
    void SetUp() override
    {
        TestEnvironment::SetUp();
        CGlRecorder::Reset();
        CGlRecorder::SetKeepVertices(false);
        CEffectSoundPlayer::SetSeam({[](const std::string&, uint32_t) {}, [] {}});
        // The game's clock reads ten milliseconds more at every look.
        SetTickCountSource([this] { return m_tick += 10; });
    }
    void TearDown() override
    {
        SetTickCountSource({});
        CEffectSoundPlayer::ClearSeam();
        for (const GlError& e : CGlRecorder::Errors())
            ADD_FAILURE() << "GL error 0x" << std::hex << e.code << " from " << CGlRecorder::NameOf(e.op);
        CGlRecorder::Reset();
        TestEnvironment::TearDown();
    }

    // Start-up, the level, then 300 ticks; plantsOn turns every plant kind on
    // once the level has set the counts.
    RunFigures Run(int level, bool plantsOn)
    {
        RunFigures f{};
        CRecordedGlHost host;
        auto view = std::make_unique<CAquariumView>();
        EXPECT_TRUE(view->OnCreate(&host));
        view->OnSize(1920, 1080);
        if (level != 0) view->SetupLevel(level);
        if (plantsOn)
            for (int& n : ViewTestAccess::Settings(*view).plantCounts) n = 1;
        CCallDigest start;
        start.Add(CGlRecorder::Calls());
        f.startDigest = start.Value();
        f.startDraws = CRuntimeRand::DrawCount();
        CCallDigest frames;
        for (int i = 0; i < 300; ++i) {
            CGlRecorder::ClearRecording();
            view->OnTimer(1);
            frames.Add(CGlRecorder::Calls());
        }
        f.frameDigest = frames.Value();
        f.frameDraws = CRuntimeRand::DrawCount();
        view->OnDestroy();
        return f;
    }

    uint32_t m_tick = 0;
};

struct RunCase {
    const char* name;
    int level;
    bool plantsOn;
    RunFigures expected;
};

const RunCase kRuns[] = {
    {"Level0", 0, false, {0xf26ef462ebf01d7cull, 9236, 0x7f08b51c9539ef47ull, 26928}},
    {"Level9EveryPlant", 9, true, {0xf26ef462ebf01d7cull, 9809, 0x13bf6492f60c00abull, 42894}},
};

// One run in this process, printed for the parent; skipped unless the parent asked for it.
TEST_F(WholeRun, OneRunInAFreshProcess)
{
    const char* which = std::getenv("PELAGORA_WHOLE_RUN_CASE");
    if (!which) GTEST_SKIP() << "run by the WholeRunPinned tests";
    const RunCase& c = kRuns[std::atoi(which)];
    const RunFigures got = Run(c.level, c.plantsOn);
    std::printf("whole run: %llu %llu %llu %llu\n", static_cast<unsigned long long>(got.startDigest),
                static_cast<unsigned long long>(got.startDraws), static_cast<unsigned long long>(got.frameDigest),
                static_cast<unsigned long long>(got.frameDraws));
}

// A view made earlier in the same process leaves state behind (the start of
// a second run differs from the first), so each run has a process of its own,
// as the program has; and a test of its own, as a sanitized run takes minutes.
class WholeRunPinned : public testing::TestWithParam<size_t> {};

TEST_P(WholeRunPinned, StartUpAndThreeHundredTicksSendAndDrawAsPinned)
{
    const size_t i = GetParam();
    const RunCase& c = kRuns[i];
    const std::string command = "PELAGORA_WHOLE_RUN_CASE=" + std::to_string(i) + " /proc/" +
                                std::to_string(getpid()) + "/exe --gtest_filter=WholeRun.OneRunInAFreshProcess 2>&1";
    FILE* child = popen(command.c_str(), "r");
    ASSERT_NE(child, nullptr);
    std::string out;
    char line[512];
    RunFigures got{};
    bool found = false;
    while (std::fgets(line, sizeof line, child)) {
        out += line;
        unsigned long long a, b, d, e;
        if (std::sscanf(line, "whole run: %llu %llu %llu %llu", &a, &b, &d, &e) == 4) {
            got = {a, b, d, e};
            found = true;
        }
    }
    EXPECT_EQ(pclose(child), 0) << out;
    ASSERT_TRUE(found) << out;
    std::printf("%s: {0x%016llxull, %llu, 0x%016llxull, %llu}\n", c.name,
                static_cast<unsigned long long>(got.startDigest), static_cast<unsigned long long>(got.startDraws),
                static_cast<unsigned long long>(got.frameDigest), static_cast<unsigned long long>(got.frameDraws));
    EXPECT_EQ(got.startDigest, c.expected.startDigest);
    EXPECT_EQ(got.startDraws, c.expected.startDraws);
    EXPECT_EQ(got.frameDigest, c.expected.frameDigest);
    EXPECT_EQ(got.frameDraws, c.expected.frameDraws);
}

INSTANTIATE_TEST_SUITE_P(EachRun, WholeRunPinned, testing::Range<size_t>(0, std::size(kRuns)),
                         [](const testing::TestParamInfo<size_t>& info) { return std::string(kRuns[info.param].name); });

}  // namespace
