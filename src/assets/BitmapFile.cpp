/*
 * Reads uncompressed BMP files of 8, 24 or 32 bits. CheckBmp decodes the little-endian info header
 * after the 14-byte file header, refuses formats and sizes it does not handle, and records where
 * the palette and the rows lie; RowsFit then checks the rows against the file's length.
 * ParseBitmapFile keeps a copy of the bytes after the file header and takes the rows right after
 * the palette, while LoadBmpRgb takes them from the file header's data offset and expands every
 * pixel into red, green and blue.
 */
#include "assets/BitmapFile.h"

#include <cstdio>

#include "platform/FolderFile.h"
#include "assets/Namespace.h"

namespace pelagora::assets {

namespace {

constexpr int kMaxSide = 16384;
constexpr size_t kFileHeaderSize = 14;
constexpr size_t kInfoHeaderSize = 40;

uint16_t Get16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
// The top byte is widened before its shift, so a byte of 128 or more moved by 24 bits cannot
// overflow a signed int.
uint32_t Get32(const uint8_t* p) { return static_cast<uint32_t>(p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24); }

// A picture of the largest side in 32 bits, with its headers.
constexpr size_t kMaxFileSize = static_cast<size_t>(kMaxSide) * kMaxSide * 4 + 4096;

// Any read result other than Ok, a file over kMaxFileSize included, gives false.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& data)
{
    std::string bytes;
    if (ReadFolderFile(path, bytes, kMaxFileSize) != FolderFileRead::Ok) return false;
    data.assign(bytes.begin(), bytes.end());
    return true;
}

// Where the parts of a checked BMP lie in the file's bytes.
struct BmpLayout {
    BmpInfoHeader info;
    size_t paletteOffset = 0; // 8-bit only
    size_t paletteEntries = 0;
    size_t bitsOffset = 0;    // right after the info header and the palette
    size_t dataOffset = 0;    // the file header's pixel-data offset
    size_t stride = 0;
};

bool CheckBmp(const uint8_t* d, size_t size, BmpLayout& out)
{
    if (size < kFileHeaderSize + kInfoHeaderSize || d[0] != 'B' || d[1] != 'M') return false;
    const uint8_t* h = d + kFileHeaderSize;
    BmpInfoHeader& i = out.info;
    i.size = Get32(h);
    i.width = static_cast<int32_t>(Get32(h + 4));
    i.height = static_cast<int32_t>(Get32(h + 8));
    i.planes = Get16(h + 12);
    i.bitCount = Get16(h + 14);
    i.compression = Get32(h + 16);
    i.sizeImage = Get32(h + 20);
    i.xPelsPerMeter = static_cast<int32_t>(Get32(h + 24));
    i.yPelsPerMeter = static_cast<int32_t>(Get32(h + 28));
    i.clrUsed = Get32(h + 32);
    i.clrImportant = Get32(h + 36);
    // The subtraction cannot wrap, since size is at least 54 here; an info header longer than 40
    // bytes is accepted, and only its first 40 are decoded.
    if (i.size < kInfoHeaderSize || i.size > size - kFileHeaderSize) return false;
    // Height must be positive, so a top-down file, which stores a negative height, is refused.
    if (i.width <= 0 || i.height <= 0 || i.width > kMaxSide || i.height > kMaxSide) return false;
    if (i.bitCount != 8 && i.bitCount != 24 && i.bitCount != 32) return false;
    if (i.compression != 0) return false;
    out.stride = static_cast<size_t>(DibRowStride(i.bitCount, i.width));
    size_t pos = kFileHeaderSize + i.size;
    if (i.bitCount == 8) {
        if (i.clrUsed > 256) return false;
        // A clrUsed of 0 means a full palette: with a 40-byte info header its 256 entries of 4
        // bytes take bytes 54 to 1077, and the rows start at 1078.
        out.paletteEntries = i.clrUsed ? i.clrUsed : 256;
        out.paletteOffset = pos;
        pos += out.paletteEntries * 4;
        if (pos > size) return false;
    }
    out.bitsOffset = pos;
    // Taken as it stands; only LoadBmpRgb uses and checks it.
    out.dataOffset = Get32(d + 10);
    return true;
}

bool RowsFit(size_t offset, const BmpLayout& l, size_t fileSize)
{
    size_t need = l.stride * static_cast<size_t>(l.info.height);
    return offset <= fileSize && need <= fileSize - offset;
}

} // namespace

// Rounds the bit count up to a multiple of 32: a 24-bit row of width 3 is 72 bits, giving 12
// bytes, 9 of them pixels and 3 padding.
int DibRowStride(int bitsPerPixel, int width) { return (bitsPerPixel * width + 31) / 32 * 4; }

bool LoadBitmapFile(const std::string& path, BitmapFile& file)
{
    file = BitmapFile{};
    std::vector<uint8_t> data;
    if (!ReadWholeFile(path, data)) return false;
    return ParseBitmapFile(data.data(), data.size(), file);
}

bool ParseBitmapFile(const uint8_t* bytes, size_t size, BitmapFile& file)
{
    file = BitmapFile{};
    BmpLayout l;
    if (!bytes || !CheckBmp(bytes, size, l) || !RowsFit(l.bitsOffset, l, size)) return false;
    file.info = l.info;
    file.header.assign(bytes + kFileHeaderSize, bytes + size);
    if (l.info.bitCount == 8) {
        // palette and bits point into header, so they stay valid only while that vector is neither
        // changed nor destroyed; a copy of the record still points into the source's buffer.
        file.palette = file.header.data() + (l.paletteOffset - kFileHeaderSize);
        file.paletteEntries = static_cast<int>(l.paletteEntries);
    }
    file.bits = file.header.data() + (l.bitsOffset - kFileHeaderSize);
    return true;
}

std::vector<uint8_t> LoadBmpRgb(const std::string& path, BmpInfoHeader& info)
{
    std::vector<uint8_t> data;
    if (!ReadWholeFile(path, data)) return {};
    BmpLayout l;
    // The rows start where the file header says; the palette stays where it was.
    if (!CheckBmp(data.data(), data.size(), l) || l.dataOffset < l.bitsOffset ||
        !RowsFit(l.dataOffset, l, data.size()))
        return {};
    info = l.info;
    size_t w = static_cast<size_t>(l.info.width), h = static_cast<size_t>(l.info.height);
    std::vector<uint8_t> rgb(w * h * 3);
    uint8_t* out = rgb.data();
    for (size_t y = 0; y < h; ++y) {
        const uint8_t* row = data.data() + l.dataOffset + y * l.stride;
        for (size_t x = 0; x < w; ++x, out += 3) {
            const uint8_t* bgr;
            if (l.info.bitCount == 8) {
                // An index beyond the palette's entries takes entry 0.
                size_t index = row[x] < l.paletteEntries ? row[x] : 0;
                bgr = data.data() + l.paletteOffset + index * 4;
            } else {
                bgr = row + x * (l.info.bitCount / 8);
            }
            // The file stores blue, green, red; a 32-bit pixel's fourth byte is dropped.
            out[0] = bgr[2];
            out[1] = bgr[1];
            out[2] = bgr[0];
        }
    }
    return rgb;
}

std::vector<uint8_t> LoadBmpRgba(const std::string& path, BmpInfoHeader& info)
{
    std::vector<uint8_t> rgb = LoadBmpRgb(path, info);
    if (rgb.empty()) return {};
    std::vector<uint8_t> rgba(rgb.size() / 3 * 4);
    for (size_t i = 0, j = 0; i < rgb.size(); i += 3, j += 4) {
        rgba[j] = rgb[i];
        rgba[j + 1] = rgb[i + 1];
        rgba[j + 2] = rgb[i + 2];
        rgba[j + 3] = (rgb[i] | rgb[i + 1] | rgb[i + 2]) ? 255 : 0;
    }
    return rgba;
}

}  // namespace pelagora::assets
