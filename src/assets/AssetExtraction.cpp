/*
 * Turns a stored resource into a usable picture or sound file in a folder. ExtractAssetResource
 * looks the resource up and writes its bytes as the stored copy, then ConvertAssetFile reads that
 * copy back, adds the key to each byte and writes the result under the converted name. A failed
 * conversion removes the stored copy. Paths are built by plain concatenation, so the folder must
 * already end with its separator.
 */
#include "assets/AssetExtraction.h"

#include <cstdio>

#include "assets/AssetKey.h"
#include "assets/ResourceBlob.h"
#include "platform/FolderFile.h"
#include "assets/Namespace.h"

namespace pelagora::assets {

std::string StoredAssetPath(const std::string& folder, const std::string& baseName)
{
    return folder + baseName + ".ad";
}

std::string ConvertedAssetPath(const std::string& folder, const std::string& baseName)
{
    // Only the exact name "Music" becomes a sound; "music" or "Music2" gets ".bmp".
    return folder + baseName + (baseName == "Music" ? ".wav" : ".bmp");
}

namespace {

// Larger than any picture or sound of ours; a bigger file there is not ours.
constexpr size_t kMaxAssetFile = 256u << 20;

} // namespace

int ExtractAssetResource(int resourceId, std::string folder, std::string baseName)
{
    const CResourceBlob* blob = FindResource("RCAD", resourceId);
    if (!blob) return 0;
    std::string path = StoredAssetPath(folder, baseName);
    if (!WriteFolderFile(path, blob->data, blob->size)) return 0;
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
    std::string data;
    if (ReadFolderFile(inPath, data, kMaxAssetFile) != FolderFileRead::Ok) {
        std::fputs("cannot open infile\n", stderr);
        return false;
    }
    // Byte index k (from 0) thus uses entry (k + 1) mod 50, so index 49 wraps to entry 0; the sum
    // wraps modulo 256, e.g. 250 plus 10 gives 4.
    size_t n = 1; // the first byte uses key entry 1
    for (char& c : data) {
        c = static_cast<char>(static_cast<unsigned char>(c) + static_cast<unsigned char>(kAssetKey[n % kAssetKeyLength]));
        ++n;
    }
    if (!WriteFolderFile(outPath, data.data(), data.size())) {
        std::fputs(" cannot open outfile\n", stderr);
        return false;
    }
    return true;
}

void DeleteTempFile(const std::string& path) { RemoveFolderFile(path); }

}  // namespace pelagora::assets
