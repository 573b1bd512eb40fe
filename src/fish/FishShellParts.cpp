/*
 * Builds the geometry of shell-convention parts. Evaluators place the point at row r, column k of
 * a body shell (smooth sections through keys, with optional whole end rings), of a head piece (a
 * blend from tip to ring) or of a fin (root and edge outlines walked by length). ShapedTable
 * samples such an evaluator into a table and stretches each axis onto the spec's box while holding
 * pinned points. It then adds normals and side-view texture coordinates. The remaining helpers
 * make the specs, shapes, pins and inside-point callbacks that callers pass into ShapedTable.
 */
#include "fish/FishShellParts.h"

#include "geometry/ShapedTables.h"

#include <algorithm>
#include <cmath>
#include "fish/Namespace.h"

namespace pelagora::fish {

namespace {

constexpr float kPi = 3.14159265f;

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// Catmull-Rom through the keys' values, by key index, at u.
float KeyValue(const ShellKey* keys, int n, float u, float ShellKey::*field)
{
    // Before the first key and after the last, the end value is held; with a single key, that
    // key's value is used everywhere.
    if (n == 1 || u <= keys[0].u) return keys[0].*field;
    if (u >= keys[n - 1].u) return keys[n - 1].*field;
    // The scan leaves i at the segment holding u, never past n - 2, so keys[i + 1] always exists.
    int i = 0;
    while (i + 2 < n && u > keys[i + 1].u) ++i;
    const float t = (u - keys[i].u) / (keys[i + 1].u - keys[i].u);
    const float p1 = keys[i].*field, p2 = keys[i + 1].*field;
    // A missing neighbour at either end is mirrored (2*p1 - p2). At t = 0 the formula gives p1 and
    // at t = 1 it gives p2, so the curve passes through every key.
    const float p0 = i > 0 ? keys[i - 1].*field : 2 * p1 - p2;
    const float p3 = i + 2 < n ? keys[i + 2].*field : 2 * p2 - p1;
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * (2 * p1 + (-p0 + p2) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 + (-p0 + 3 * p1 - 3 * p2 + p3) * t3);
}

// Returns 0 when n <= 1 instead of dividing by zero; for example, i = 2 and n = 5 give 0.5.
float Frac(int i, int n) { return n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f; }

// Maps v from [lo, hi] onto [b0, b1] keeping [p0, p1] where it is.
float Remap(float v, float lo, float hi, float p0, float p1, float b0, float b1, bool pinned)
{
    // Unpinned, [lo, hi] maps linearly onto [b0, b1]. Pinned, values in [p0, p1] stay put, values
    // below p0 map [lo, p0] onto [b0, p0], and values above p1 map [p1, hi] onto [p1, b1]. When
    // the pins already reach lo or hi (a gap under 1e-9), the value collapses to that pin bound.
    if (!pinned) return FitValue(v, lo, hi, b0, b1, kFitInFloatTinyIsFlat);
    if (v < p0) return p0 - lo < 1e-9f ? p0 : FitValue(v, lo, p0, b0, p0, kFitInFloatTinyIsFlat);
    if (v > p1) return hi - p1 < 1e-9f ? p1 : FitValue(v, p1, hi, p1, b1, kFitInFloatTinyIsFlat);
    return v;
}

} // namespace

const FrameRule kShellFrame{FrameMode::PerColumn, ColumnOf(ValueSrc::Seg, 0), nullptr};
const DispRule kShellBend[1] = {{kAllRows, 0, -1, ColumnOf(ValueSrc::Tail, 0), 0, 1, 0, true, false}};

P3f AlongLine(const P3f* line, int count, float u)
{
    // Needs at least one point. run holds the cumulative chord length, so u is a fraction of total
    // length. Points at x = 0, 1, 3 give run 0, 1, 3; u = 0.5 wants 1.5, which lands in segment 1
    // with t = 0.25, so x = 1.5.
    if (count < 2) return line[0];
    std::vector<float> run(static_cast<size_t>(count), 0.0f);
    for (int i = 1; i < count; ++i)
        run[i] =
            run[i - 1] + std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y, line[i].z - line[i - 1].z);
    const float want = std::clamp(u, 0.0f, 1.0f) * run[count - 1];
    int i = 0;
    while (i + 2 < count && want > run[i + 1]) ++i;
    const float span = run[i + 1] - run[i];
    // A zero-length segment gives t = 0 instead of dividing by zero.
    const float t = span > 0.0f ? std::clamp((want - run[i]) / span, 0.0f, 1.0f) : 0.0f;
    return {Lerp(line[i].x, line[i + 1].x, t), Lerp(line[i].y, line[i + 1].y, t), Lerp(line[i].z, line[i + 1].z, t)};
}

