/*
 * Writes each grid vertex's texture coordinates from two caller functions. Vertex (r, k), at
 * row-major index r*cols + k, gets s and t by scaling the clamped u and v onto the spec's texture
 * region. Positions and normals are left as they are.
 */
#include "fish/PartTexture.h"

#include <algorithm>
#include "fish/Namespace.h"

namespace pelagora::fish {

void MapTexture(std::vector<PartVertex>& table, const MeshSpec& spec, const std::function<float(int r, int k)>& u,
                const std::function<float(int r, int k)>& v)
{
    for (int r = 0; r < spec.rows; ++r)
        for (int k = 0; k < spec.cols; ++k) {
            PartVertex& p = table[static_cast<size_t>(r) * spec.cols + k];
            p.s = spec.sMin + (spec.sMax - spec.sMin) * std::clamp(u(r, k), 0.0f, 1.0f);
            p.t = spec.tMin + (spec.tMax - spec.tMin) * std::clamp(v(r, k), 0.0f, 1.0f);
        }
}

}  // namespace pelagora::fish
