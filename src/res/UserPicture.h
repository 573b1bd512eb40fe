#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>
#include "res/Namespace.h"

struct UserPictureTestAccess;

namespace pelagora::res {

// A picture file of the user's (PNG, JPEG or BMP), made ready for a texture as
// the background pictures want it: both sides the smallest power of two not
// below the picture's, halved while above the largest texture size, the rows
// bottom first, and the colours kept within the range 16..235 that television
// sets show. The files come from anywhere on the user's disk, so nothing in
// them is trusted: the file must be a regular file of sane size, its format is
// told by its content, and its sides are checked from its header before the
// decoder allocates anything. Sides above kMaxSide are refused, so no texture
// grows past 8192 on a side (a header that lies costs no more than a true
// picture of its size), and a load needs the decoded picture and its texture
// at most. Loading is safe on any thread; `stop`, when given and set, makes it
// give up at its next check: each row, each step of the JPEG decoder (a band
// of blocks of one scan), each piece of the file the PNG decoder reads (a few
// kilobytes at most) and each row of a BMP. A progressive JPEG may repeat its scans without
// end, each costing a pass over the whole picture: more than kMaxJpegScans are
// refused, which bounds what any picture of at most kMaxSide on a side costs.
class CUserPicture {
public:
    static constexpr size_t kMaxFileBytes = size_t(256) << 20;
    static constexpr int kMaxSide = 8192;
    static constexpr int64_t kMaxPixels = int64_t(kMaxSide) * kMaxSide;
    // Encoders write 10 scans or so; 100 leave room for any hand-made script.
    static constexpr int kMaxJpegScans = 100;

    enum class Format { Unknown, Png, Jpeg, Bmp };

    int width = 0;
    int height = 0;
    int channels = 0;             // 3 (RGB) or 4 (RGBA)
    std::vector<uint8_t> texels;  // width x height x channels, bottom row first

    // False, and *why set, when the file cannot be made a texture.
    bool Load(const std::string& path, int maxTextureSize, std::string* why = nullptr,
              const std::atomic<bool>* stop = nullptr);
    bool Decode(const uint8_t* data, size_t size, int maxTextureSize, std::string* why = nullptr,
                const std::atomic<bool>* stop = nullptr);
    // What a load hands on row by row instead of keeping the texels: begin
    // with the texture's sides and channels (false stops the load), then each
    // row of texels, 0 the bottom, top row first.
    struct RowSink {
        std::function<bool(int width, int height, int channels)> begin;
        std::function<void(int row, const uint8_t* texels)> row;
    };
    // `giveWay`, when given, is asked at the JPEG decoder's steps while most of
    // its work is still ahead; true ends the load with *why "gave way".
    static bool LoadRows(const std::string& path, int maxTextureSize, const RowSink& sink, std::string* why = nullptr,
                         const std::atomic<bool>* stop = nullptr, const std::function<bool()>& giveWay = {});
    static bool DecodeRows(const uint8_t* data, size_t size, int maxTextureSize, const RowSink& sink,
                           std::string* why = nullptr, const std::atomic<bool>* stop = nullptr,
                           const std::function<bool()>& giveWay = {});
    // Whether the path names a regular file of a size a picture may have: what
    // can be told without reading it. False, and *why set, otherwise.
    static bool IsLoadableFile(const std::string& path, std::string* why = nullptr);

    // The format the content is in and the sides its header gives; Unknown
    // when the content is none of the three or its header is cut short.
    static Format Sniff(const uint8_t* data, size_t size, int& width, int& height);
    // The side a texture gets for a picture side: the next power of two, halved
    // while larger than maxTextureSize.
    static int TextureSide(int side, int maxTextureSize);
    // 16 + v × 219 / 255.
    static uint8_t TelevisionSafe(uint8_t v) { return static_cast<uint8_t>(16 + v * 219 / 255); }

private:
    friend struct ::UserPictureTestAccess;
    // A sink that keeps the rows in texels.
    RowSink Keeper();
    // DecodeRows, telling `reading` before each piece the PNG decoder reads,
    // and before each BMP row, how much of the file it has read so far.
    static bool DecodeRowsWatched(const uint8_t* data, size_t size, int maxTextureSize, const RowSink& sink,
                                  std::string* why, const std::atomic<bool>* stop,
                                  const std::function<bool()>& giveWay, const std::function<void(size_t)>& reading);
};

}  // namespace pelagora::res
