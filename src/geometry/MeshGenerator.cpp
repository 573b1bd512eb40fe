/*
 * Generates a mesh of R rows by K columns of part vertices (position, normal, texture coordinates)
 * from a MeshSpec, stored row-major at r * K + k. Raw points are built in unit space per shape,
 * ring seams are closed, and each axis is fitted to the spec's box. Points are then adjusted: half
 * shells bent toward sample columns, rows collapsed, a fin's root pinned to a line, and position
 * samples applied. Normals follow from neighbouring points, turned away from per-vertex reference
 * points, and texture coordinates follow. Last come root grouping, reversal, copies, exact samples
 * and a zeroed row, in that order, each able to overwrite the one before.
 */
#include "geometry/MeshGenerator.h"

#include "geometry/PartTableTools.h"

#include <algorithm>
#include <cmath>
#include "geometry/Namespace.h"

namespace pelagora::geometry {

namespace {

constexpr double kPi = 3.14159265358979323846;

struct P3 {
    double x = 0, y = 0, z = 0;
};

P3 Sub(const P3& a, const P3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
P3 Cross(const P3& a, const P3& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Dot(const P3& a, const P3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Len(const P3& a) { return std::sqrt(Dot(a, a)); }

// A reference to the chosen coordinate, so shapes can write along and out axes chosen by the spec.
double& Coord(P3& p, Axis a) { return a == Axis::X ? p.x : (a == Axis::Y ? p.y : p.z); }

// Spreads i evenly over 0..1 with both ends reached, so Frac(2, 5) is 0.5; a single row or column
// gives 0.
double Frac(int i, int n) { return n > 1 ? static_cast<double>(i) / (n - 1) : 0.0; }

// Thickness of a body along its length: full over the front half, thin at the tail.
double BodyProfile(double u, int taper)
{
    // Taper 1 rises from 0.35 at the head to 1 at the tail, and taper 2 is constant. The default
    // peaks where (u + 0.15) / 1.15 = 0.5, at u = 0.425, and falls to 0.25 at u = 1.
    switch (taper) {
    case 1: return 0.35 + 0.65 * std::pow(u, 0.6);
    case 2: return 1.0;
    default: return 0.25 + 0.75 * std::pow(std::sin(kPi * std::min(1.0, (u + 0.15) / 1.15)), 0.8);
    }
}

double Outline(FinOutline o, double u)
{
    // Rising goes 0.2 to 1 and Falling goes 1 to 0.2. Forked is 1 at both ends and 0.35 in the
    // middle; the default is 0.15 at both ends and 1 in the middle.
    switch (o) {
    case FinOutline::Rising: return 0.2 + 0.8 * u;
    case FinOutline::Falling: return 1.0 - 0.8 * u;
    case FinOutline::Forked: return 0.35 + 0.65 * std::pow(std::fabs(std::cos(kPi * u)), 0.8);
    default: return 0.15 + 0.85 * std::pow(std::sin(kPi * u), 0.7);
    }
}

// Stretches one coordinate of every point so that it fills [lo, hi] exactly.
void Fit(std::vector<P3>& pts, double P3::*c, double lo, double hi)
{
    // Scans for the coordinate's extent before refitting; points is never empty, because R and K
    // are at least 1.
    double mn = 1e300, mx = -1e300;
    for (const P3& p : pts) {
        mn = std::min(mn, p.*c);
        mx = std::max(mx, p.*c);
    }
    for (P3& p : pts) p.*c = FitValue(p.*c, mn, mx, lo, hi, kFitInDouble);
}

// Columns that the exact points give whole pull the generated columns near
// them toward their shape, fading out over spread columns, so that the shell
// meets them without a step. The result stays inside the box.
void BendToAnchors(const MeshSpec& spec, std::vector<P3>& pts, int R, int K)
{
    std::vector<int> anchors;
    std::vector<P3> delta;  // per anchor, per row
    // A column is an anchor only when every one of its R rows has a sample; if two samples share a
    // cell, the later one wins.
    for (int a = 0; a < K; ++a) {
        std::vector<const SamplePoint*> rows(static_cast<size_t>(R), nullptr);
        for (int i = 0; i < spec.sampleCount; ++i) {
            const SamplePoint& sp = spec.samples[i];
            if (sp.col == a && sp.row >= 0 && sp.row < R) rows[static_cast<size_t>(sp.row)] = &sp;
        }
        // One missing row disqualifies the column, so no delta is stored for it.
        bool whole = true;
        for (const SamplePoint* sp : rows) whole = whole && sp;
        if (!whole) continue;
        anchors.push_back(a);
        for (int r = 0; r < R; ++r) {
            const P3& g = pts[static_cast<size_t>(r) * K + a];
            const PartVertex& v = rows[static_cast<size_t>(r)]->v;
            delta.push_back({v.x - g.x, v.y - g.y, v.z - g.z});
        }
    }
    // Weight falls linearly with column distance. With anchorSpread 2 (spread 3), columns 0, 1 and
    // 2 away get 1, 2/3 and 1/3, and 3 away gets 0. Weights from several anchors add.
    const double spread = spec.anchorSpread + 1.0;
    for (int k = 0; k < K; ++k)
        for (int r = 0; r < R; ++r) {
            P3& p = pts[static_cast<size_t>(r) * K + k];
            for (size_t i = 0; i < anchors.size(); ++i) {
                const double wgt = std::max(0.0, 1.0 - std::abs(k - anchors[i]) / spread);
                const P3& d = delta[i * R + r];
                p.x += wgt * d.x;
                p.y += wgt * d.y;
                p.z += wgt * d.z;
            }
            p.x = std::clamp<double>(p.x, spec.xMin, spec.xMax);
            // y is capped at 0 as well as yMax, keeping the half shell on the -y side.
            p.y = std::clamp<double>(p.y, spec.yMin, std::min(spec.yMax, 0.0f));
            p.z = std::clamp<double>(p.z, spec.zMin, spec.zMax);
        }
}

} // namespace

std::vector<PartVertex> GeneratePartTable(const MeshSpec& spec)
{
    // Non-positive rows or cols are treated as 1, so the table always has at least one vertex.
    const int R = std::max(spec.rows, 1), K = std::max(spec.cols, 1);
    std::vector<P3> pts(static_cast<size_t>(R) * K);
    std::vector<P3> refs(pts.size());  // points the normals face away from
    auto at = [&](int r, int k) -> P3& { return pts[static_cast<size_t>(r) * K + k]; };

    for (int r = 0; r < R; ++r) {
        const double v = Frac(r, R);
        for (int k = 0; k < K; ++k) {
            const double u = Frac(k, K);
            P3 p;
            switch (spec.shape) {
            case MeshShape::HalfShell: {
                // arc0 and arc1 are in units of pi: 0..1 sweeps the shell from top (cos 1) through
                // the widest point to bottom (cos -1), with y <= 0 throughout.
                const double th = kPi * (spec.arc0 + (spec.arc1 - spec.arc0) * v);
                if (spec.sections) {
                    // sections, when given, must hold one entry per column; their coordinates are
                    // final, so no box fitting follows.
                    const ShellSection& sec = spec.sections[k];
                    const double c = std::cos(th);
                    p.x = sec.x + sec.dxBottom * (1.0 - std::cos(th)) * 0.5 + sec.dxWidest * std::sin(th);
                    p.y = -sec.halfWidth * std::sin(th);
                    // For cos >= 0, z runs from zWidest to zTop; for cos < 0, it runs from zWidest
                    // to zBottom. At th = pi, for example, z is zWidest - (zWidest - zBottom) =
                    // zBottom.
                    p.z = sec.zWidest + (c >= 0.0 ? sec.zTop - sec.zWidest : sec.zWidest - sec.zBottom) * c;
                    break;
                }
                const double prof = BodyProfile(u, spec.taper);
                p = {u, -prof * std::sin(th), prof * std::cos(th)};
                break;
            }
            case MeshShape::Fin: {
                const double w = spec.edgeFirst ? 1.0 - v : v;  // 0 at the root, 1 at the edge
                // reach, when given, must hold K values; it replaces the outline, and both are
                // scaled by w so the root row has no reach.
                const double o = (spec.reach ? spec.reach[k] : Outline(spec.outline, u)) * w;
                const double rf = spec.rootIndex && spec.rootPoints > 1
                                      ? static_cast<double>(spec.rootIndex[k]) / (spec.rootPoints - 1)
                                      : u;
                // The root sits around rootCentre, spanning rootSpan. With centre 0.5 and span
                // 0.4, column u = 1 starts at 0.7 on the root and reaches 1.0 at the edge.
                const double rootAlong = spec.rootCentre + (rf - 0.5) * spec.rootSpan;
                double along = rootAlong + (u - rootAlong) * w;
                if (spec.alongReversed) along = 1.0 - along;
                // Swept back by a quarter of the reach when the fin lies along x, so tips trail
                // behind the root.
                if (spec.along == Axis::X && spec.out != Axis::X) along += 0.25 * o;  // swept back
                const double base = spec.rootOut0 + (spec.rootOut1 - spec.rootOut0) * rf;
                // The root's distance out is interpolated from rootOut0 to rootOut1 along the
                // root, and it grows toward 1 as the reach grows.
                const double out = base + (1.0 - base) * o;
                // The flat axis is whichever axis is neither along nor out.
                Axis flat = Axis::Y;
                for (Axis a : {Axis::X, Axis::Y, Axis::Z})
                    if (a != spec.along && a != spec.out) flat = a;
                Coord(p, spec.along) = along;
                Coord(p, spec.out) = spec.outNegative ? -out : out;
                // Thickness grows toward the edge and peaks mid-fin: 0.5 * w at u = 0 and w at u =
                // 0.5.
                Coord(p, flat) = (spec.flatPositive ? w : -w) * (0.5 + 0.5 * std::sin(kPi * u));
                break;
            }
            case MeshShape::Dome: {
                // Ring 0 is the rim (radius 1, height 0) and ring 1 the pole (radius 0, height 1);
                // the dome opens toward +y only when yMin >= 0.
                const double ring = spec.centreFirst ? 1.0 - v : v;
                const double rho = std::cos(ring * kPi * 0.5);
                const double h = std::sin(ring * kPi * 0.5);
                const double phi = 2.0 * kPi * u;
                p = {rho * std::cos(phi), spec.yMin >= 0.0f ? h : -h, rho * std::sin(phi)};
                break;
            }
            case MeshShape::Tube: {
                const int ring = spec.ringsAlongRows ? r : k;
                double along = spec.ringsAlongRows ? v : u;
                const double round = spec.ringsAlongRows ? u : v;
                // ringRadius, when given, holds one radius per ring. The default tapers from 1 to
                // 0.3 and uses the even spacing, computed before ringAlong moves the ring.
                const double rho = spec.ringRadius ? spec.ringRadius[ring] : 1.0 - 0.7 * along;
                if (spec.ringAlong) along = spec.ringAlong[ring];
                const double phi = 2.0 * kPi * round;
                if (spec.along == Axis::Y) p = {rho * std::cos(phi), along, rho * std::sin(phi)};
                else p = {along, rho * std::cos(phi), rho * std::sin(phi)};
                break;
            }
            case MeshShape::Blade: {
                // The default width is widest near the middle and narrower at both ends; the blade
                // runs diagonally, with along and out both equal to u.
                const double w = spec.reach ? spec.reach[k] : 0.2 + 0.8 * std::sin(kPi * (0.15 + 0.85 * u));
                Axis flat = Axis::Z;
                for (Axis a : {Axis::X, Axis::Y, Axis::Z})
                    if (a != spec.along && a != spec.out) flat = a;
                Coord(p, spec.along) = u;
                Coord(p, spec.out) = spec.outNegative ? -u : u;
                Coord(p, flat) = (v - 0.5) * w;
                break;
            }
            }
            at(r, k) = p;
        }
    }

    // Closed rings: the last column (or row) is the first again, exactly.
    const bool ringCols = spec.shape == MeshShape::Dome || (spec.shape == MeshShape::Tube && spec.ringsAlongRows);
    const bool ringRows = spec.shape == MeshShape::Tube && !spec.ringsAlongRows;
    if (ringCols && K > 1)
        for (int r = 0; r < R; ++r) at(r, K - 1) = at(r, 0);
    if (ringRows && R > 1)
        for (int k = 0; k < K; ++k) at(R - 1, k) = at(0, k);

    const bool half = spec.shape == MeshShape::HalfShell;
    // Sectioned half shells keep their section coordinates; every other shape is stretched to fill
    // the spec's box.
    if (!(half && spec.sections)) {
        Fit(pts, &P3::x, spec.xMin, spec.xMax);
        Fit(pts, &P3::y, spec.yMin, half ? std::min(spec.yMax, 0.0f) : spec.yMax);
        Fit(pts, &P3::z, spec.zMin, spec.zMax);
    }
    if (half)  // the top and bottom lines lie on the mid-plane
        for (P3& p : pts)
            if (std::fabs(p.y) < 1e-9) p.y = 0.0;

    // Bending needs fitted coordinates, because the deltas compare them with the samples' final
    // coordinates.
    if (half && spec.anchorSpread > 0) BendToAnchors(spec, pts, R, K);

    // Bit r of pointRows collapses row r to the mean of its points, as at a tip or pole; rows 32
    // and above never collapse.
    for (int r = 0; r < R; ++r) {
        if (!(spec.pointRows & (1u << r)) || r >= 32) continue;
        P3 mean;
        for (int k = 0; k < K; ++k) {
            mean.x += at(r, k).x / K;
            mean.y += at(r, k).y / K;
            mean.z += at(r, k).z / K;
        }
        for (int k = 0; k < K; ++k) at(r, k) = mean;
    }

    // Pins row 0 to the root line, a polyline of (along, out) pairs with at least two points.
    if (spec.shape == MeshShape::Fin && spec.rootLine && spec.rootLineCount > 1) {
        const float(*line)[2] = spec.rootLine;
        const int n = spec.rootLineCount;
        P3 boxLo{spec.xMin, spec.yMin, spec.zMin}, boxHi{spec.xMax, spec.yMax, spec.zMax};
        const double lo = Coord(boxLo, spec.out), hi = Coord(boxHi, spec.out);
        for (int k = 0; k < K; ++k) {
            P3& p = at(0, k);
            const double a = Coord(p, spec.along);
            // Finds the segment containing a, with the last segment taking anything beyond it.
            // Line (0, 0.2), (0.5, 0.6), (1, 0.4) with a = 0.75 gives segment 1, w = 0.5 and o =
            // 0.5.
            int i = 0;
            while (i + 2 < n && a > line[i + 1][0]) ++i;
            const double span = line[i + 1][0] - line[i][0];
            // w is clamped, so an a outside the line takes the end value; a zero-length segment
            // takes its first point.
            const double w = span != 0.0 ? std::clamp((a - line[i][0]) / span, 0.0, 1.0) : 0.0;
            double o = line[i][1] + w * (line[i + 1][1] - line[i][1]);
            // The inset always moves the root toward zero on the out axis, whichever way the fin
            // points; the result is then held inside the box.
            o += spec.outNegative ? spec.rootInset : -spec.rootInset;
            Coord(p, spec.out) = std::clamp(o, lo, hi);
        }
    }

    for (int i = 0; i < spec.sampleCount; ++i) {
        const SamplePoint& sp = spec.samples[i];
        if (!sp.positionOnly) continue;
        // Row and column are mapped through any reversal, so a sample's indices name the cell of
        // the final table.
        const int r = spec.reverseRows ? R - 1 - sp.row : sp.row;
        const int k = spec.reverseCols ? K - 1 - sp.col : sp.col;
        if (r >= 0 && r < R && k >= 0 && k < K) at(r, k) = {sp.v.x, sp.v.y, sp.v.z};
    }

    // Reference points: normals face away from them.
    P3 centre;
    // The mean of all points, used as a fallback reference.
    for (const P3& p : pts) {
        centre.x += p.x / pts.size();
        centre.y += p.y / pts.size();
        centre.z += p.z / pts.size();
    }
    for (int r = 0; r < R; ++r)
        for (int k = 0; k < K; ++k) {
            P3 ref = centre;
            // Shells and tubes get a radial reference on the axis at the same x, so normals point
            // outward from it.
            if (spec.shape == MeshShape::HalfShell || spec.shape == MeshShape::Tube) {
                ref.x = at(r, k).x;
                ref.y = spec.shape == MeshShape::HalfShell ? 0.0 : (spec.yMin + spec.yMax) * 0.5;
                ref.z = (spec.zMin + spec.zMax) * 0.5;
                if (spec.sections) ref.z = spec.sections[k].zWidest;
                if (spec.shape == MeshShape::Tube && spec.along == Axis::Y) {
                    // Away from the centre of the ring's base on the head.
                    ref.x = (spec.xMin + spec.xMax) * 0.5;
                    ref.y = spec.yMin >= 0.0f ? spec.yMin : spec.yMax;
                }
            } else if (spec.shape == MeshShape::Dome) {
                // Domes look away from a point one unit beyond the base side.
                ref.y = spec.yMin >= 0.0f ? spec.yMin - 1.0 : spec.yMax + 1.0;
            } else {
                // Fins and blades get a reference one unit toward +y, so their normals face -y.
                ref = at(r, k);
                ref.y += 1.0;  // fins face the left side (-y)
            }
            refs[static_cast<size_t>(r) * K + k] = ref;
        }

    // A round shell can fall back to the centre test for the facing direction; a tube along y
    // cannot.
    const bool roundShell = spec.shape == MeshShape::HalfShell || (spec.shape == MeshShape::Tube && spec.along != Axis::Y);
    std::vector<PartVertex> table(pts.size());
    for (int r = 0; r < R; ++r)
        for (int k = 0; k < K; ++k) {
            const P3& p = at(r, k);
            // Central differences inside the grid and one-sided differences at its borders;
            // collapsed rows give zero differences.
            const P3 du = Sub(at(r, std::min(k + 1, K - 1)), at(r, std::max(k - 1, 0)));
            const P3 dv = Sub(at(std::min(r + 1, R - 1), k), at(std::max(r - 1, 0), k));
            P3 n = Cross(du, dv);
            const P3& ref = refs[static_cast<size_t>(r) * K + k];
            const P3 out = Sub(p, ref);
            // A degenerate normal, as on a collapsed row, falls back to the direction away from
            // the reference, and then to -y.
            if (Len(n) < 1e-12) n = out;
            if (Len(n) < 1e-12) n = {0.0, -1.0, 0.0};
            double facing = Dot(n, out);
            // At a shell's ends (a snout's tip) and wherever its surface faces
            // across the radial reference, the mesh's centre decides.
            const bool endColumn = k == 0 || k == K - 1;
            // At the end columns, or where the normal is more than 60 degrees from the radial
            // direction (|cos| < 0.5), the side is decided against the mesh centre at the
            // reference height.
            if (roundShell && (endColumn || std::fabs(facing) < 0.5 * Len(n) * Len(out)))
                facing = Dot(n, Sub(p, {centre.x, ref.y, centre.z}));
            // Only the sign is decided by facing; the normal is then normalised.
            if (facing < 0.0) n = {-n.x, -n.y, -n.z};
            const double len = Len(n);
            PartVertex& t = table[static_cast<size_t>(r) * K + k];
            t.x = static_cast<float>(p.x);
            t.y = static_cast<float>(p.y);
            t.z = static_cast<float>(p.z);
            t.nx = static_cast<float>(n.x / len);
            t.ny = static_cast<float>(n.y / len);
            t.nz = static_cast<float>(n.z / len);
            // By default s follows the columns and t the rows; sAlongRows swaps them.
            double su = Frac(k, K), tv = Frac(r, R);
            if (spec.sAlongRows) std::swap(su, tv);
            // s comes from x within the box, and t is the arc length down column k, so spacing
            // follows the surface. Segments of 1 and 3 put row 1 at t 0.25.
            if (spec.unwrapped) {
                su = spec.xMax > spec.xMin ? (p.x - spec.xMin) / (spec.xMax - spec.xMin) : 0.0;
                double run = 0.0, total = 0.0;
                for (int q = 1; q < R; ++q) {
                    const double d = Len(Sub(at(q, k), at(q - 1, k)));
                    total += d;
                    if (q <= r) run += d;
                }
                tv = total > 0.0 ? run / total : 0.0;
            }
            // tRising is applied before any projection, so a side projection or dome overrides it.
            if (spec.tRising) tv = 1.0 - tv;
            // A planar projection onto x and z, with t flipped so that zMax maps to 0; an empty
            // extent maps to 0.5.
            if (spec.sideProjection) {
                su = spec.xMax > spec.xMin ? (p.x - spec.xMin) / (spec.xMax - spec.xMin) : 0.5;
                tv = spec.zMax > spec.zMin ? 1.0 - (p.z - spec.zMin) / (spec.zMax - spec.zMin) : 0.5;
            } else if (spec.shape == MeshShape::Dome) {
                // A disc in the picture: the eye's face projected along y.
                su = spec.xMax > spec.xMin ? (p.x - spec.xMin) / (spec.xMax - spec.xMin) : 0.5;
                tv = spec.zMax > spec.zMin ? 1.0 - (p.z - spec.zMin) / (spec.zMax - spec.zMin) : 0.5;
            }
            t.s = static_cast<float>(spec.sMin + (spec.sMax - spec.sMin) * su);
            // tv 0 gives tMax and tv 1 gives tMin.
            t.t = static_cast<float>(spec.tMax - (spec.tMax - spec.tMin) * tv);
        }

    // Applied before reversal, so it always groups row 0 of the generated layout.
    if (spec.rootGroup > 1)  // the root row (row 0 as generated) shares its points
        for (int k = 0; k < K; ++k) {
            // Each group of rootGroup columns takes its middle column's vertex. With rootGroup 3,
            // columns 0..2 take column 1 and 3..5 take column 4; the last partial group is held to
            // K - 1.
            const int lead = std::min(K - 1, (k / spec.rootGroup) * spec.rootGroup + spec.rootGroup / 2);
            table[static_cast<size_t>(k)] = table[static_cast<size_t>(lead)];
        }
    // Flips the table so that row r takes generated row R - 1 - r, and likewise for columns.
    if (spec.reverseRows || spec.reverseCols) {
        std::vector<PartVertex> flipped(table.size());
        for (int r = 0; r < R; ++r)
            for (int k = 0; k < K; ++k)
                flipped[static_cast<size_t>(r) * K + k] =
                    table[static_cast<size_t>(spec.reverseRows ? R - 1 - r : r) * K + (spec.reverseCols ? K - 1 - k : k)];
        table.swap(flipped);
    }
    // Copies act on the final layout; any copy with an index out of range is skipped.
    for (int i = 0; i < spec.copyCount; ++i) {
        const PointCopy& c = spec.copies[i];
        if (c.fromRow >= 0 && c.fromRow < R && c.fromCol >= 0 && c.fromCol < K && c.toRow >= 0 && c.toRow < R &&
            c.toCol >= 0 && c.toCol < K)
            table[static_cast<size_t>(c.toRow) * K + c.toCol] = table[static_cast<size_t>(c.fromRow) * K + c.fromCol];
    }
    // Full samples replace the whole vertex, normal and texture included, after every computed
    // step.
    for (int i = 0; i < spec.sampleCount; ++i) {
        const SamplePoint& sp = spec.samples[i];
        if (sp.positionOnly || sp.row < 0 || sp.row >= R || sp.col < 0 || sp.col >= K) continue;
        table[static_cast<size_t>(sp.row) * K + sp.col] = sp.v;
    }
    // The zeroed row is applied last, so it overrides copies and samples.
    if (spec.zeroRow >= 0 && spec.zeroRow < R)
        for (int k = 0; k < K; ++k) table[static_cast<size_t>(spec.zeroRow) * K + k] = PartVertex{};
    return table;
}

}  // namespace pelagora::geometry
