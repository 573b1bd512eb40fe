#include "geometry/PartTableTools.h"

#include <algorithm>
#include <cmath>

SideProjection ProjectionOf(const MeshSpec& spec)
{
    return {spec.xMin, spec.xMax, spec.sMin, spec.sMax, spec.zMin, spec.zMax, spec.tMin, spec.tMax};
}

static float MapRange(float v, float a0, float a1, float b0, float b1)
{
    if (a1 - a0 == 0.0f) return (b0 + b1) * 0.5f;
    return b0 + (v - a0) / (a1 - a0) * (b1 - b0);
}

void ProjectFromSide(std::vector<PartVertex>& table, const SideProjection& map, const MeshSpec& region)
{
    for (PartVertex& v : table) {
        v.s = std::clamp(MapRange(v.x, map.xMin, map.xMax, map.sMin, map.sMax), region.sMin, region.sMax);
        v.t = std::clamp(MapRange(v.z, map.zMin, map.zMax, map.tMin, map.tMax), region.tMin, region.tMax);
    }
}

void GridNormals(std::vector<PartVertex>& table, int rows, int cols, const InsidePoint& inside)
{
    auto at = [&](int r, int k) -> const PartVertex& {
        return table[static_cast<size_t>(std::clamp(r, 0, rows - 1)) * cols + std::clamp(k, 0, cols - 1)];
    };
    std::vector<PartVertex> out = table;
    for (int r = 0; r < rows; ++r)
        for (int k = 0; k < cols; ++k) {
            const PartVertex& p = at(r, k);
            const double du[3] = {at(r, k + 1).x - at(r, k - 1).x, at(r, k + 1).y - at(r, k - 1).y,
                                  at(r, k + 1).z - at(r, k - 1).z};
            const double dv[3] = {at(r + 1, k).x - at(r - 1, k).x, at(r + 1, k).y - at(r - 1, k).y,
                                  at(r + 1, k).z - at(r - 1, k).z};
            double n[3] = {du[1] * dv[2] - du[2] * dv[1], du[2] * dv[0] - du[0] * dv[2], du[0] * dv[1] - du[1] * dv[0]};
            float in[3];
            inside(p, in);
            const double away[3] = {p.x - in[0], p.y - in[1], p.z - in[2]};
            double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
            if (len < 1e-12) {
                for (int i = 0; i < 3; ++i) n[i] = away[i];
                len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
            }
            if (len < 1e-12) {
                n[0] = 0.0, n[1] = -1.0, n[2] = 0.0;
                len = 1.0;
            }
            if (n[0] * away[0] + n[1] * away[1] + n[2] * away[2] < 0.0) len = -len;
            PartVertex& o = out[static_cast<size_t>(r) * cols + k];
            o.nx = static_cast<float>(n[0] / len);
            o.ny = static_cast<float>(n[1] / len);
            o.nz = static_cast<float>(n[2] / len);
        }
    table = out;
}

std::vector<PartVertex> BuildPartTable(const MeshSpec& region, const std::function<void(int r, int k, float p[3])>& at,
                                       const InsidePoint& inside)
{
    std::vector<PartVertex> table(static_cast<size_t>(region.rows) * region.cols);
    for (int r = 0; r < region.rows; ++r)
        for (int k = 0; k < region.cols; ++k) {
            float p[3];
            at(r, k, p);
            PartVertex& v = table[static_cast<size_t>(r) * region.cols + k];
            v.x = p[0], v.y = p[1], v.z = p[2];
        }
    GridNormals(table, region.rows, region.cols, inside);
    ProjectFromSide(table, ProjectionOf(region), region);
    return table;
}

std::vector<PartVertex> BuildFittedPartTable(const MeshSpec& region,
                                             const std::function<void(int r, int k, float p[3])>& at,
                                             const InsidePoint& inside, const std::vector<RowBox>& boxes)
{
    std::vector<PartVertex> table = BuildPartTable(region, at, inside);
    std::vector<RowBox> fits = boxes;
    if (fits.empty())
        fits.push_back({0, region.rows, {region.xMin, region.yMin, region.zMin}, {region.xMax, region.yMax, region.zMax}});
    for (const RowBox& b : fits)
        for (int axis = 0; axis < 3; ++axis) {
            auto coord = [axis](PartVertex& v) -> float& { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); };
            const auto first = table.begin() + static_cast<long>(b.row0) * region.cols;
            const auto last = table.begin() + static_cast<long>(b.row1) * region.cols;
            float mn = 1e30f, mx = -1e30f;
            for (auto it = first; it != last; ++it) {
                mn = std::min(mn, coord(*it));
                mx = std::max(mx, coord(*it));
            }
            for (auto it = first; it != last; ++it)
                coord(*it) = MapRange(coord(*it), mn, mx, b.lo[axis], b.hi[axis]);
        }
    GridNormals(table, region.rows, region.cols, inside);
    ProjectFromSide(table, ProjectionOf(region), region);
    return table;
}

