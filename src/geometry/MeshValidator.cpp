/*
 * Checks a generated part table against its MeshSpec and, when given, against the PartMesh that
 * draws it, collecting every fault as a message instead of stopping at the first. Each point is
 * checked on its own first: zero row, box, unit normal, texture region and point rows. Then the
 * grid's structure is checked: closed rings, samples, copies and shared root groups. With a mesh,
 * Reach and NegativeIndex walk every frame and displacement rule to find the highest and lowest
 * index it reads, and the highest is compared with the supplied array lengths.
 */
#include "geometry/MeshValidator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include "geometry/Namespace.h"

namespace pelagora::geometry {

namespace {

// Slack on the box and texture bounds, so that points stretched exactly onto an edge still pass
// after float rounding; normals use their own looser 2e-3 bound.
constexpr float kTol = 1e-4f;

// Prefix "name (row, col): " for a fault message; snprintf cuts off anything past 95 characters.
std::string At(const MeshSpec& spec, int r, int k)
{
    char buf[96];
    std::snprintf(buf, sizeof buf, "%s (%d, %d): ", spec.name, r, k);
    return buf;
}

// NaN and infinities fail here because isfinite is tested before the range.
bool Within(float v, float lo, float hi) { return std::isfinite(v) && v >= lo - kTol && v <= hi + kTol; }

// Exact == on all eight floats, for points that must repeat another point; -0.0f equals 0.0f here,
// and a NaN never equals anything.
bool Same(const PartVertex& a, const PartVertex& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z && a.nx == b.nx && a.ny == b.ny && a.nz == b.nz && a.s == b.s &&
           a.t == b.t;
}

// The highest index a rule reads of each array, for columns first..cols-1.
void Reach(const ColumnRule& rule, int cols, PartArrayLengths& top, int first = 0)
{
    // Raises top.seg, top.tail or top.wave to one past the larger of i and j, since j is -1 when
    // unused; e.g. a Seg pick with i = 3, j = 5 makes top.seg at least 6. Zero, Jitter and Const
    // picks read no array.
    auto note = [&](const Pick& p) {
        int hi = p.i > p.j ? p.i : p.j;
        if (p.src == ValueSrc::Seg && hi + 1 > top.seg) top.seg = hi + 1;
        if (p.src == ValueSrc::Tail && hi + 1 > top.tail) top.tail = hi + 1;
        if (p.src == ValueSrc::Wave && hi + 1 > top.wave) top.wave = hi + 1;
    };
    switch (rule.kind) {
    case RuleKind::Fixed: note(rule.a); break;
    case RuleKind::Column:
        for (int k = first; k < cols; ++k) {
            Pick p = rule.a;
            // Integer division as in EvalRule: with i = 1, mul = 1, div = 2, columns 0..3 read 1,
            // 1, 2, 2. j is cleared because the Column case reads a single index.
            p.i = static_cast<int8_t>(rule.a.i + (rule.mul * k) / rule.div);
            p.j = -1;
            note(p);
        }
        break;
    case RuleKind::Map:
        for (int k = first; k < cols; ++k) note(rule.map[k]);
        break;
    // Delta reads a third pick, c, and then records a and b like Lerp and Blend.
    case RuleKind::Delta: note(rule.c); [[fallthrough]];
    case RuleKind::Lerp:
    case RuleKind::Blend:
        note(rule.a);
        note(rule.b);
        break;
    }
}

// Only Column rules compute an index, so only they can go below 0, through a negative base or a
// negative mul.
bool NegativeIndex(const ColumnRule& rule, int cols, int first = 0)
{
    if (rule.kind == RuleKind::Column)
        for (int k = first; k < cols; ++k)
            if (rule.a.i + (rule.mul * k) / rule.div < 0) return true;
    return false;
}

} // namespace

std::vector<std::string> ValidatePartTable(const MeshSpec& spec, const PartVertex* table, int count,
                                           const PartMesh* mesh, const PartArrayLengths& lengths)
{
    std::vector<std::string> faults;
    const int R = spec.rows, K = spec.cols;
    // Every later check indexes the table as R by K, so a missing table or a wrong count ends the
    // check here.
    if (!table || count != R * K) {
        faults.push_back(std::string(spec.name) + ": table holds " + std::to_string(count) + " points, the grid " +
                         std::to_string(R * K));
        return faults;
    }
    const bool half = spec.shape == MeshShape::HalfShell;
    // A half shell lies at y <= 0, so a box reaching above zero is capped at 0 for it.
    const float yHi = half && spec.yMax > 0.0f ? 0.0f : spec.yMax;
    for (int r = 0; r < R; ++r)
        for (int k = 0; k < K; ++k) {
            const PartVertex& v = table[r * K + k];
            // A zero row must equal a value-initialised vertex and skips the other checks, whose
            // unit-normal test it would fail.
            if (r == spec.zeroRow) {
                if (!Same(v, PartVertex{})) faults.push_back(At(spec, r, k) + "zero row holds a value");
                continue;
            }
            if (!Within(v.x, spec.xMin, spec.xMax) || !Within(v.y, spec.yMin, yHi) ||
                !Within(v.z, spec.zMin, spec.zMax))
                faults.push_back(At(spec, r, k) + "position outside the part's box");
            const float len = std::sqrt(v.nx * v.nx + v.ny * v.ny + v.nz * v.nz);
            if (!std::isfinite(len) || std::fabs(len - 1.0f) > 2e-3f) faults.push_back(At(spec, r, k) + "normal not of unit length");
            if (!Within(v.s, spec.sMin, spec.sMax) || !Within(v.t, spec.tMin, spec.tMax))
                faults.push_back(At(spec, r, k) + "texture coordinate outside the part's region");
            // pointRows is a 32-bit mask, so rows from 32 on are never point rows; each point must
            // sit where column 0 of its row does.
            if (r < 32 && (spec.pointRows & (1u << r))) {
                const PartVertex& f = table[r * K];
                if (v.x != f.x || v.y != f.y || v.z != f.z) faults.push_back(At(spec, r, k) + "point row is not one point");
            }
        }
    // Dome rows and Tube rings along rows must close: the last column's position equals the
    // first's (texture may differ).
    const bool ringCols = spec.shape == MeshShape::Dome || (spec.shape == MeshShape::Tube && spec.ringsAlongRows);
    if (ringCols && K > 1)
        for (int r = 0; r < R; ++r) {
            const PartVertex& a = table[r * K];
            const PartVertex& b = table[r * K + K - 1];
            if (a.x != b.x || a.y != b.y || a.z != b.z) faults.push_back(At(spec, r, K - 1) + "ring not closed");
        }
    for (int i = 0; i < spec.sampleCount; ++i) {
        const SamplePoint& sp = spec.samples[i];
        if (sp.row < 0 || sp.row >= R || sp.col < 0 || sp.col >= K) {
            faults.push_back(At(spec, sp.row, sp.col) + "sample point outside the grid");
            continue;
        }
        const PartVertex& v = table[sp.row * K + sp.col];
        // A positionOnly sample fixes only x, y, z, so only those are compared.
        const bool same = sp.positionOnly ? v.x == sp.v.x && v.y == sp.v.y && v.z == sp.v.z : Same(v, sp.v);
        if (!same) faults.push_back(At(spec, sp.row, sp.col) + "differs from its sample");
    }
    for (int i = 0; i < spec.copyCount; ++i) {
        const PointCopy& c = spec.copies[i];
        if (c.fromRow < 0 || c.fromRow >= R || c.fromCol < 0 || c.fromCol >= K || c.toRow < 0 || c.toRow >= R ||
            c.toCol < 0 || c.toCol >= K) {
            faults.push_back(At(spec, c.toRow, c.toCol) + "copied point outside the grid");
            continue;
        }
        if (!Same(table[c.toRow * K + c.toCol], table[c.fromRow * K + c.fromCol]))
            faults.push_back(At(spec, c.toRow, c.toCol) + "does not repeat its point");
    }
    // In generated order column k shares the point of its group's first column, (k / g) * g;
    // reversed rows move the root to the last row and reversed columns mirror both indices. E.g. g
    // = 3, K = 7, k = 4: first 3; reversed, column 2 is compared with column 3.
    if (spec.rootGroup > 1) {
        const int root = spec.reverseRows ? R - 1 : 0;
        for (int k = 0; k < K; ++k) {
            const int first = (k / spec.rootGroup) * spec.rootGroup;
            const int kk = spec.reverseCols ? K - 1 - k : k, ff = spec.reverseCols ? K - 1 - first : first;
            if (!Same(table[root * K + kk], table[root * K + ff]))
                faults.push_back(At(spec, root, kk) + "root point not shared by its group");
        }
    }

    if (mesh) {
        if (mesh->rows != R || mesh->cols != K) faults.push_back(std::string(spec.name) + ": mesh grid differs from its table");
        if (mesh->table != table) faults.push_back(std::string(spec.name) + ": mesh draws another table");
        PartArrayLengths top;
        bool negative = false;
        if (mesh->frame.mode == FrameMode::PerVertex) {
            if (!mesh->frame.rowRules) faults.push_back(std::string(spec.name) + ": per-vertex frame without row rules");
            else
                for (int r = 0; r < R; ++r) {
                    Reach(mesh->frame.rowRules[r], K, top);
                    negative |= NegativeIndex(mesh->frame.rowRules[r], K);
                }
        } else {
            // A Once frame is evaluated only at column 0, so only that column's reach counts,
            // while NegativeIndex still scans all K columns.
            Reach(mesh->frame.rule, mesh->frame.mode == FrameMode::Once ? 1 : K, top);
            negative |= NegativeIndex(mesh->frame.rule, K);
        }
        for (int d = 0; d < mesh->dispCount; ++d) {
            // Only the columns the rule moves.
            const DispRule& rule = mesh->disps[d];
            // A displacement moves only columns col0..col1 (col1 < 0 meaning the last), so only
            // those are scanned, with the end clamped to K.
            const int end = rule.col1 < 0 ? K : std::min(K, rule.col1 + 1);
            Reach(rule.value, end, top, rule.col0);
            negative |= NegativeIndex(rule.value, end, rule.col0);
        }
        if (negative) faults.push_back(std::string(spec.name) + ": a rule reads below index 0");
        // A length of 0 means not given, and that bound is then skipped.
        if (lengths.seg && top.seg > lengths.seg) faults.push_back(std::string(spec.name) + ": reads past the segment angles");
        if (lengths.tail && top.tail > lengths.tail) faults.push_back(std::string(spec.name) + ": reads past the tail wave");
        if (lengths.wave && top.wave > lengths.wave) faults.push_back(std::string(spec.name) + ": reads past its wave");
        // A cap row below 0 means no cap, so its columns are checked only when a cap exists.
        if (mesh->cap.row >= R) faults.push_back(std::string(spec.name) + ": cap row outside the grid");
        for (int c = 0; c < 4 && mesh->cap.row >= 0; ++c)
            if (mesh->cap.cols[c] < 0 || mesh->cap.cols[c] >= K) faults.push_back(std::string(spec.name) + ": cap column outside the grid");
    }
    return faults;
}

}  // namespace pelagora::geometry
