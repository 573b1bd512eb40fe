/*
 * Builds and adjusts part tables, which are rows x cols grids of PartVertex stored row by row and
 * indexed as r * cols + k. Positions come from a callback, may be stretched into boxes, then get
 * normals from their grid neighbours and texture by a side view, a grid or the part's own rule,
 * and sample points can be pinned over the result. BuildPartTable runs points, normals and side
 * texture in that order, and BuildFittedPartTable fits before the normals so that the normals
 * follow the fitted positions. The remaining helpers sample a body column over an arc, narrow a
 * column, read a column's z range, interpolate shell outlines and shape a tail fin.
 */
#include "geometry/PartTableTools.h"

#include <algorithm>
#include <cmath>
#include "geometry/Namespace.h"

namespace pelagora::geometry {

std::vector<PartVertex> PointTable(int rows, int cols, const PointAt& at)
{
    // The vector value-initialises each PartVertex, so normals and texture start at 0 until later
    // steps fill them.
    std::vector<PartVertex> table(static_cast<size_t>(rows) * cols);
    for (int r = 0; r < rows; ++r)
        for (int k = 0; k < cols; ++k) {
            float p[3];
            at(r, k, p);
            PartVertex& v = table[static_cast<size_t>(r) * cols + k];
            v.x = p[0], v.y = p[1], v.z = p[2];
        }
    return table;
}

// Each axis is fitted on its own: its min and max over rows row0..row1-1 map onto lo..hi, for
// example x over [2, 4] into a box [0, 1] takes 3 to 0.5.
void FitRows(std::vector<PartVertex>& table, int cols, int row0, int row1, const float lo[3], const float hi[3],
             const FitRule& rule)
{
    // Member pointers let one loop serve x, y and z.
    float PartVertex::*const axes[3] = {&PartVertex::x, &PartVertex::y, &PartVertex::z};
    const auto first = table.begin() + static_cast<long>(row0) * cols;
    const auto last = table.begin() + static_cast<long>(row1) * cols;
    for (int a = 0; a < 3; ++a) {
        float mn = 1e30f, mx = -1e30f;
        for (auto it = first; it != last; ++it) {
            mn = std::min(mn, (*it).*axes[a]);
            mx = std::max(mx, (*it).*axes[a]);
        }
        // Mid-plane points keep y = 0 only for the y axis with a box top of 0; they still count
        // toward the extent found above.
        const bool keepMidPlane = rule.midPlaneStays && a == 1 && hi[a] == 0.0f;
        for (auto it = first; it != last; ++it) {
            float& c = (*it).*axes[a];
            if (keepMidPlane && c == 0.0f) continue;
            c = FitValue(c, mn, mx, lo[a], hi[a], rule);
        }
    }
}

void FitToBox(std::vector<PartVertex>& table, const MeshSpec& box, const FitRule& rule)
{
    const float lo[3] = {box.xMin, box.yMin, box.zMin}, hi[3] = {box.xMax, box.yMax, box.zMax};
    // Every point, whatever the grid's shape (a plant's grid need not be the box's).
    FitRows(table, 1, 0, static_cast<int>(table.size()), lo, hi, rule);
}

SideProjection ProjectionOf(const MeshSpec& spec, SideArithmetic arithmetic)
{
    return {spec.xMin, spec.xMax, spec.sMin, spec.sMax, spec.zMin, spec.zMax, spec.tMin, spec.tMax, arithmetic};
}

// Float goes through FitValue with kFitInFloat, so only a range of exactly zero gives the middle.
// FloatRatio with v0 0, v1 4, c0 0.2, c1 0.6 and v 1 gives a ratio of 0.25 and 0.3. GivenScale
// ignores v1 and c1.
static float SideCoord(float v, float v0, float v1, float c0, float c1, float scale, SideArithmetic arithmetic)
{
    switch (arithmetic) {
    case SideArithmetic::Float: return FitValue(v, v0, v1, c0, c1, kFitInFloat);
    case SideArithmetic::FloatRatio: {
        const double ratio = v1 > v0 ? (v - v0) / (v1 - v0) : 0.5;
        return static_cast<float>(c0 + (c1 - c0) * ratio);
    }
    case SideArithmetic::GivenScale: break;
    }
    return c0 + (v - v0) * scale;
}

void ProjectPoint(PartVertex& v, const SideProjection& m)
{
    // Only x and z are read, so y never changes the texture.
    v.s = SideCoord(v.x, m.xMin, m.xMax, m.sMin, m.sMax, m.sScale, m.arithmetic);
    v.t = SideCoord(v.z, m.zMin, m.zMax, m.tMin, m.tMax, m.tScale, m.arithmetic);
}

void ProjectFromSide(std::vector<PartVertex>& table, const SideProjection& map, const MeshSpec& region)
{
    for (PartVertex& v : table) {
        ProjectPoint(v, map);
        // The map's ranges set the coordinate and the region's rectangle bounds it, and the two
        // may differ.
        v.s = std::clamp(v.s, region.sMin, region.sMax);
        v.t = std::clamp(v.t, region.tMin, region.tMax);
    }
}

void TextureBy(std::vector<PartVertex>& table, const MeshSpec& region, const TexAt& tex)
{
    if (!tex) return;  // no rule of its own: the texture stays as it is
    // The loops follow the region's grid, so the table needs at least rows x cols entries.
    for (int r = 0; r < region.rows; ++r)
        for (int k = 0; k < region.cols; ++k) {
            PartVertex& v = table[static_cast<size_t>(r) * region.cols + k];
            float st[2];
            tex(v, r, k, st);
            v.s = std::clamp(st[0], region.sMin, region.sMax);
            v.t = std::clamp(st[1], region.tMin, region.tMax);
        }
}

void GridNormals(std::vector<PartVertex>& table, int rows, int cols, const InsidePoint& inside)
{
    auto at = [&](int r, int k) -> const PartVertex& {
        // Clamping makes edge differences one-sided. With one column, du is zero and the fallback
        // below takes over.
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
            // The cross product of the column and row directions is the unnormalised normal.
            double n[3] = {du[1] * dv[2] - du[2] * dv[1], du[2] * dv[0] - du[0] * dv[2], du[0] * dv[1] - du[1] * dv[0]};
            float in[3];
            inside(p, in);
            const double away[3] = {p.x - in[0], p.y - in[1], p.z - in[2]};
            double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
            // A zero normal, as where a row collapses to one point, falls back to the direction
            // away from the inside point, and then to -y.
            if (len < 1e-12) {
                for (int i = 0; i < 3; ++i) n[i] = away[i];
                len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
            }
            if (len < 1e-12) {
                n[0] = 0.0, n[1] = -1.0, n[2] = 0.0;
                len = 1.0;
            }
            // A negative length flips the normal during the division so that it faces away from
            // the inside point.
            if (n[0] * away[0] + n[1] * away[1] + n[2] * away[2] < 0.0) len = -len;
            PartVertex& o = out[static_cast<size_t>(r) * cols + k];
            o.nx = static_cast<float>(n[0] / len);
            o.ny = static_cast<float>(n[1] / len);
            o.nz = static_cast<float>(n[2] / len);
        }
    table = out;
}

std::vector<PartVertex> BuildPartTable(const MeshSpec& region, const PointAt& at, const InsidePoint& inside)
{
    std::vector<PartVertex> table = PointTable(region.rows, region.cols, at);
    GridNormals(table, region.rows, region.cols, inside);
    ProjectFromSide(table, ProjectionOf(region), region);
    return table;
}

std::vector<PartVertex> BuildFittedPartTable(const MeshSpec& region, const PointAt& at, const InsidePoint& inside,
                                             const FitRule& rule, const std::vector<RowBox>& boxes)
{
    std::vector<PartVertex> table = PointTable(region.rows, region.cols, at);
    // Without boxes the whole table fills the region's box. With boxes, rows outside every box
    // keep their positions.
    if (boxes.empty()) FitToBox(table, region, rule);
    for (const RowBox& b : boxes) FitRows(table, region.cols, b.row0, b.row1, b.lo, b.hi, rule);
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
            // A single column or row gives 0 instead of dividing by zero. With R = 3, row 1 gets t
            // halfway between tMax and tMin.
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
        // A sample replaces the whole vertex, normal and texture included. Samples outside the
        // grid are skipped.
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
        // At the last body row r1 equals r0, so the blend returns that row unchanged.
        const int r1 = std::min(r0 + 1, bodyRows - 1);
        const float t = static_cast<float>(at - r0);
        const PartVertex& a = body[static_cast<size_t>(r0) * bodyCols + bodyCol];
        const PartVertex& b = body[static_cast<size_t>(r1) * bodyCols + bodyCol];
        PartVertex& p = out[static_cast<size_t>(r)];
        // Texture and other fields are copied from the lower row, and only position and normal are
        // blended.
        p = a;
        p.x = a.x + (b.x - a.x) * t;
        p.y = a.y + (b.y - a.y) * t;
        p.z = a.z + (b.z - a.z) * t;
        const float n[3] = {a.nx + (b.nx - a.nx) * t, a.ny + (b.ny - a.ny) * t, a.nz + (b.nz - a.nz) * t};
        const float len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        // A zero blended normal keeps the lower row's normal.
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
    // With fewer than two sections there is no segment: one section's height holds everywhere and
    // none gives 0.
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
    // Two sections at the same x give a's height instead of dividing by zero.
    const float w = b.x != a.x ? (x - a.x) / (b.x - a.x) : 0.0f;
    const float za = top ? a.zTop : a.zBottom, zb = top ? b.zTop : b.zBottom;
    return za + (zb - za) * w;
}

std::vector<PartVertex> TailFinTable(const MeshSpec& spec, float rootLow, float rootHigh, const TailFinShape& shape)
{
    return BuildPartTable(
        spec,
        [&](int r, int k, float p[3]) {
            // At least two columns are needed. across is 0 at the middle column and 1 at both
            // ends, so with 5 columns, k = 1 gives u 0.25 and across 0.5.
            const float u = static_cast<float>(k) / static_cast<float>(spec.cols - 1);
            // At across 0.5 with power 2, the edge reaches a quarter of the way from edgeX to
            // xMax, and sin(pi u) is about 0.707.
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

}  // namespace pelagora::geometry