void ShellPoint(const ShellShape& s, int rows, int cols, int r, int k, float p[3])
{
    const float u = Frac(k, cols);
    const float x = KeyValue(s.keys, s.keyCount, u, &ShellKey::x);
    const float top = KeyValue(s.keys, s.keyCount, u, &ShellKey::zTop);
    const float bottom = KeyValue(s.keys, s.keyCount, u, &ShellKey::zBottom);
    // The clamp stops a spline that overshoots below zero from pushing points to +y.
    const float hw = std::max(0.0f, KeyValue(s.keys, s.keyCount, u, &ShellKey::halfWidth));
    const float mid = KeyValue(s.keys, s.keyCount, u, &ShellKey::zWidest);
    // Rows sweep pi times Lerp(arc0, arc1, r/(rows-1)). At th = 0 the point lands on zTop, at th =
    // pi on zBottom, and at th = pi/2 on zWidest with y = -halfWidth. Positive cos scales toward
    // the top line and negative cos toward the bottom line.
    const float th = kPi * Lerp(s.arc0, s.arc1, Frac(r, rows));
    const float c = std::cos(th);
    p[0] = x;
    p[1] = -hw * std::sin(th);
    p[2] = mid + (c >= 0.0f ? top - mid : mid - bottom) * c;
    // A tiny y is snapped to exactly 0 so the top and bottom lines sit on the mid-plane, which
    // ShapedTable keeps there.
    if (std::fabs(p[1]) < 1e-7f) p[1] = 0.0f;
    // The rings given whole, and the columns next to them bent toward them.
    const float spread = static_cast<float>(s.blend + 1);
    const struct {
        const P3f* ring;
        int col;
    } ends[2] = {{s.headRing, 0}, {s.tailRing, cols - 1}};
    for (const auto& e : ends) {
        if (!e.ring) continue;
        // Weight falls linearly with column distance from the ring's column. With blend 2 (spread
        // 3), the ring column gets 1, the next 2/3, the next 1/3, then 0.
        const float w = std::max(0.0f, 1.0f - static_cast<float>(std::abs(k - e.col)) / spread);
        if (w <= 0.0f) continue;
        float q[3];
        // The nested call evaluates the shell without rings at the ring's column, so the offset
        // added is ring minus the smooth shell there. Clearing both rings stops the recursion
        // after one level.
        ShellShape plain = s;
        plain.headRing = plain.tailRing = nullptr;
        ShellPoint(plain, rows, cols, r, e.col, q);
        const P3f& ring = e.ring[r];
        p[0] += w * (ring.x - q[0]);
        p[1] += w * (ring.y - q[1]);
        p[2] += w * (ring.z - q[2]);
        // Keeps the blended point on the -y side, so the half shell never crosses the mid-plane.
        p[1] = std::min(p[1], 0.0f);
    }
}

void SnoutPoint(const SnoutShape& s, int rows, int cols, int r, int k, float p[3])
{
    (void)rows;
    const P3f& t = s.tips[r];
    const P3f& g = s.ring[r];
    // The column's place along the row comes from colParam when given, and otherwise is evenly
    // spaced.
    SnoutBlend({t.x, t.y, t.z, 0, 0, 0, 0, 0}, {g.x, g.y, g.z, 0, 0, 0, 0, 0}, s.colParam ? s.colParam[k] : Frac(k, cols),
               SnoutProfile::QuarterEllipse, s.bluntness, p);
}

void FinPoint(const FinLines& f, int cols, int r, int k, float p[3])
{
    // edgeFirst swaps which of rows 0 and 1 is the root; every other row is treated as edge.
    const bool rootRow = f.edgeFirst ? r == 1 : r == 0;
    // With rootIndex and more than one root point, several columns can share one root location:
    // column k takes point rootIndex[k] of rootPoints spaced by length.
    const float ru = f.rootIndex && f.rootPoints > 1 ? Frac(f.rootIndex[k], f.rootPoints) : Frac(k, cols);
    const P3f root = AlongLine(f.root, f.rootCount, ru);
    P3f q = root;
    if (!rootRow) {
        q = AlongLine(f.edge, f.edgeCount, Frac(k, cols));
        // Only odd interior columns are pulled, and the last column is skipped even when odd. With
        // cols = 5, columns 1 and 3 are pulled.
        if (f.ragged > 0.0f && k % 2 == 1 && k + 1 < cols) {
            q.x = Lerp(q.x, root.x, f.ragged);
            q.y = Lerp(q.y, root.y, f.ragged);
            q.z = Lerp(q.z, root.z, f.ragged);
        }
    }
    p[0] = q.x, p[1] = q.y, p[2] = q.z;
}

