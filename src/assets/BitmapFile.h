#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>
#include "assets/Namespace.h"

namespace pelagora::assets {

// The 40-byte bitmap info header of a BMP file (fields in file order).
struct BmpInfoHeader {
    uint32_t size = 0;
    int32_t width = 0;
    int32_t height = 0;
    uint16_t planes = 0;
    uint16_t bitCount = 0;
    uint32_t compression = 0;
    uint32_t sizeImage = 0;
    int32_t xPelsPerMeter = 0;
    int32_t yPelsPerMeter = 0;
    uint32_t clrUsed = 0;
    uint32_t clrImportant = 0;
};

// A BMP file read whole: header holds every byte after the 14-byte file header.
struct BitmapFile {
    std::vector<uint8_t> header;
    const uint8_t* palette = nullptr; // 8-bit pictures only: entries of blue, green, red, reserved
    int paletteEntries = 0;
    const uint8_t* bits = nullptr;    // the rows, bottom row first, each DibRowStride bytes long
    BmpInfoHeader info;
};

// Length in bytes of a picture row padded to four bytes.
int DibRowStride(int bitsPerPixel, int width);

// Reads a BMP file. False (and an empty record) unless the file is a BMP of 8, 24
// or 32 bits without compression, of a sane size, whose pixel rows lie within it.
bool LoadBitmapFile(const std::string& path, BitmapFile& file);
// The same for a BMP file's bytes held in memory (they are copied).
bool ParseBitmapFile(const uint8_t* data, size_t size, BitmapFile& file);

// The picture as packed red-green-blue bytes, bottom row first; empty when the file
// cannot be read as a BMP. info receives the file's info header.
std::vector<uint8_t> LoadBmpRgb(const std::string& path, BmpInfoHeader& info);
// The same with an alpha byte per pixel: 0 for pure black, the transparent colour, else 255.
std::vector<uint8_t> LoadBmpRgba(const std::string& path, BmpInfoHeader& info);

}  // namespace pelagora::assets
