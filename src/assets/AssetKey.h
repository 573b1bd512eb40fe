#pragma once
#include "assets/Namespace.h"

namespace pelagora::assets {

// The key of the stored pictures and sound. The asset generator subtracts it when
// it stores a file and the program adds it back: byte n of a file (counting from 1)
// uses entry n mod 50.
inline constexpr int kAssetKeyLength = 50;
inline constexpr signed char kAssetKey[kAssetKeyLength] = {
    -4,  -1,  125,  -44, -34, -10, -70, 115, 126, 24,  -20, 38,   87,  75,  -104, -117, -27,
    -11, -64, 19,   93,  -101, 80, 47,  -118, 78, -38, -35, -94,  -34, 119, 21,   15,   62,
    -5,  -46, -2,   -18, -14, -42, 120, 26,  22,  91,  94,  -94,  -105, 57, 6,    91,
};

}  // namespace pelagora::assets
