// The BMP reader on any bytes: no read outside the buffer (the sanitizers
// see to that), and the file and memory readers agree on every input.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "assets/BitmapFile.h"

using namespace pelagora::assets;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = [] {
        char tmpl[] = "/tmp/pelagora-fuzz-bmp-XXXXXX";
        const char* dir = mkdtemp(tmpl);
        if (!dir) std::abort();
        return std::string(dir) + "/probe.bmp";
    }();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    BitmapFile fromMemory, fromFile;
    const bool memoryOk = ParseBitmapFile(data, size, fromMemory);
    const bool fileOk = LoadBitmapFile(path, fromFile);
    if (memoryOk != fileOk) std::abort();
    if (memoryOk) {
        if (fromMemory.header != fromFile.header || fromMemory.paletteEntries != fromFile.paletteEntries ||
            fromMemory.info.width != fromFile.info.width || fromMemory.info.height != fromFile.info.height)
            std::abort();
        // Touch every pixel row the record says is there.
        const int stride = DibRowStride(fromMemory.info.bitCount, fromMemory.info.width);
        const int rows = fromMemory.info.height < 0 ? -fromMemory.info.height : fromMemory.info.height;
        unsigned sum = 0;
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < stride; ++x) sum += fromMemory.bits[static_cast<size_t>(y) * stride + x];
        if (sum == 0xFFFFFFFFu) std::abort();
    }
    // The picture loaders take their own path through the bytes: only the
    // sanitizers judge them.
    BmpInfoHeader info;
    (void)LoadBmpRgb(path, info);
    (void)LoadBmpRgba(path, info);
    return 0;
}
