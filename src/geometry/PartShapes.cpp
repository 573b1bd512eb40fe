#include "geometry/PartShapes.h"

#include <algorithm>
#include <cmath>

#include "geometry/PartTableTools.h"

void FitToBox(std::vector<PartVertex>& table, const MeshSpec& box)
{
    float lo[3] = {1e30f, 1e30f, 1e30f}, hi[3] = {-1e30f, -1e30f, -1e30f};
    for (const PartVertex& v : table) {
        const float p[3] = {v.x, v.y, v.z};
        for (int i = 0; i < 3; ++i) {
            lo[i] = std::min(lo[i], p[i]);
            hi[i] = std::max(hi[i], p[i]);
        }
    }
    const float want[3][2] = {{box.xMin, box.xMax}, {box.yMin, box.yMax}, {box.zMin, box.zMax}};
    for (PartVertex& v : table) {
        float* p[3] = {&v.x, &v.y, &v.z};
        for (int i = 0; i < 3; ++i) {
            if (hi[i] - lo[i] < 1e-9f) *p[i] = (want[i][0] + want[i][1]) * 0.5f;
            else
                *p[i] = static_cast<float>(want[i][0] + (static_cast<double>(*p[i]) - lo[i]) / (hi[i] - lo[i]) *
                                                            (want[i][1] - want[i][0]));
        }
    }
}

std::vector<PartVertex> ShapeTable(const MeshSpec& spec, const PointAt& at,
                                   const std::function<void(const PartVertex&, float[3])>& inside, bool fit,
                                   const TexAt& tex)
{
    std::vector<PartVertex> table = BuildPartTable(spec, at, inside);
    if (fit) {  // normals and texture again for the stretched points
        FitToBox(table, spec);
        GridNormals(table, spec.rows, spec.cols, inside);
        ProjectFromSide(table, ProjectionOf(spec), spec);
    }
    if (tex)
        for (int r = 0; r < spec.rows; ++r)
            for (int k = 0; k < spec.cols; ++k) {
                PartVertex& v = table[static_cast<size_t>(r) * spec.cols + k];
                float st[2];
                tex(v, r, k, st);
                v.s = std::clamp(st[0], spec.sMin, spec.sMax);
                v.t = std::clamp(st[1], spec.tMin, spec.tMax);
            }
    return table;
}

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
    std::vector<PartVertex> table = ShapeTable(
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
        },
        false, tex);
    // Column 0 is the body's own points: they take the body's normals too, so
    // that the light does not break where the snout meets the body.
    for (int r = 0; r < R; ++r) {
        PartVertex& v = table[static_cast<size_t>(r) * K];
        const PartVertex& b = base[static_cast<size_t>(r)];
        v.nx = b.nx, v.ny = b.ny, v.nz = b.nz;
    }
    return table;
}

void ApplySideMap(std::vector<PartVertex>& table, const SideMap& map, const MeshSpec& region)
{
    for (PartVertex& v : table) {
        v.s = std::clamp(map.s0 + (v.x - map.x0) * map.ks, region.sMin, region.sMax);
        v.t = std::clamp(map.t0 + (v.z - map.z0) * map.kt, region.tMin, region.tMax);
    }
}
