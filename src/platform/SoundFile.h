#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include "platform/Namespace.h"

namespace pelagora::platform {

// Sound files checked before the sound library parses them. The library's
// WAVE reader trusts the file: a format chunk of 0 channels divides by zero,
// a sample-loop or info chunk that claims more than it holds is read past
// its end. So a RIFF file must pass our own check of its structure first.

// Reads n bytes at the offset; false when they are not all there.
using SoundFileReadAt = std::function<bool(uint64_t offset, void* into, size_t n)>;

// Whether a RIFF/WAVE file of the size is sound in structure, its chunks
// walked as the library's music reader walks them (no pad byte after an odd
// chunk, so files padded after one are not played): every chunk the reader
// parses within the file, one format chunk, ahead of the samples, of a format the
// library plays with sane channels, rate and sample size, one sample chunk
// holding whole frames, sample-loop and info chunks within their bounds and
// loops within the samples. Why not, when it is not; and when it is, the
// samples the reader will play.
struct WaveSamples {
    uint32_t rate = 0;
    uint64_t frames = 0;
};
bool CheckWaveStructure(const SoundFileReadAt& readAt, uint64_t size, std::string* why = nullptr,
                        WaveSamples* samples = nullptr);
bool CheckWaveStructure(const uint8_t* data, size_t size, std::string* why = nullptr, WaveSamples* samples = nullptr);

// Opens a sound file of the user's for the library: without blocking (a FIFO
// cannot stall the program), a regular file only, and a RIFF file only when
// its structure passes the check; AIFF, which the same library reader parses,
// is not taken, nor a file whose ID3 tag at its start has a text frame longer
// than the library's tag reader holds. Returns the descriptor, positioned at the start and in
// blocking mode, or -1 and why.
int OpenSoundFile(const std::string& path, std::string* why = nullptr);

}  // namespace pelagora::platform
