/*
 * Turns raw pixel and sample buffers into complete BMP, WAV and PNG files held in memory, and
 * writes a buffer to disk. The three BMP encoders share one header builder and the row-stride
 * rule. WAV and BMP fields are little-endian, while PNG chunk fields are big-endian. PNG pixel
 * data is deflated with zlib and each chunk gets its own CRC.
 */
#include "FileFormats.h"

#include <cstdio>
#include <zlib.h>

namespace paint {

namespace {

// Writes the low byte first and keeps only the low 16 bits of v.
void Put16(Bytes& b, uint32_t v)
{
    b.push_back(v & 0xFF);
    b.push_back((v >> 8) & 0xFF);
}

void Put32(Bytes& b, uint32_t v)
{
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

void PutBe32(Bytes& b, uint32_t v)
{
    b.push_back((v >> 24) & 0xFF);
    b.push_back((v >> 16) & 0xFF);
    b.push_back((v >> 8) & 0xFF);
    b.push_back(v & 0xFF);
}

// Rounds each row up to a whole number of 4-byte words. For example, 24 bits × width 5 is 120
// bits, and (120 + 31) / 32 × 4 gives 16 bytes: 15 bytes of pixels and 1 byte of padding.
uint32_t RowStride(int bits, int width) { return (static_cast<uint32_t>(bits) * width + 31) / 32 * 4; }

Bytes BmpHeaders(int width, int height, int bits, uint32_t paletteEntries)
{
    uint32_t paletteBytes = paletteEntries * 4;
    uint32_t imageBytes = RowStride(bits, width) * height;
    // The 14-byte file header and the 40-byte info header come first, then the palette, so offset
    // is where the pixel rows begin.
    uint32_t offset = 14 + 40 + paletteBytes;
    Bytes b;
    b.push_back('B');
    b.push_back('M');
    Put32(b, offset + imageBytes);
    Put32(b, 0);
    Put32(b, offset);
    Put32(b, 40);
    Put32(b, width);
    // A positive height marks the rows as stored bottom-up, which is why every encoder walks y
    // from height - 1 down to 0.
    Put32(b, height);
    Put16(b, 1);
    Put16(b, bits);
    Put32(b, 0); // no compression
    Put32(b, imageBytes);
    // 2835 pixels per metre, for both axes.
    Put32(b, 2835); // 72 dpi
    Put32(b, 2835);
    // Colours-used count; it is 0 for the 24- and 32-bit files, which have no palette.
    Put32(b, paletteEntries);
    Put32(b, 0);
    return b;
}

} // namespace

Bytes EncodeBmp24(int width, int height, const Bytes& rgb)
{
    Bytes b = BmpHeaders(width, height, 24, 0);
    uint32_t stride = RowStride(24, width);
    for (int y = height - 1; y >= 0; --y) {
        const uint8_t* row = &rgb[static_cast<size_t>(y) * width * 3];
        for (int x = 0; x < width; ++x) {
            // Each pixel is written blue, green, red, reversing the RGB input order.
            b.push_back(row[x * 3 + 2]);
            b.push_back(row[x * 3 + 1]);
            b.push_back(row[x * 3]);
        }
        for (uint32_t pad = width * 3; pad < stride; ++pad) b.push_back(0);
    }
    return b;
}

Bytes EncodeBmp32(int width, int height, const Bytes& rgba)
{
    Bytes b = BmpHeaders(width, height, 32, 0);
    // There is no padding loop because a 32-bit row of width × 4 bytes already equals
    // RowStride(32, width).
    for (int y = height - 1; y >= 0; --y) {
        const uint8_t* row = &rgba[static_cast<size_t>(y) * width * 4];
        for (int x = 0; x < width; ++x) {
            b.push_back(row[x * 4 + 2]);
            b.push_back(row[x * 4 + 1]);
            b.push_back(row[x * 4]);
            b.push_back(row[x * 4 + 3]);
        }
    }
    return b;
}

Bytes EncodeBmp8(int width, int height, const Bytes& indices, const std::vector<uint32_t>& palette)
{
    Bytes b = BmpHeaders(width, height, 8, static_cast<uint32_t>(palette.size()));
    for (uint32_t c : palette) {
        // 0xRRGGBB puts blue in the low byte, so each entry comes out as blue, green, red and then
        // a zero reserved byte.
        b.push_back(c & 0xFF);
        b.push_back((c >> 8) & 0xFF);
        b.push_back((c >> 16) & 0xFF);
        b.push_back(0);
    }
    uint32_t stride = RowStride(8, width);
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) b.push_back(indices[static_cast<size_t>(y) * width + x]);
        for (uint32_t pad = width; pad < stride; ++pad) b.push_back(0);
    }
    return b;
}

Bytes EncodeWav16(int sampleRate, const std::vector<int16_t>& samples)
{
    uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    Bytes b;
    for (char ch : {'R', 'I', 'F', 'F'}) b.push_back(ch);
    // The RIFF size counts everything after its first 8 bytes: "WAVE" (4), the fmt chunk (8 + 16)
    // and the data header (8) make 36, plus the samples.
    Put32(b, 36 + dataBytes);
    for (char ch : {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '}) b.push_back(ch);
    Put32(b, 16);
    Put16(b, 1); // PCM
    Put16(b, 1); // mono
    Put32(b, sampleRate);
    // This is the byte rate; one mono 16-bit frame is 2 bytes, which is also the block align
    // written next.
    Put32(b, sampleRate * 2);
    Put16(b, 2);
    Put16(b, 16);
    for (char ch : {'d', 'a', 't', 'a'}) b.push_back(ch);
    Put32(b, dataBytes);
    // The cast keeps the two's-complement bits, so negative samples are stored as standard
    // little-endian PCM.
    for (int16_t s : samples) Put16(b, static_cast<uint16_t>(s));
    return b;
}

namespace {

void PngChunk(Bytes& out, const char* type, const Bytes& data)
{
    // The length counts only the data. The CRC covers the type plus the data, which is why body is
    // built with the type in front.
    PutBe32(out, static_cast<uint32_t>(data.size()));
    Bytes body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    PutBe32(out, static_cast<uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
}

} // namespace

Bytes EncodePng(int width, int height, int channels, const Bytes& pixels)
{
    Bytes raw;
    raw.reserve(static_cast<size_t>(height) * (width * channels + 1));
    for (int y = 0; y < height; ++y) {
        // Each scanline is preceded by filter-type byte 0, so the pixels are stored unfiltered.
        raw.push_back(0); // no filter
        const uint8_t* row = &pixels[static_cast<size_t>(y) * width * channels];
        raw.insert(raw.end(), row, row + static_cast<size_t>(width) * channels);
    }
    // compressBound gives the worst-case size; compress2 shrinks packedSize to the real length,
    // which the resize then keeps.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    Bytes packed(packedSize);
    compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 9);
    packed.resize(packedSize);

    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes ihdr;
    PutBe32(ihdr, width);
    PutBe32(ihdr, height);
    ihdr.push_back(8);
    // Colour type 6 means RGBA. Any channels value other than 4 is labelled RGB (2).
    ihdr.push_back(channels == 4 ? 6 : 2);
    ihdr.push_back(0);
    ihdr.push_back(0);
    ihdr.push_back(0);
    PngChunk(out, "IHDR", ihdr);
    PngChunk(out, "IDAT", packed);
    PngChunk(out, "IEND", {});
    return out;
}

bool WriteFile(const std::string& path, const Bytes& data)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
    // fclose is checked as well, since a failed flush at close also makes the write fail.
    return std::fclose(f) == 0 && ok;
}

} // namespace paint
