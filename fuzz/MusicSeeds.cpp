// Writes the music harness's first inputs into the folder given: a short tune
// as WAV and as Ogg Vorbis, and an MP3 of silent frames behind an ID3 tag,
// each small enough for the harness to take whole.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "MusicTracks.h"

namespace {

paint::Bytes SilentMp3(int frames)
{
    paint::Bytes b = {'I', 'D', '3', 3, 0, 0, 0, 0, 0, 21};  // ID3v2.3, 21 bytes of frames
    const std::string title = "TIT2";
    b.insert(b.end(), title.begin(), title.end());
    for (uint8_t c : {0, 0, 0, 11, 0, 0, 0}) b.push_back(c);  // size 11, no flags, Latin-1
    const std::string name = "Pelagora!";
    b.insert(b.end(), name.begin(), name.end());
    b.push_back(0);
    // MPEG-1 layer III, 32 kbit/s, 32 kHz, mono: 144 bytes a frame. The side
    // information names no coded bits, so each frame decodes to silence.
    for (int i = 0; i < frames; ++i) {
        const size_t at = b.size();
        b.resize(at + 144, 0);
        b[at] = 0xFF;
        b[at + 1] = 0xFB;
        b[at + 2] = 0x18;
        b[at + 3] = 0xC0;
        b[at + 4 + 3] = 0x01;  // a little global gain in the granules' side information
    }
    return b;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const int rate = 8000;
    const std::vector<int16_t> tune = assetgen::SynthesizeTune(rate, 0, 0.25f);
    const paint::Bytes ogg = assetgen::EncodeOggVorbis(rate, assetgen::SynthesizeTune(rate, 1, 0.5f));
    const bool ok = paint::WriteFile(folder + "/tune.wav", paint::EncodeWav16(rate, tune)) && !ogg.empty() &&
                    paint::WriteFile(folder + "/tune.ogg", ogg) && paint::WriteFile(folder + "/silence.mp3", SilentMp3(12));
    return ok ? 0 : 1;
}
