#pragma once
#include "fish/Namespace.h"

namespace pelagora::fish {

// The value arrays of one Draw: locals, cleared at the start of every frame,
// filled by the wave operations and read by the part meshes.
struct FishFrame {
    static constexpr int kMaxValues = 48;
    static constexpr int kMaxWaves = 12;
    float seg[kMaxValues] = {};
    float tail[kMaxValues] = {};
    float wave[kMaxWaves][kMaxValues] = {};
};

}  // namespace pelagora::fish
