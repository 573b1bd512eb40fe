// The worker that makes the user's pictures ready: what comes back, in what
// order, what a cancel drops, and that its end never waits for a picture.
#include <gtest/gtest.h>

#include <wx/init.h>

#include <chrono>
#include <map>
#include <memory>
#include <thread>

#include "common/TestEnvironment.h"
#include "res/PictureFiles.h"
#include "view/PictureLoader.h"

using namespace pelagora::res;
using namespace pelagora::view;

namespace {

using namespace picture_files;

// Everything that comes back within the deadline, by ticket.
std::map<unsigned int, CPictureLoader::Finished> Collect(CPictureLoader& loader, size_t expected)
{
    std::map<unsigned int, CPictureLoader::Finished> got;
    // The two-minute deadline only bounds a hung worker: on timeout the map comes back short, and
    // each caller's size check reports it. Results are keyed by ticket, so arrival order does not
    // matter.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (got.size() < expected && std::chrono::steady_clock::now() < end) {
        CPictureLoader::Finished f;
        // TakeFinished gives false while nothing is ready; yielding keeps the poll quick without a
        // fixed sleep.
        if (loader.TakeFinished(f)) got[f.ticket] = std::move(f);
        else std::this_thread::yield();
    }
    return got;
}

wxImage Noise(int w, int h)
{
    wxImage image(w, h);
    // A linear congruential step with a fixed seed makes the same noise every run; each byte takes
    // bits 16 to 23 of the seed.
    uint32_t seed = 12345;
    unsigned char* p = image.GetData();
    // Three bytes a pixel: a 4000 x 3000 picture fills 36,000,000 bytes.
    for (size_t i = 0; i < size_t(w) * h * 3; ++i) {
        seed = seed * 1103515245u + 12345u;
        p[i] = static_cast<unsigned char>(seed >> 16);
    }
    return image;
}

}  // namespace

class PictureLoaderTest : public TestEnvironment {
protected:
    // The static initializer runs once for the suite and lives until the process ends.
    static void SetUpTestSuite() { static wxInitializer init; }
    std::string Put(const std::string& name, const Bytes& bytes) const { return WriteFile(Root() + "/" + name, bytes); }
};

TEST_F(PictureLoaderTest, PicturesComeBackReadyOrWithTheReason)
{
    const Bytes jpeg = Encode(TwoBands(40, 30, *wxRED, *wxBLUE), wxBITMAP_TYPE_JPEG);
    Bytes liar = Encode(TwoBands(8, 8, *wxRED, *wxBLUE), wxBITMAP_TYPE_JPEG);
    // Finds the first 0xFF 0xC0 frame header. Its big-endian height sits at offsets 5 and 6 and
    // its width at 7 and 8. The stop at i + 8 keeps every write inside the buffer.
    for (size_t i = 2; i + 8 < liar.size(); ++i)
        if (liar[i] == 0xFF && liar[i + 1] == 0xC0) {
            liar[i + 5] = 8191 >> 8, liar[i + 6] = 8191 & 0xFF;  // height
            liar[i + 7] = 8193 >> 8, liar[i + 8] = 8193 & 0xFF;  // width
            break;
        }
    // A 40 x 30 source is expected back as 64 x 32 with levels 64, 32, 16, 8, 4, 2, 1 wide, which
    // makes seven. Compressed level zero is (64 / 4) * (32 / 4) = 128 blocks of 8 bytes.
    struct Case {
        std::string path;
        bool compress;
        bool ok;
        int width, height, levels;
        size_t levelZeroBytes;
    } cases[] = {
        {Put("photo.jpg", jpeg), true, true, 64, 32, 7, 16 * 8 * 8},  // DXT1: 8 bytes a 4 x 4 block
        {Put("photo plain.jpg", jpeg), false, true, 64, 32, 7, 64 * 32 * 3},
        {Put("liar.jpg", liar), true, false, 0, 0, 0, 0},
        {Put("corrupt.png", Bytes{0x89, 'P', 'N', 'G', 1, 2, 3}), true, false, 0, 0, 0, 0},
        {Root() + "/missing.png", true, false, 0, 0, 0, 0},
    };
    CPictureLoader loader;
    unsigned int ticket = 0;
    // Tickets 1 to 5 follow the order of the cases, so the check below can find each case by
    // counting again.
    for (const Case& c : cases) loader.Start(++ticket, c.path, 512, c.compress);
    const auto got = Collect(loader, std::size(cases));
    ASSERT_EQ(got.size(), std::size(cases));
    ticket = 0;
    for (const Case& c : cases) {
        // at() throws on a missing ticket; the size assertion above rules that out.
        const CPictureLoader::Finished& f = got.at(++ticket);
        EXPECT_EQ(f.path, c.path);
        EXPECT_EQ(f.ok, c.ok) << c.path << ": " << f.why;
        if (!c.ok) {
            EXPECT_FALSE(f.why.empty()) << c.path;
            EXPECT_TRUE(f.picture.levels.empty()) << c.path;
            continue;
        }
        ASSERT_EQ(int(f.picture.levels.size()), c.levels) << c.path;
        EXPECT_EQ(f.picture.levels[0].width, c.width);
        EXPECT_EQ(f.picture.levels[0].height, c.height);
        EXPECT_EQ(f.picture.levels[0].bytes.size(), c.levelZeroBytes) << c.path;
        EXPECT_EQ(f.picture.levels.back().width, 1);
        EXPECT_EQ(f.picture.levels.back().height, 1);
        EXPECT_EQ(f.picture.compressed, c.compress);
    }
    EXPECT_EQ(loader.Pending(), 0);
}

TEST_F(PictureLoaderTest, ACancelledPictureNeverComesBack)
{
    const std::string path = Put("p.png", Encode(TwoBands(40, 30, *wxRED, *wxBLUE), wxBITMAP_TYPE_PNG));
    CPictureLoader loader;
    for (unsigned int t = 1; t <= 6; ++t) loader.Start(t, path, 512, true);
    // Both cancels come after their Start. If a cancelled picture came back among the first four,
    // the ticket list below would differ.
    loader.Cancel(2);
    loader.Cancel(5);
    const auto got = Collect(loader, 4);
    std::vector<unsigned int> tickets;
    for (const auto& [t, f] : got) tickets.push_back(t);
    EXPECT_EQ(tickets, (std::vector<unsigned int>{1, 3, 4, 6}));
    EXPECT_EQ(loader.Pending(), 0) << "nothing is left to wait for";
}

TEST_F(PictureLoaderTest, ItsEndDoesNotWaitForThePictureBeingMade)
{
    // A picture that takes the worker a while: what a whole load takes is the yardstick.
    const std::string path = SaveFile(Noise(4000, 3000), wxBITMAP_TYPE_PNG, Root() + "/large.png");
    // Timed with a loader of its own, so the measure includes no cancelled or queued work.
    const auto whole = [&] {
        CPictureLoader loader;
        const auto t = std::chrono::steady_clock::now();
        loader.Start(1, path, 8192, true);
        EXPECT_EQ(Collect(loader, 1).size(), 1u);
        return std::chrono::steady_clock::now() - t;
    }();
    auto loader = std::make_unique<CPictureLoader>();
    loader->Start(1, path, 8192, true);
    loader->Start(2, path, 8192, true);
    const auto t = std::chrono::steady_clock::now();
    // Two pictures are still queued. Ending in under a quarter of one whole load shows the
    // destructor does not wait for the picture in progress.
    loader.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - t, whole / 4);
}
