#include "assets/AssetExtraction.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "assets/AssetKey.h"
#include "assets/ResourceBlob.h"

std::string StoredAssetPath(const std::string& folder, const std::string& baseName)
{
    return folder + baseName + ".ad";
}

std::string ConvertedAssetPath(const std::string& folder, const std::string& baseName)
{
    return folder + baseName + (baseName == "Music" ? ".wav" : ".bmp");
}

namespace {

bool WriteAll(int fd, const unsigned char* data, size_t size)
{
    while (size > 0) {
        ssize_t n = write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

} // namespace

int ExtractAssetResource(int resourceId, std::string folder, std::string baseName)
{
    const CResourceBlob* blob = FindResource("RCAD", resourceId);
    if (!blob) return 0;
    std::string path = StoredAssetPath(folder, baseName);
    // Truncated on open: an older, longer file must not leave its tail behind.
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return 0;
    }
    bool ok = WriteAll(fd, blob->data, blob->size);
    ok = close(fd) == 0 && ok;
    if (!ok) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        DeleteTempFile(path);
        return 0;
    }
    if (!ConvertAssetFile(folder, baseName)) {
        DeleteTempFile(path);
        return 0;
    }
    return 1;
}

bool ConvertAssetFile(const std::string& folder, const std::string& baseName)
{
    std::string inPath = StoredAssetPath(folder, baseName);
    std::string outPath = ConvertedAssetPath(folder, baseName);
    FILE* in = std::fopen(inPath.c_str(), "rb");
    if (!in) {
        std::fputs("cannot open infile\n", stderr);
        return false;
    }
    FILE* out = std::fopen(outPath.c_str(), "wb");
    if (!out) {
        std::fputs(" cannot open outfile\n", stderr);
        std::fclose(in);
        return false;
    }
    unsigned char buffer[8192];
    size_t n = 1; // the first byte uses key entry 1
    bool ok = true;
    for (;;) {
        size_t got = std::fread(buffer, 1, sizeof buffer, in);
        for (size_t i = 0; i < got; ++i, ++n)
            buffer[i] = static_cast<unsigned char>(buffer[i] + static_cast<unsigned char>(kAssetKey[n % kAssetKeyLength]));
        if (got > 0 && std::fwrite(buffer, 1, got, out) != got) ok = false;
        if (got < sizeof buffer || !ok) break;
    }
    if (std::ferror(in)) ok = false;
    std::fclose(in);
    if (std::fclose(out) != 0) ok = false;
    if (!ok) {
        std::fprintf(stderr, "cannot write %s\n", outPath.c_str());
        DeleteTempFile(outPath);
    }
    return ok;
}

void DeleteTempFile(const std::string& path) { unlink(path.c_str()); }
