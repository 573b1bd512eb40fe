#pragma once
// File encoders of the asset generator. Pixel input is 8-bit, row 0 at the top;
// BMP files are written bottom-up with a 40-byte info header, no compression and
// no alpha masks (a 32-bit file keeps its fourth byte in the reserved place).
#include <cstdint>
#include <string>
#include <vector>

namespace paint {

using Bytes = std::vector<uint8_t>;

// rgb: width * height * 3 bytes.
Bytes EncodeBmp24(int width, int height, const Bytes& rgb);
// rgba: width * height * 4 bytes; the fourth byte of each pixel is stored as is.
Bytes EncodeBmp32(int width, int height, const Bytes& rgba);
// indices: width * height bytes; palette: up to 256 entries of 0xRRGGBB.
Bytes EncodeBmp8(int width, int height, const Bytes& indices, const std::vector<uint32_t>& palette);
// Mono 16-bit PCM.
Bytes EncodeWav16(int sampleRate, const std::vector<int16_t>& samples);
// 8-bit RGB (channels 3) or RGBA (channels 4), deflate-compressed.
Bytes EncodePng(int width, int height, int channels, const Bytes& pixels);

bool WriteFile(const std::string& path, const Bytes& data);

} // namespace paint
