#include "geometry/PartShapes.h"

#include <cmath>

std::vector<PartVertex> SnoutTable(const MeshSpec& spec, const std::vector<PartVertex>& base,
                                   const std::vector<PartVertex>& tips, float round, const TexAt& tex)
{
    const int R = spec.rows, K = spec.cols;
    // Normals face away from the centre of the body's ring the snout stands
    // on (its axis at the height of the ring's widest point): outward on its
    // sides, forward at its tip.
    float axisZ = 0.0f, baseX = 0.0f, widest = -1.0f;
    for (const PartVertex& b : base) {
        baseX += b.x / static_cast<float>(base.size());
        if (std::fabs(b.y) > widest) widest = std::fabs(b.y), axisZ = b.z;
    }
    std::vector<PartVertex> table = BuildPartTable(
        spec,
        [&](int r, int k, float p[3]) {
            const PartVertex& b = base[static_cast<size_t>(r)];
            const PartVertex& t = tips[static_cast<size_t>(r)];
            const float u = K > 1 ? static_cast<float>(k) / static_cast<float>(K - 1) : 0.0f;
            p[0] = b.x + (t.x - b.x) * u;
            p[1] = b.y + (t.y - b.y) * std::pow(u, round);
            p[2] = b.z + (t.z - b.z) * u;
        },
        [&](const PartVertex&, float in[3]) {
            in[0] = baseX;
            in[1] = 0.0f;
            in[2] = axisZ;
        });
    TextureBy(table, spec, tex);
    // Column 0 is the body's own points: they take the body's normals too, so
    // that the light does not break where the snout meets the body.
    for (int r = 0; r < R; ++r) {
        PartVertex& v = table[static_cast<size_t>(r) * K];
        const PartVertex& b = base[static_cast<size_t>(r)];
        v.nx = b.nx, v.ny = b.ny, v.nz = b.nz;
    }
    return table;
}
