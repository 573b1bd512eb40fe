#pragma once
#include <cstdlib>

#include "res/UserPicture.h"

// Whatever the picture reader accepts must come out as power-of-two texels,
// at most the texture size asked for, of the size it says.
inline void CheckPictureOutput(const pelagora::res::CUserPicture& picture, int maxTextureSize)
{
    const auto pow2 = [](int v) { return v > 0 && (v & (v - 1)) == 0; };
    if (!pow2(picture.width) || !pow2(picture.height) || picture.width > maxTextureSize ||
        picture.height > maxTextureSize)
        std::abort();
    if (picture.channels != 3 && picture.channels != 4) std::abort();
    if (picture.texels.size() != size_t(picture.width) * picture.height * picture.channels) std::abort();
}
