#pragma once
// Short tunes to try the music player with: synthesized, and written as WAV
// or Ogg Vorbis files.
#include <cstdint>
#include <string>
#include <vector>

#include "FileFormats.h"

namespace assetgen {

// A few seconds' melody, different for each index; mono 16-bit.
std::vector<int16_t> SynthesizeTune(int sampleRate, int index, float seconds);
// Mono Ogg Vorbis at a middling quality; empty when the encoder refuses.
paint::Bytes EncodeOggVorbis(int sampleRate, const std::vector<int16_t>& samples);
// Writes folder/name for each of count tunes, alternating WAV and Ogg:
// "Tune1.wav", "Tune2.ogg", "Tune3.wav", ... Returns the paths, or none on failure.
std::vector<std::string> WriteTestTunes(const std::string& folder, int count, float seconds);

}  // namespace assetgen
