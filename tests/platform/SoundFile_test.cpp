/*
 * Checks CheckWaveStructure against hand-built WAVE byte strings, OpenSoundFile against files of
 * several kinds on disk, and the checker's verdict against what SDL_mixer does with the same bytes
 * on the dummy audio driver. Helpers build ID3v2 tags holding one frame, so a file's verdict can
 * hinge on a single frame's length. SoundFileOpen writes test files under the temporary root.
 * SoundFileInMixer opens the audio device in SetUp. Its Play loads a file, plays it once and
 * counts the frames that reach the mix until the end of the music has been mixed.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

#include "common/TestEnvironment.h"
#include "common/WaveFixtures.h"
#include "platform/AudioDevice.h"
#include "platform/SoundFile.h"

using namespace pelagora::platform;

namespace {

using namespace wavefix;

// Most significant byte first; 1024 gives 00 00 04 00.
std::string Be32(uint32_t v) { return {char(v >> 24), char(v >> 16 & 0xFF), char(v >> 8 & 0xFF), char(v & 0xFF)}; }
// Seven bits per byte with the top bit clear, the size form of ID3v2; 1024 = 0x400 gives 00 00 08
// 00. Bits above the 28th are lost.
std::string Synchsafe(uint32_t v) { return {char(v >> 21 & 0x7F), char(v >> 14 & 0x7F), char(v >> 7 & 0x7F), char(v & 0x7F)}; }

// An ID3v2 tag of the version with one frame of the given id and length,
// then an MP3 frame header.
std::string Id3(int version, const std::string& id, uint32_t length)
{
    // Version 4 stores the frame size in seven-bit bytes, version 3 in four plain bytes, and
    // version 2 in three bytes, by dropping the top byte of the four.
    const std::string size = version == 4 ? Synchsafe(length) : version == 3 ? Be32(length) : Be32(length).substr(1);
    // Id, size, then two flag bytes except in version 2, whose header has none. The body is one
    // zero byte followed by length - 1 letters, so it holds exactly length bytes; length must be
    // at least 1.
    const std::string frame = id + size + (version == 2 ? "" : std::string(2, '\0')) + '\0' + std::string(length - 1, 'a');
    // Tag header: "ID3", the version, a zero revision and zero flags, then the size of what
    // follows the header in seven-bit bytes. The frame comes next, then the MP3 frame header and
    // 140 zero bytes.
    return "ID3" + std::string{char(version), '\0', '\0'} + Synchsafe(static_cast<uint32_t>(frame.size())) + frame +
           "\xFF\xFB\x18\xC0" + std::string(140, '\0');
}

// Lets the tables pass std::string bytes; why receives the checker's reason.
bool Check(const std::string& bytes, std::string* why = nullptr)
{
    return CheckWaveStructure(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), why);
}

// Each case gives bytes and the verdict expected; a refusal must also come with a reason.
TEST(SoundFileCheck, TakesSoundFilesAndRefusesWhatTheMixerWouldTripOn)
{
    const std::string fmt = Fmt(1, 2, 44100, 16);
    const std::string data = Samples(100, 2);
    // Two info entries whose three-byte texts end in a zero byte, so the stereo case with loops
    // and a list should be accepted.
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
        {"float, 64 bits", Riff(Fmt(3, 1, 48000, 64) + Chunk("data", std::string(400, '\0'))), false},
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
        // The mixer finds the codes at any byte, within other entries' texts too.
        {"a code inside a text, its text after it in the list",
         Riff(fmt + data + Chunk("LIST", "INFO" + Chunk("ICMT", std::string("see IART\4\0\0\0abc\0", 16)))), true},
        {"a code inside a text, its length past the list",
         Riff(fmt + data + Chunk("LIST", "INFO" + Chunk("ICMT", std::string("IART\0", 5), false))), false},
        {"a code inside a text, its text at the list's end",
         Riff(fmt + data + Chunk("LIST", "INFO" + Chunk("ICMT", "IALB" + Le32(3)))), false},
        {"a code inside a text, a length longer than the list",
         Riff(fmt + data + Chunk("LIST", "INFO" + Chunk("ICMT", "BCPR" + Le32(1000) + std::string("x\0", 2)))), true},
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
        {"a tag chunk with a title of 1024 bytes", Riff(fmt + data + Chunk("id3 ", Id3(3, "TIT2", 1024))), true},
        {"a tag chunk with a title of 1025 bytes", Riff(fmt + data + Chunk("id3 ", Id3(3, "TIT2", 1025))), false},
        {"the reader walks into a bad chunk", Riff(fmt + data + "junk" + Le32(1) + "as" + "mpl" + Le32(0x7FFFFFF0)),
         false},
    };
    // The reason is printed with any mismatch, so a wrong verdict shows what the checker objected
    // to.
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(Check(c.bytes, &why), c.ok) << c.what << ": " << why;
        if (!c.ok) {
            EXPECT_FALSE(why.empty()) << c.what;
        }
    }
}

// Put writes through a temporary stream, which is flushed and closed at the end of the statement,
// so the file is complete before its path is used.
class SoundFileOpen : public TestEnvironment {
protected:
    std::string Put(const std::string& name, const std::string& bytes)
    {
        const std::string path = Root() + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
};

// The FIFO has no writer, so a plain open for reading would wait; this case must come back refused
// instead. The root folder and a missing path must be refused too.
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
        // The mixer's tag reader holds 1024 bytes of a text frame of ID3v2.3 and 2.4.
        {Put("title.mp3", Id3(3, "TIT2", 1024)), true},
        {Put("long-title.mp3", Id3(3, "TIT2", 5000)), false},
        {Put("long-artist.mp3", Id3(4, "TPE1", 1025)), false},
        {Put("long-album.mp3", Id3(3, "TALB", 1025)), false},
        {Put("long-copyright.mp3", Id3(4, "TCOP", 1025)), false},
        {Put("long-picture.mp3", Id3(3, "APIC", 5000)), true},
        {Put("long-old-title.mp3", Id3(2, "TT2", 5000)), true},
        {fifo, false},
        {Root(), false},
        {Root() + "/missing.wav", false},
    };
    for (const Case& c : cases) {
        std::string why;
        // A negative result means refusal, with the reason in why.
        const int fd = OpenSoundFile(c.path, &why);
        EXPECT_EQ(fd >= 0, c.ok) << c.path << ": " << why;
        if (fd < 0) continue;
        // Handed over at its start and blocking, as a stream reader expects.
        EXPECT_EQ(lseek(fd, 0, SEEK_CUR), 0);
        EXPECT_EQ(fcntl(fd, F_GETFL) & O_NONBLOCK, 0);
        // Each accepted descriptor is closed, so the loop leaves none open.
        close(fd);
    }
}

// What the mixer's music reader makes of a file on SDL's dummy audio driver:
// whether it loads, the length it reports, and the frames it plays, counted
// in the mixed output (the files hold no silent frame, the device silence).
class SoundFileInMixer : public SoundFileOpen {
protected:
    // loaded tells whether the mixer made music of the file, seconds is the length it reported,
    // and frames is the number of non-silent frames counted in the output.
    struct Played {
        bool loaded = false;
        double seconds = 0;
        long frames = 0;
    };

    // The dummy driver is chosen before the device opens, so no sound hardware is needed. The spec
    // checks hold Count to its assumption: 44100 Hz, signed 16-bit native samples, two channels,
    // so four bytes per frame.
    void SetUp() override
    {
        SoundFileOpen::SetUp();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(CAudioDevice::Open());
        int rate = 0, channels = 0;
        Uint16 format = 0;
        ASSERT_TRUE(Mix_QuerySpec(&rate, &format, &channels));
        ASSERT_EQ(rate, kRate);
        ASSERT_EQ(format, AUDIO_S16SYS);
        ASSERT_EQ(channels, 2);
        Mix_VolumeMusic(MIX_MAX_VOLUME);
    }

    static Played Play(const std::string& path)
    {
        Played played;
        FILE* file = std::fopen(path.c_str(), "rb");
        if (!file) return played;
        // SDL_TRUE has the stream close the FILE, and 1 has the mixer free the stream, so neither
        // is closed here.
        Mix_Music* music = Mix_LoadMUS_RW(SDL_RWFromFP(file, SDL_TRUE), 1);
        if (!music) return played;
        played.loaded = true;
        played.seconds = Mix_MusicDuration(music);
        // The counters are cleared before the hooks are installed, so no count from an earlier
        // file carries over.
        s_frames = 0;
        s_ended = s_counted = false;
        // The finished hook only marks the end; Count sets s_counted on its next call, once the
        // buffer that holds the end has been mixed and counted.
        Mix_HookMusicFinished([] { s_ended = true; });
        Mix_SetPostMix(&Count, nullptr);
        // A loop count of 1 plays the music a single time.
        Mix_PlayMusic(music, 1);
        // Polling every 5 ms with a 60-second limit turns a file that never ends into a failure
        // instead of a hang.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!s_counted && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_TRUE(s_counted) << path << " did not end";
        // Both hooks are removed before the music is freed, so the next Play starts with none of
        // them installed.
        Mix_HaltMusic();
        Mix_SetPostMix(nullptr, nullptr);
        Mix_HookMusicFinished(nullptr);
        Mix_FreeMusic(music);
        played.frames = s_frames;
        return played;
    }

    static constexpr int kRate = 44100;

private:
    // On the audio thread, after the music of a buffer (and its end) is mixed.
    static void Count(void*, Uint8* stream, int bytes)
    {
        // Walks the buffer in four-byte stereo frames; a frame counts when any of its bytes is
        // non-zero, and a tail shorter than a frame is skipped. The device's silence is all zero
        // and the tone never is, so the count is the number of frames played.
        long heard = 0;
        for (int at = 0; at + 4 <= bytes; at += 4) {
            uint32_t frame;
            std::memcpy(&frame, stream + at, 4);
            heard += frame != 0;
        }
        s_frames += heard;
        if (s_ended) s_counted = true;
    }
    // Atomics, since Count writes these on the audio thread while Play reads them on the test
    // thread.
    static inline std::atomic<long> s_frames{0};
    static inline std::atomic<bool> s_ended{false}, s_counted{false};
};

// The check takes a file exactly when the mixer plays all of its samples and
// reports their length, whatever follows the samples up to the file's end.
TEST_F(SoundFileInMixer, TakesAWaveExactlyWhenTheMixerPlaysItWhole)
{
    // 2205 frames at 44100 Hz is 0.05 s; each frame is two samples of 0x1234, 4410 samples or 8820
    // bytes, none of them zero.
    constexpr int kFrames = 2205;
    std::string tone;
    for (int i = 0; i < kFrames * 2; ++i) tone += Le16(0x1234);
    const std::string whole = Fmt(1, 2, kRate, 16) + Chunk("data", tone);
    // whole is the body without the RIFF header, so a case can append bytes after the samples and
    // wrap the result again.
    const std::string file = Riff(whole);
    struct Case {
        const char* what;
        std::string bytes;
        bool ok;
    } cases[] = {
        {"the samples alone", file, true},
        {"a chunk id left at the end", Riff(whole + "junk"), true},
        {"two bytes left at the end", Riff(whole + "ab"), true},
        // The reader takes the bytes there for the length and plays a new,
        // empty sample chunk instead of the file's.
        {"a sample header cut short at the end", Riff(whole + "data" + Le16(88)), false},
        {"a sample header cut short, its length bytes 0", Riff(whole + "data" + std::string(3, '\0')), true},
        {"an unknown header cut short at the end", Riff(whole + "junk" + "\x01"), true},
        {"a list header cut short at the end", Riff(whole + "LIST" + Le16(20)), false},
        {"a format header cut short at the end", Riff(whole + "fmt " + "\x10"), false},
        {"a tag chunk running past the end", Riff(whole + "id3 " + Le32(100) + "ID3"), false},
        {"an unknown chunk running past the end", Riff(whole + "junk" + Le32(1000) + "abc"), true},
        {"samples cut short by the end of the file", file.substr(0, file.size() - 400), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string why;
        WaveSamples samples;
        // Along with the verdict, the checker fills samples with the frame count and rate it
        // found.
        const bool ok = CheckWaveStructure(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size(), &why, &samples);
        EXPECT_EQ(ok, c.ok) << why;
        const Played played = Play(Put("case.wav", c.bytes));
        // Playing whole means loaded, exactly 2205 frames heard, and a reported length within 0.01
        // frame of 2205, that is 0.05 s times 44100.
        const bool playsWhole = played.loaded && played.frames == kFrames && std::abs(played.seconds * kRate - kFrames) < 0.01;
        EXPECT_EQ(ok, playsWhole) << "loaded " << played.loaded << ", " << played.frames << " frames of " << played.seconds << " s";
        // An accepted file must also report the frames the mixer played and the device's rate.
        if (ok) {
            EXPECT_EQ(samples.frames, static_cast<uint64_t>(played.frames));
            EXPECT_EQ(samples.rate, static_cast<uint32_t>(kRate));
        }
    }
}

}  // namespace
