// The whole run on the recording GL: start-up and 300 ticks, every GL call
// with its arguments folded into one digest, and the random draws counted.
// Any change in what the aquarium sends or draws moves a pinned number; what
// differs from machine to machine does not: the glyphs come from a face the
// test names, not the one the system would pick, and the arguments are folded
// without the last bits that the maths library's pick by the CPU moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <memory>

#include "common/TestEnvironment.h"
#include "common/ViewHostBase.h"
#include "common/ViewTestAccess.h"
#include "glrec/GlRecorder.h"
#include "platform/RuntimeRand.h"
#include "platform/TickCount.h"
#include "scene/OutlineFont.h"
#include "settings/AquariumSettings.h"
#include "view/AquariumView.h"
#include "view/EffectSoundPlayer.h"

using namespace pelagora::platform;
using namespace pelagora::scene;
using namespace pelagora::settings;
using namespace pelagora::view;

namespace {

// From fonts-dejavu-core, which scripts/install-deps.sh installs.
const char* const kTestFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// A fontconfig setup in which the test's face is the only one, whatever the
// machine has installed or prefers.
std::string WriteOwnFaceConfig(const std::string& folder)
{
    const std::string face = kTestFace;
    const std::string path = folder + "/own-face.conf";
    std::ofstream(path) << "<?xml version=\"1.0\"?>\n<fontconfig>\n  <dir>"
                        << std::filesystem::path(face).parent_path().string()
                        << "</dir>\n  <selectfont>\n    <rejectfont><glob>*</glob></rejectfont>\n"
                        << "    <acceptfont><glob>" << face << "</glob></acceptfont>\n  </selectfont>\n</fontconfig>\n";
    return path;
}

// An argument with its last bits dropped: 16 significant bits, and steps of
// 2^-16 below one. The C library picks its sin, cos and exp by the CPU, and
// their results differ in the last bit between those picks (a normal's z of
// 2^-58 on one CPU is 2^-57 on another); a value sent as float carries 24 bits.
double Quantised(double a)
{
    int e = 0;
    std::frexp(a, &e);
    const int step = std::max(e, 0) - 16;
    // + 0.0: a tiny negative rounds to -0, which must fold as 0 does.
    return std::ldexp(std::round(std::ldexp(a, -step)), step) + 0.0;
}

// FNV-1a over the calls' names and their quantised arguments' bits.
class CCallDigest {
public:
    void Add(const std::vector<GlCall>& calls)
    {
        for (const GlCall& c : calls) {
            const std::string_view name = c.Name();
            Bytes(name.data(), name.size());
            Bytes(&c.count, sizeof c.count);
            for (double a : c.Args()) {
                const double q = Quantised(a);
                Bytes(&q, sizeof q);
            }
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
    {"Level0", 0, false, {0x5aeedcdf5caa5c13ull, 9236, 0x404ff64352a6ce46ull, 26928}},
    {"Level9EveryPlant", 9, true, {0x5aeedcdf5caa5c13ull, 9809, 0x331f3bc78a86d24aull, 42894}},
};

// One run in this process, printed for the parent; skipped unless the parent asked for it.
TEST_F(WholeRun, OneRunInAFreshProcess)
{
    const char* which = std::getenv("PELAGORA_WHOLE_RUN_CASE");
    if (!which) GTEST_SKIP() << "run by the WholeRunPinned tests";
    const RunCase& c = kRuns[std::atoi(which)];
    const RunFigures got = Run(c.level, c.plantsOn);
    std::printf("whole run face: %s\n", COutlineFont::FacePath().c_str());
    std::printf("whole run: %llu %llu %llu %llu\n", static_cast<unsigned long long>(got.startDigest),
                static_cast<unsigned long long>(got.startDraws), static_cast<unsigned long long>(got.frameDigest),
                static_cast<unsigned long long>(got.frameDraws));
}

// A view made earlier in the same process leaves state behind (the start of
// a second run differs from the first), so each run has a process of its own,
// as the program has; and a test of its own, as a sanitized run takes minutes.
// The suite also runs these under a fontconfig whose default is another face
// (tests/CMakeLists.txt), with PELAGORA_WHOLE_RUN_OTHER_DEFAULT_FACE set.
class WholeRunPinned : public TestEnvironment, public testing::WithParamInterface<size_t> {};

TEST_P(WholeRunPinned, StartUpAndThreeHundredTicksSendAndDrawAsPinned)
{
    const size_t i = GetParam();
    const RunCase& c = kRuns[i];
    ASSERT_TRUE(std::filesystem::is_regular_file(kTestFace)) << kTestFace << ": install fonts-dejavu-core";
    if (std::getenv("PELAGORA_WHOLE_RUN_OTHER_DEFAULT_FACE")) {
        ASSERT_NE(COutlineFont::FacePath(), kTestFace) << "the run under another default face has the test's own";
    }
    const std::string command = "FONTCONFIG_FILE=" + WriteOwnFaceConfig(Root()) +
                                " PELAGORA_WHOLE_RUN_CASE=" + std::to_string(i) + " /proc/" +
                                std::to_string(getpid()) + "/exe --gtest_filter=WholeRun.OneRunInAFreshProcess 2>&1";
    FILE* child = popen(command.c_str(), "r");
    ASSERT_NE(child, nullptr);
    std::string out;
    char line[512];
    RunFigures got{};
    bool found = false;
    std::string face;
    while (std::fgets(line, sizeof line, child)) {
        out += line;
        if (std::strncmp(line, "whole run face: ", 16) == 0) face = std::string(line + 16, std::strcspn(line + 16, "\n"));
        unsigned long long a, b, d, e;
        if (std::sscanf(line, "whole run: %llu %llu %llu %llu", &a, &b, &d, &e) == 4) {
            got = {a, b, d, e};
            found = true;
        }
    }
    EXPECT_EQ(pclose(child), 0) << out;
    ASSERT_TRUE(found) << out;
    EXPECT_EQ(face, kTestFace);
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
