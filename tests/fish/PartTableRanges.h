#pragma once
#include <algorithm>

#include "geometry/PartMesh.h"

using namespace pelagora::geometry;

// The lowest and highest x, y, z, s and t over a mesh's stored table.
struct PartTableRanges {
    float lo[5] = {1e9f, 1e9f, 1e9f, 1e9f, 1e9f};
    float hi[5] = {-1e9f, -1e9f, -1e9f, -1e9f, -1e9f};

    explicit PartTableRanges(const PartMesh& mesh)
    {
        for (int i = 0; i < mesh.rows * mesh.cols; ++i) {
            const PartVertex& v = mesh.table[i];
            const float f[5] = {v.x, v.y, v.z, v.s, v.t};
            for (int k = 0; k < 5; ++k) {
                lo[k] = std::min(lo[k], f[k]);
                hi[k] = std::max(hi[k], f[k]);
            }
        }
    }
};