void GridTexture(std::vector<PartVertex>& table, const MeshSpec& region)
{
    const int R = region.rows, K = region.cols;
    for (int r = 0; r < R; ++r)
        for (int k = 0; k < K; ++k) {
            PartVertex& v = table[static_cast<size_t>(r) * K + k];
            const float u = K > 1 ? static_cast<float>(k) / static_cast<float>(K - 1) : 0.0f;
            const float w = R > 1 ? static_cast<float>(r) / static_cast<float>(R - 1) : 0.0f;
            v.s = region.sMin + (region.sMax - region.sMin) * u;
            v.t = region.tMax - (region.tMax - region.tMin) * w;
        }
}

void ReverseColumns(std::vector<PartVertex>& table, int rows, int cols)
{
    for (int r = 0; r < rows; ++r)
        std::reverse(table.begin() + static_cast<long>(r) * cols, table.begin() + static_cast<long>(r + 1) * cols);
}

void ApplySamples(std::vector<PartVertex>& table, const MeshSpec& spec)
{
    for (int i = 0; i < spec.sampleCount; ++i) {
        const SamplePoint& sp = spec.samples[i];
        if (sp.row >= 0 && sp.row < spec.rows && sp.col >= 0 && sp.col < spec.cols)
            table[static_cast<size_t>(sp.row) * spec.cols + sp.col] = sp.v;
    }
}

std::vector<PartVertex> BodyColumnOverArc(const std::vector<PartVertex>& body, int bodyRows, int bodyCols, int bodyCol,
                                          float arc0, float arc1, int rows)
{
    std::vector<PartVertex> out(static_cast<size_t>(std::max(rows, 0)));
    for (int r = 0; r < rows; ++r) {
        const double v = rows > 1 ? double(r) / (rows - 1) : 0.0;
        const double at = (arc0 + (arc1 - arc0) * v) * (bodyRows - 1);
        const int r0 = std::clamp(static_cast<int>(std::floor(at)), 0, bodyRows - 1);
        const int r1 = std::min(r0 + 1, bodyRows - 1);
        const float t = static_cast<float>(at - r0);
        const PartVertex& a = body[static_cast<size_t>(r0) * bodyCols + bodyCol];
        const PartVertex& b = body[static_cast<size_t>(r1) * bodyCols + bodyCol];
        PartVertex& p = out[static_cast<size_t>(r)];
        p = a;
        p.x = a.x + (b.x - a.x) * t;
        p.y = a.y + (b.y - a.y) * t;
        p.z = a.z + (b.z - a.z) * t;
        const float n[3] = {a.nx + (b.nx - a.nx) * t, a.ny + (b.ny - a.ny) * t, a.nz + (b.nz - a.nz) * t};
        const float len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        if (len > 0.0f) p.nx = n[0] / len, p.ny = n[1] / len, p.nz = n[2] / len;
    }
    return out;
}

void NarrowColumn(std::vector<PartVertex>& table, int rows, int cols, int col, float keep)
{
    for (int r = 0; r < rows; ++r) table[static_cast<size_t>(r) * cols + col].y *= keep;
}

void ColumnZRange(const std::vector<PartVertex>& table, int rows, int cols, int col, float& low, float& high)
{
    low = 1.0f, high = -1.0f;
    for (int r = 0; r < rows; ++r) {
        const PartVertex& v = table[static_cast<size_t>(r) * cols + col];
        low = std::min(low, v.z);
        high = std::max(high, v.z);
    }
}

float SectionOutline(const ShellSection* sections, int count, float x, bool top, OutlineEnds ends)
{
    if (count < 2) return count == 1 ? (top ? sections[0].zTop : sections[0].zBottom) : 0.0f;
    if (ends == OutlineEnds::Hold) {
        // At the last section's own x the blend below gives its height (to the last bit as it always has).
        if (x <= sections[0].x) return top ? sections[0].zTop : sections[0].zBottom;
        if (x > sections[count - 1].x) return top ? sections[count - 1].zTop : sections[count - 1].zBottom;
    }
    int i = 0;
    while (i + 2 < count && x > sections[i + 1].x) ++i;
    const ShellSection& a = sections[i];
    const ShellSection& b = sections[i + 1];
    const float w = b.x != a.x ? (x - a.x) / (b.x - a.x) : 0.0f;
    const float za = top ? a.zTop : a.zBottom, zb = top ? b.zTop : b.zBottom;
    return za + (zb - za) * w;
}

std::vector<PartVertex> TailFinTable(const MeshSpec& spec, float rootLow, float rootHigh, const TailFinShape& shape)
{
    return BuildPartTable(
        spec,
        [&](int r, int k, float p[3]) {
            const float u = static_cast<float>(k) / static_cast<float>(spec.cols - 1);
            const float across = std::fabs(2.0f * u - 1.0f);
            if (r == shape.rootRow) {
                p[0] = spec.xMin + shape.rootSlant * across;
                p[1] = spec.yMax;
                p[2] = rootLow + (rootHigh - rootLow) * u + shape.rootLift;
            } else {
                p[0] = shape.edgeX + (spec.xMax - shape.edgeX) * std::pow(across, shape.power);
                p[1] = spec.yMin * (shape.webBase + shape.webRise * std::sin(3.1415927f * u));
                p[2] = spec.zMin + (spec.zMax - spec.zMin) * u;
            }
        },
        LeftOf);
}
