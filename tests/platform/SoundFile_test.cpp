#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>

#include "common/TestEnvironment.h"
#include "common/WaveFixtures.h"
#include "platform/SoundFile.h"

using namespace pelagora::platform;

namespace {

using namespace wavefix;

bool Check(const std::string& bytes, std::string* why = nullptr)
{
    return CheckWaveStructure(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), why);
}

TEST(SoundFileCheck, TakesSoundFilesAndRefusesWhatTheMixerWouldTripOn)
{
    const std::string fmt = Fmt(1, 2, 44100, 16);
    const std::string data = Samples(100, 2);
    std::string info = Chunk("INAM", std::string("od\0", 3), true) + Chunk("IART", std::string("ab\0", 3));
    struct Case {
        const char* what;
        std::string bytes;
        bool ok;
    } cases[] = {
        {"mono 16-bit", Good(), true},
        {"stereo with loops and an info list", Riff(fmt + data + Smpl(1, 1, 10, 90) + Chunk("LIST", "INFO" + info)), true},
        // The mixer's music reader puts no pad byte after an odd chunk.
        {"an unknown chunk of odd length, unpadded", Riff(Chunk("junk", "abc", false) + fmt + data), true},
        {"an unknown chunk of odd length, padded", Riff(Chunk("junk", "abc") + fmt + data), false},
        {"float, 32 bits", Riff(Fmt(3, 1, 48000, 32) + Chunk("data", std::string(400, '\0'))), true},
        {"extensible PCM", Riff(Chunk("fmt ", Le16(0xFFFE) + Le16(1) + Le32(8000) + Le32(16000) + Le16(2) + Le16(16) +
                                                Le16(22) + Le16(16) + Le32(0) + Le16(1) + std::string(14, '\0')) +
                                 Samples(10)),
         true},
        {"0 channels", ZeroChannels(), false},
        {"256 channels (0 in a byte)", Riff(Fmt(1, 256, 8000, 8)), false},
        {"loops claimed beyond the chunk", OverclaimedLoops(), false},
        {"a loop past the samples", Riff(fmt + data + Smpl(1, 1, 10, 101)), false},
        {"a loop of no length", Riff(fmt + data + Smpl(1, 1, 10, 10)), false},
        {"an info text not ended", Riff(fmt + data + Chunk("LIST", "INFO" + Chunk("IART", "abc", false))), false},
        {"an info entry past its list", Riff(fmt + data + Chunk("LIST", "INFO" + std::string("INAM") + Le32(50) + "x")), false},
        {"a chunk past the end of the file", Riff(fmt + data).substr(0, 60), false},
        {"samples ahead of the format", Riff(data + fmt), false},
        {"two format chunks", Riff(fmt + fmt + data), false},
        {"no samples", Riff(fmt), false},
        {"a part of a frame", Riff(fmt + Chunk("data", "abcdef")), false},
        {"frame size not channels times bytes", Riff(Fmt(1, 2, 44100, 16, 3) + data), false},
        {"bits the format has not", Riff(Fmt(3, 1, 44100, 16) + data), false},
        {"a compressed format", Riff(Fmt(2, 1, 44100, 4, 2) + data), false},
        {"sample rate 0", Riff(Fmt(1, 1, 0, 16) + data), false},
        {"not WAVE", "RIFF" + Le32(4) + "AVI ", false},
        {"short", "RIFF", false},
        // A reader that skips a pad byte would take the "s" for one and end in a
        // short tail; the mixer's reads "smpl" there, with a length far past the end.
        {"the reader walks into a bad chunk", Riff(fmt + data + "junk" + Le32(1) + "as" + "mpl" + Le32(0x7FFFFFF0)),
         false},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(Check(c.bytes, &why), c.ok) << c.what << ": " << why;
        if (!c.ok) {
            EXPECT_FALSE(why.empty()) << c.what;
        }
    }
}

class SoundFileOpen : public TestEnvironment {
protected:
    std::string Put(const std::string& name, const std::string& bytes)
    {
        const std::string path = Root() + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
};

TEST_F(SoundFileOpen, OpensRegularFilesAndLinksToThemRefusesTheRestWithoutBlocking)
{
    const std::string good = Put("good.wav", Good());
    const std::string link = Root() + "/link.wav";
    ASSERT_EQ(symlink(good.c_str(), link.c_str()), 0);
    const std::string fifo = Root() + "/fifo.wav";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::string path;
        bool ok;
    } cases[] = {
        {good, true},
        {link, true},
        {Put("song.mp3", std::string("ID3") + std::string(200, '\0')), true},  // not ours to check
        {Put("zero.wav", ZeroChannels()), false},
        {Put("loops.wav", OverclaimedLoops()), false},
        {Put("aiff.aif", "FORM" + Le32(4) + "AIFF"), false},
        {fifo, false},
        {Root(), false},
        {Root() + "/missing.wav", false},
    };
    for (const Case& c : cases) {
        std::string why;
        const int fd = OpenSoundFile(c.path, &why);
        EXPECT_EQ(fd >= 0, c.ok) << c.path << ": " << why;
        if (fd < 0) continue;
        // Handed over at its start and blocking, as a stream reader expects.
        EXPECT_EQ(lseek(fd, 0, SEEK_CUR), 0);
        EXPECT_EQ(fcntl(fd, F_GETFL) & O_NONBLOCK, 0);
        close(fd);
    }
}

}  // namespace
