#pragma once
#include <cstdint>
#include <string>

// Small RIFF/WAVE files built chunk by chunk, sound or broken on purpose.
namespace wavefix {

inline std::string Le32(uint32_t v)
{
    return std::string{char(v & 0xFF), char(v >> 8 & 0xFF), char(v >> 16 & 0xFF), char(v >> 24 & 0xFF)};
}
inline std::string Le16(uint16_t v) { return std::string{char(v & 0xFF), char(v >> 8 & 0xFF)}; }

// A chunk with its header; an odd body gets its pad byte unless told not to.
inline std::string Chunk(const std::string& id, const std::string& body, bool pad = true)
{
    std::string c = id + Le32(static_cast<uint32_t>(body.size())) + body;
    if (pad && body.size() % 2) c.push_back('\0');
    return c;
}

inline std::string Fmt(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits, int blockAlign = -1)
{
    const uint16_t align = blockAlign >= 0 ? static_cast<uint16_t>(blockAlign) : static_cast<uint16_t>(channels * (bits / 8));
    return Chunk("fmt ", Le16(tag) + Le16(channels) + Le32(rate) + Le32(rate * align) + Le16(align) + Le16(bits));
}

// A quiet 16-bit tone of the frames given.
inline std::string Samples(int frames, int channels = 1)
{
    std::string d;
    for (int i = 0; i < frames * channels; ++i) d += Le16(static_cast<uint16_t>((i % 64) * 100));
    return Chunk("data", d);
}

// A sample-loop chunk claiming `claimed` loops and holding `held`, each from start to end.
inline std::string Smpl(uint32_t claimed, uint32_t held, uint32_t start, uint32_t end)
{
    std::string body(28, '\0');
    body += Le32(claimed) + Le32(0);
    for (uint32_t i = 0; i < held; ++i) body += Le32(i) + Le32(0) + Le32(start) + Le32(end) + Le32(0) + Le32(0);
    return Chunk("smpl", body);
}

inline std::string Riff(const std::string& chunks)
{
    return "RIFF" + Le32(static_cast<uint32_t>(4 + chunks.size())) + "WAVE" + chunks;
}

// A mono 16-bit file of a fifth of a second at 22050 Hz: plays.
inline std::string Good() { return Riff(Fmt(1, 1, 22050, 16) + Samples(4410)); }
// Its format names no channels: the mixer divides by zero on it.
inline std::string ZeroChannels() { return Riff(Fmt(1, 0, 22050, 16, 2) + Samples(4410)); }
// A sample-loop chunk that claims a hundred million loops and holds one: read far past its end.
inline std::string OverclaimedLoops() { return Riff(Fmt(1, 1, 22050, 16) + Samples(4410) + Smpl(100000000, 1, 0, 100)); }

}  // namespace wavefix
