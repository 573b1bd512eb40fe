/*
 * Fits a part's vertex table to its mesh spec. Stretch remaps one member of every vertex linearly
 * from the table's own min..max onto a target range, and FitPositions and FitTexture apply it to
 * each axis. MapTexture instead writes s and t from caller functions clamped to 0..1. FittedTable
 * fills a rows×cols table in row-major order from the position callback, stretches the positions,
 * and only then hands the table to GridNormals.
 */
#include "fish/PartFit.h"

#include <algorithm>

#include "fish/PartTableTools.h"

namespace {

void Stretch(std::vector<PartVertex>& table, float PartVertex::*c, float lo, float hi)
{
    if (table.empty()) return;
    float mn = table[0].*c, mx = mn;
    for (const PartVertex& v : table) {
        mn = std::min(mn, v.*c);
        mx = std::max(mx, v.*c);
    }
    for (PartVertex& v : table) {
        // A spread under 1e-9 counts as a flat axis, and every vertex takes the midpoint instead
        // of dividing by almost zero. Otherwise the value is computed in double and narrowed to
        // float.
        if (mx - mn < 1e-9f) v.*c = (lo + hi) * 0.5f;
        else v.*c = lo + static_cast<float>((static_cast<double>(v.*c) - mn) / (mx - mn) * (hi - lo));
    }
}

} // namespace

void FitPositions(std::vector<PartVertex>& table, const MeshSpec& spec)
{
    Stretch(table, &PartVertex::x, spec.xMin, spec.xMax);
    Stretch(table, &PartVertex::y, spec.yMin, spec.yMax);
    Stretch(table, &PartVertex::z, spec.zMin, spec.zMax);
}

void FitTexture(std::vector<PartVertex>& table, const MeshSpec& spec)
{
    Stretch(table, &PartVertex::s, spec.sMin, spec.sMax);
    Stretch(table, &PartVertex::t, spec.tMin, spec.tMax);
}

void MapTexture(std::vector<PartVertex>& table, const MeshSpec& spec, const std::function<float(int r, int k)>& u,
                const std::function<float(int r, int k)>& v)
{
    for (int r = 0; r < spec.rows; ++r)
        for (int k = 0; k < spec.cols; ++k) {
            // Vertex (r, k) sits at index r*cols + k, so the table must hold at least rows*cols
            // entries.
            PartVertex& p = table[static_cast<size_t>(r) * spec.cols + k];
            // Clamping means u = 1.3 gives sMax and u = -0.2 gives sMin.
            p.s = spec.sMin + (spec.sMax - spec.sMin) * std::clamp(u(r, k), 0.0f, 1.0f);
            p.t = spec.tMin + (spec.tMax - spec.tMin) * std::clamp(v(r, k), 0.0f, 1.0f);
        }
}

std::vector<PartVertex> FittedTable(const MeshSpec& spec, const std::function<void(int r, int k, float p[3])>& at,
                                    const std::function<void(const PartVertex& p, float inside[3])>& inside)
{
    // Value-initialised vertices keep whatever this loop and GridNormals do not write; s and t are
    // not touched here.
    std::vector<PartVertex> table(static_cast<size_t>(spec.rows) * spec.cols, PartVertex{});
    for (int r = 0; r < spec.rows; ++r)
        for (int k = 0; k < spec.cols; ++k) {
            float p[3];
            at(r, k, p);
            PartVertex& v = table[static_cast<size_t>(r) * spec.cols + k];
            v.x = p[0], v.y = p[1], v.z = p[2];
        }
    // Stretching comes before GridNormals, so any normals it derives from positions see the fitted
    // box rather than the raw shape.
    FitPositions(table, spec);
    GridNormals(table, spec.rows, spec.cols, inside);
    return table;
}
