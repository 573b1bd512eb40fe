#pragma once
#include "res/UserPicture.h"

using namespace pelagora::res;

// A decode that tells the test, before each piece the PNG or BMP decoder
// reads, how much of the file it has read so far.
struct UserPictureTestAccess {
    static bool DecodeRows(const uint8_t* data, size_t size, int maxTextureSize, const CUserPicture::RowSink& sink,
                           std::string* why, const std::atomic<bool>* stop,
                           const std::function<void(size_t)>& reading)
    {
        return CUserPicture::DecodeRowsWatched(data, size, maxTextureSize, sink, why, stop, {}, reading);
    }
};
