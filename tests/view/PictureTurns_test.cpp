// The worker and pictures that cost a lot to decode: one past the scan limit
// is refused without holding up those listed after it, and one that is
// merely slow lets them go first.
#include <gtest/gtest.h>

#include <wx/init.h>

#include <chrono>
#include <map>
#include <thread>
#include <vector>

#include "common/TestEnvironment.h"
#include "res/PictureFiles.h"
#include "common/ProgressiveJpeg.h"
#include "res/UserPicture.h"
#include "view/PictureLoader.h"

using namespace pelagora::res;
using namespace pelagora::view;

namespace {

using namespace picture_files;

// What comes back, in the order it comes, until `expected` have or a
// deadline far past any run passes.
std::vector<CPictureLoader::Finished> InOrder(CPictureLoader& loader, size_t expected)
{
    std::vector<CPictureLoader::Finished> got;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(240);
    while (got.size() < expected && std::chrono::steady_clock::now() < end) {
        CPictureLoader::Finished f;
        if (loader.TakeFinished(f)) got.push_back(std::move(f));
        else std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return got;
}

}  // namespace

class PictureTurnsTest : public TestEnvironment {
protected:
    static void SetUpTestSuite() { static wxInitializer init; }
    std::string Put(const std::string& name, const Bytes& bytes) const { return WriteFile(Root() + "/" + name, bytes); }
};

TEST_F(PictureTurnsTest, ARepeatedScanPictureIsRefusedAndThoseAfterItGetReady)
{
    const std::string repeated = Put("repeated.jpg", progressive_jpeg::ProgressiveJpeg(64, 48, 10000));
    const std::string png = Put("good.png", Encode(TwoBands(40, 30, *wxRED, *wxBLUE), wxBITMAP_TYPE_PNG));
    const std::string jpeg = Put("good.jpg", Encode(TwoBands(40, 30, *wxRED, *wxBLUE), wxBITMAP_TYPE_JPEG));
    CPictureLoader loader;
    loader.Start(1, repeated, 512, true);
    loader.Start(2, png, 512, true);
    loader.Start(3, jpeg, 512, true);
    std::map<unsigned int, CPictureLoader::Finished> got;
    for (CPictureLoader::Finished& f : InOrder(loader, 3)) got[f.ticket] = std::move(f);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_FALSE(got[1].ok);
    EXPECT_EQ(got[1].why, "JPEG picture has too many scans");
    EXPECT_TRUE(got[1].picture.levels.empty());
    for (unsigned int t : {2u, 3u}) {
        EXPECT_TRUE(got[t].ok) << got[t].path << ": " << got[t].why;
        EXPECT_EQ(got[t].picture.levels.size(), 7u) << got[t].path;
    }
    EXPECT_EQ(loader.Pending(), 0);
}

TEST_F(PictureTurnsTest, ASlowPictureLetsThoseListedAfterItGoFirst)
{
    // Within the scan limit but a pass over 4096 x 4096 blocks of 8 each
    // time: a second of work or so, where a small picture takes none.
    using namespace progressive_jpeg;
    const int scans = Scans(ProgressiveJpeg(16, 16, 0));
    const std::string slow =
        Put("slow.jpg", ProgressiveJpeg(4096, 4096, CUserPicture::kMaxJpegScans - scans, true));
    const std::string good = Put("good.png", Encode(TwoBands(40, 30, *wxRED, *wxBLUE), wxBITMAP_TYPE_PNG));
    CPictureLoader loader;
    loader.Start(1, slow, 64, false);
    loader.Start(2, good, 64, false);
    const std::vector<CPictureLoader::Finished> got = InOrder(loader, 2);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].ticket, 2u) << "the small picture waited for the slow one";
    EXPECT_EQ(got[1].ticket, 1u);
    for (const CPictureLoader::Finished& f : got) EXPECT_TRUE(f.ok) << f.path << ": " << f.why;
    EXPECT_EQ(got[1].picture.levels.size(), 7u);
    EXPECT_EQ(loader.Pending(), 0);
}