InsidePoint AwayFrom(float x, float z)
{
    // The captured point is returned for every vertex; the vertex itself is ignored.
    return [x, z](const PartVertex&, float in[3]) {
        in[0] = x;
        in[1] = 0.0f;
        in[2] = z;
    };
}

void RightOf(const PartVertex& p, float in[3])
{
    in[0] = p.x;
    // The inside point lies one unit toward -y of each vertex.
    in[1] = p.y - 1.0f;
    in[2] = p.z;
}

MeshSpec ShellBodySpec(int rows, int cols, bool bottomFirst, float x0, float x1, float y0, float z0, float z1, float s0,
                       float s1, float t0, float t1)
{
    MeshSpec s = InBox(GridSpec("body", MeshShape::HalfShell, rows, cols), x0, x1, y0, 0.0f, z0, z1, s0, s1, t0, t1);
    // bottomFirst reverses the sweep so that row 0 is the bottom line (arc 1).
    s.arc0 = bottomFirst ? 1.0f : 0.0f;
    s.arc1 = bottomFirst ? 0.0f : 1.0f;
    s.sideProjection = true;
    return s;
}

ShellShape ShellOf(const ShellKey* keys, int keyCount, bool bottomFirst, const P3f* headRing, const P3f* tailRing)
{
    ShellShape s;
    s.keys = keys;
    s.keyCount = keyCount;
    s.arc0 = bottomFirst ? 1.0f : 0.0f;
    s.arc1 = bottomFirst ? 0.0f : 1.0f;
    s.headRing = headRing;
    s.tailRing = tailRing;
    return s;
}

Pin PinTo(int row, int col, const PartVertex& from, bool withNormal) { return {row, col, from, withNormal}; }

void AwayFromAxis(const PartVertex& p, float in[3])
{
    in[0] = p.x;
    in[1] = 0.0f;
    in[2] = p.z;
}

std::vector<PartVertex> ShapedTable(const MeshSpec& spec, const PointAt& at, const std::vector<Pin>& pins,
                                    const InsidePoint& inside, const MeshSpec* viewOf)
{
    const int R = spec.rows, K = spec.cols;
    // Pins are written before measuring so that lo and hi already include them.
    std::vector<PartVertex> table = PointTable(R, K, at);
    for (const Pin& pin : pins) {
        PartVertex& v = table[static_cast<size_t>(pin.row) * K + pin.col];
        v.x = pin.v.x, v.y = pin.v.y, v.z = pin.v.z;
    }
    float PartVertex::*axes[3] = {&PartVertex::x, &PartVertex::y, &PartVertex::z};
    const float box[3][2] = {{spec.xMin, spec.xMax}, {spec.yMin, spec.yMax}, {spec.zMin, spec.zMax}};
    for (int a = 0; a < 3; ++a) {
        // With no pins, p0 and p1 keep their ±1e30 seeds, which Remap ignores because pinned is
        // then false.
        float lo = 1e30f, hi = -1e30f, p0 = 1e30f, p1 = -1e30f;
        for (const PartVertex& v : table) lo = std::min(lo, v.*axes[a]), hi = std::max(hi, v.*axes[a]);
        for (const Pin& pin : pins) p0 = std::min(p0, pin.v.*axes[a]), p1 = std::max(p1, pin.v.*axes[a]);
        const bool pinned = !pins.empty();
        for (PartVertex& v : table) {
            const float before = v.*axes[a];
            v.*axes[a] = Remap(before, lo, hi, p0, p1, box[a][0], box[a][1], pinned);
            // Points on the mid-plane stay on it.
            if (a == 1 && before == 0.0f) v.y = 0.0f;
        }
    }
    // Pins are restored after stretching so that their positions come out exactly as given.
    for (const Pin& pin : pins) {
        PartVertex& v = table[static_cast<size_t>(pin.row) * K + pin.col];
        v.x = pin.v.x, v.y = pin.v.y, v.z = pin.v.z;
    }
    GridNormals(table, R, K, inside);
    // Computed normals are replaced only where a pin carries withNormal.
    for (const Pin& pin : pins)
        if (pin.withNormal) {
            PartVertex& v = table[static_cast<size_t>(pin.row) * K + pin.col];
            v.nx = pin.v.nx, v.ny = pin.v.ny, v.nz = pin.v.nz;
        }
    // Texture coordinates come from viewOf's projection when one is given, else from this spec's
    // own, and are always fitted to this spec.
    ProjectFromSide(table, ProjectionOf(viewOf ? *viewOf : spec), spec);
    return table;
}

DispRule PairedFinWave(int row, float fx, float fy, float fz)
{
    return {Row(row), 0, -1, ColumnOf(ValueSrc::Wave, 0), fx, fy, fz, true, true};
}

}  // namespace pelagora::fish
