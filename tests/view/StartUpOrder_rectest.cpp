// The aquarium's start-up read from the aquarium itself: each step by name
// with the random numbers it took. A drawing step that moves, or a step that
// starts or stops drawing, changes which object gets which numbers.
#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "common/TestEnvironment.h"
#include "common/ViewHostBase.h"
#include "glrec/GlRecorder.h"
#include "platform/PrivateProfile.h"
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

namespace {

// What happens to one file of a folder, as inotify tells it.
class FileEvents {
public:
    FileEvents(const std::string& folder, std::string name) : m_name(std::move(name))
    {
        m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_fd >= 0) inotify_add_watch(m_fd, folder.c_str(), IN_OPEN | IN_MOVED_TO | IN_CLOSE_WRITE);
    }
    ~FileEvents()
    {
        if (m_fd >= 0) close(m_fd);
    }
    bool Watching() const { return m_fd >= 0; }
    // Takes the events so far: the file's openings and its replacements.
    void Drain()
    {
        alignas(inotify_event) char buffer[64 * 1024];
        for (ssize_t n; (n = read(m_fd, buffer, sizeof buffer)) > 0;) {
            for (char* p = buffer; p < buffer + n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(p);
                if (e->len > 0 && m_name == e->name) {
                    opened += (e->mask & IN_OPEN) != 0;
                    replaced += (e->mask & IN_MOVED_TO) != 0;
                    written += (e->mask & IN_CLOSE_WRITE) != 0;
                }
                p += sizeof(inotify_event) + e->len;
            }
        }
    }
    int opened = 0, replaced = 0, written = 0;

private:
    std::string m_name;
    int m_fd = -1;
};

// A settings file with a long music list: the defaults and the first level
// must not rewrite it once per section they save.
std::string LongListedSettings(int rows)
{
    std::string text = "[Custom Settings]\nOwnMusic=0\nMusicSum=" + std::to_string(rows) + "\n";
    for (int i = 0; i < rows; ++i) {
        std::string row = "MusicList" + std::to_string(i) + "=/music/" + std::to_string(i) + "/";
        row.resize(row.size() + 4000, 'm');
        text += row + ".mp3\n";
    }
    return text;
}

}  // namespace

// The start-up reads the settings file once and replaces it once, whatever
// it writes to it; the other sections stay as they were.
TEST_F(StartUpOrder, SettingsFileIsReadAndReplacedOnce)
{
    const std::string path = SettingsFilePath();
    ASSERT_FALSE(path.empty());
    const std::string listed = LongListedSettings(100);  // about 400 KB
    {
        std::ofstream out(path, std::ios::binary);
        out << listed;
    }
    ForgetPrivateProfiles();
    const std::string folder = path.substr(0, path.rfind('/'));
    FileEvents events(folder, "Pelagora.ini");
    ASSERT_TRUE(events.Watching());

    CRecordedGlHost host;
    CAquariumView view;
    ASSERT_TRUE(view.StartUp(&host));
    events.Drain();
    EXPECT_EQ(events.opened, 1);
    EXPECT_EQ(events.replaced, 1);
    EXPECT_EQ(events.written, 0);  // the replacement is written under another name
    const std::string now = ReadFile(path);
    EXPECT_EQ(now.substr(0, listed.size()), listed);
    EXPECT_NE(now.find("\n[Fish Number]\nFish0="), std::string::npos);
    EXPECT_NE(now.find("\nFish24="), std::string::npos);  // the first level's count of the last kind
    view.OnDestroy();
}

// A stop asked for while starting ends the start-up before its next step, and
// what the steps run so far wrote is in the file.
TEST_F(StartUpOrder, AStopAskedForEndsTheStartUpBeforeTheNextStep)
{
    CRecordedGlHost host;
    CAquariumView view;
    std::vector<std::string> heard;
    bool stop = false;
    EXPECT_FALSE(view.StartUp(
        &host,
        [&](const StartUpStep& step) {
            heard.push_back(step.name);
            stop = heard.back() == "level 0";
        },
        [&] { return stop; }));
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), "level 0");
    EXPECT_NE(ReadFile(SettingsFilePath()).find("\nFish24="), std::string::npos);
    view.OnDestroy();
}

// A stop asked for during a frame ends it before its next step: on a loaded
// machine the rest of a frame held the program's end up for most of a second.
TEST_F(StartUpOrder, AStopAskedForEndsTheFrameBeforeTheNextStep)
{
    CRecordedGlHost host;
    CAquariumView view;
    // Asked before each step: once armed, yes from the fifth question on,
    // after the tick's fourth step (the camera and the clear).
    bool armed = false;
    int asked = 0;
    ASSERT_TRUE(view.StartUp(&host, {}, [&] { return armed && ++asked > 4; }));
    CGlRecorder::SetKeepCalls(true);
    uint64_t before = CRuntimeRand::DrawCount();
    view.Frame();
    ASSERT_EQ(host.m_frames, 1) << "no frame without a stop";
    ASSERT_GT(CRuntimeRand::DrawCount(), before) << "a frame without a stop draws";

    CGlRecorder::ClearRecording();
    before = CRuntimeRand::DrawCount();
    armed = true;
    view.Frame();
    EXPECT_EQ(CGlRecorder::Count("glClear"), 1u) << "the steps before the stop ran";
    EXPECT_EQ(CRuntimeRand::DrawCount(), before) << "the fish moved after the stop";
    EXPECT_EQ(CGlRecorder::Count("glFinish"), 0u);
    EXPECT_EQ(host.m_frames, 1) << "the frame was presented after the stop";
    armed = false;
    view.OnDestroy();
}

// A stop asked for while the program's textures load (more than a second on a
// loaded machine) ends the start-up before the next texture: the effect
// sound, written after the backgrounds, is never extracted.
TEST_F(StartUpOrder, AStopAskedForEndsTheProgramTexturesBeforeTheNextOne)
{
    CRecordedGlHost host;
    CAquariumView view;
    std::vector<std::string> heard;
    // Asked before each step, then before each texture: yes once the first
    // background is loaded.
    const size_t stepsBefore = 8;
    ASSERT_EQ(CAquariumView::StartUpSteps()[stepsBefore].name, std::string("program textures"));
    size_t asked = 0;
    EXPECT_FALSE(view.StartUp(
        &host, [&](const StartUpStep& step) { heard.push_back(step.name); },
        [&] { return ++asked > stepsBefore + 2; }));
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), "program textures");
    EXPECT_EQ(asked, stepsBefore + 3);
    EXPECT_NE(access((Root() + "/cache/pelagora/Music.wav").c_str(), F_OK), 0) << "the textures went on loading";
    view.OnDestroy();
}
