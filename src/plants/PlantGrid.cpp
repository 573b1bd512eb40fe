/*
 * Builds the stored point grids of plant parts (tubes along a line or through given rings, arched
 * blades and flat leaf sheets) and reshapes grids by transposing them or fitting them to a box.
 * Each builder walks its rows, places a centre along the part, spans the cross-section with two
 * unit vectors square to the part's direction, and stores each point with a unit normal and a
 * texture coordinate, dividing positions by the given scale. The small vector helpers in the
 * unnamed namespace serve every builder. FitPlantGrid first builds one piecewise linear map per
 * axis from the grid's extremes and the kept points, then moves every point through the maps and
 * divides its normal by the slopes.
 */
#include "plants/PlantGrid.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include "plants/Namespace.h"

namespace pelagora::plants {

namespace {

struct V3 {
    float x, y, z;
};

V3 Sub(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 Add(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 Mul(V3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
V3 Cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
V3 Unit(V3 a)
{
    const float l = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
    // A zero-length vector comes back as +z instead of being divided by zero, so a root equal to
    // its tip still yields a usable frame.
    return l > 0 ? Mul(a, 1.0f / l) : V3{0, 0, 1};
}
V3 Of(PlantPoint p) { return {p.x, p.y, p.z}; }

// Two unit vectors across the direction d.
void Across(V3 d, V3& u, V3& w)
{
    // The reference switches to x when d lies near z, so the cross product never comes close to
    // zero; u and w then form a right-angled frame with d.
    const V3 ref = std::fabs(d.z) < 0.9f ? V3{0, 0, 1} : V3{1, 0, 0};
    u = Unit(Cross(d, ref));
    w = Unit(Cross(d, u));
}

PartVertex Make(V3 p, V3 n, float s, float t, float scale)
{
    return {p.x / scale, p.y / scale, p.z / scale, n.x, n.y, n.z, s, t};
}

// One ring round 'centre' across the unit vectors u and w, its first point
// repeated last; 'lean' tips every normal along the tube.
void PushRing(PlantGrid& g, V3 centre, V3 u, V3 w, float rad, V3 lean, int sides, float s0, float s1, float t,
              float scale)
{
    const float kPi = 3.14159265f;
    for (int c = 0; c <= sides; ++c) {
        // c % sides puts the last point (c == sides) back at angle 0, which closes the ring, while
        // s still runs on to s1 there. With 4 sides the five points sit at 0, 90, 180, 270 and 0
        // degrees, with s at 0, 0.25, 0.5, 0.75 and 1 of the band.
        const float ang = 2 * kPi * static_cast<float>(c % sides) / static_cast<float>(sides);
        const V3 out = Add(Mul(u, std::cos(ang)), Mul(w, std::sin(ang)));
        const float s = s0 + (s1 - s0) * static_cast<float>(c) / static_cast<float>(sides);
        // The normal is the outward vector plus lean, normalised; with a zero lean it points
        // straight out from the centre.
        g.v.push_back(Make(Add(centre, Mul(out, rad)), Unit(Add(out, lean)), s, t, scale));
    }
}

}  // namespace

PlantGrid MakePlantTube(PlantPoint root, PlantPoint tip, int rings, int sides, float radius, bool pointTip,
                        PlantTexBand tex, float scale)
{
    // Each ring holds sides + 1 points because its first point is repeated.
    PlantGrid g{rings, sides + 1, {}};
    const V3 a = Of(root), b = Of(tip);
    const V3 d = Unit(Sub(b, a));
    V3 u, w;
    Across(d, u, w);
    const float kPi = 3.14159265f;
    for (int r = 0; r < rings; ++r) {
        // f runs from 0 to 1 over the rings, so more than one ring is needed for this division.
        const float f = static_cast<float>(r) / static_cast<float>(rings - 1);
        // A slight outward bow, so the stalk arches rather than runs straight.
        const V3 centre = Add(Add(a, Mul(Sub(b, a), f)), Mul(V3{0, 0, 1}, 0.08f * std::sin(kPi * f)));
        // The radius tapers to 70% at the tip: radius 1 over 5 rings gives 1, 0.925, 0.85, 0.775
        // and 0.7, with the last set to 0 when pointTip is set.
        const float rad = (pointTip && r == rings - 1) ? 0.0f : radius * (1.0f - 0.3f * f);
        PushRing(g, centre, u, w, rad, V3{0, 0, 0}, sides, tex.s0, tex.s1, tex.t0 + (tex.t1 - tex.t0) * f, scale);
    }
    return g;
}

PlantGrid MakePlantRingTube(const std::vector<PlantRing>& rings, int sides, float s0, float s1, float scale)
{
    const int n = static_cast<int>(rings.size());
    PlantGrid g{n, sides + 1, {}};
    for (int r = 0; r < n; ++r) {
        // The direction at a ring comes from its two neighbours, clamped at the ends, so an end
        // ring uses the one segment next to it.
        const PlantRing& lo = rings[static_cast<size_t>(r > 0 ? r - 1 : 0)];
        const PlantRing& hi = rings[static_cast<size_t>(r + 1 < n ? r + 1 : n - 1)];
        const V3 span = Sub(Of(hi.centre), Of(lo.centre));
        const float len = std::sqrt(span.x * span.x + span.y * span.y + span.z * span.z);
        const V3 d = Unit(span);
        V3 u, w;
        Across(d, u, w);
        // Where the tube widens the surface faces back down it, where it narrows forward.
        const float slope = len > 0 ? (hi.radius - lo.radius) / len : 0.0f;
        const PlantRing& ring = rings[static_cast<size_t>(r)];
        // The lean is -slope along d: a radius growing by 0.5 over a length of 1 adds -0.5 d to
        // each outward vector before it is normalised.
        PushRing(g, Of(ring.centre), u, w, ring.radius, Mul(d, -slope), sides, s0, s1, ring.t, scale);
    }
    return g;
}

PlantGrid MakePlantBlade(PlantPoint base, PlantPoint end, float width, int rows, int cols, bool pointTip,
                         bool endFirst, PlantTexBand tex, float scale)
{
    PlantGrid g{rows, cols, {}};
    // Sized first because rows are written out of order when endFirst is set.
    g.v.resize(static_cast<size_t>(rows * cols));
    const V3 a = Of(base), b = Of(end);
    const V3 d = Unit(Sub(b, a));
    V3 side = Cross(d, V3{0, 0, 1});
    // A blade running along z has no sideways direction from a cross with z, so x is taken
    // instead.
    if (std::sqrt(side.x * side.x + side.y * side.y + side.z * side.z) < 1e-4f) side = {1, 0, 0};
    side = Unit(side);
    const V3 n0 = Unit(Cross(side, d));
    const float kPi = 3.14159265f;
    for (int r = 0; r < rows; ++r) {
        // rows must exceed 1 for this division.
        const float f = static_cast<float>(r) / static_cast<float>(rows - 1);
        // Widest a little below the middle, narrowing to the end.
        float half = 0.5f * width * std::sin(kPi * (0.15f + 0.85f * f));
        if (pointTip && r == rows - 1) half = 0.0f;
        // The centre line bows along the face normal, by up to 0.12 at the middle.
        const V3 centre = Add(Add(a, Mul(Sub(b, a), f)), Mul(n0, 0.12f * std::sin(kPi * f)));
        for (int c = 0; c < cols; ++c) {
            // across runs from -1 to 1 over the columns; a single column stays on the centre line.
            const float across = cols > 1 ? 2.0f * static_cast<float>(c) / static_cast<float>(cols - 1) - 1.0f : 0.0f;
            // The edges curl a little, so the blade is a shallow trough.
            const V3 p = Add(Add(centre, Mul(side, across * half)), Mul(n0, 0.15f * half * across * across));
            // Normals tilt by 0.3 of the side vector at the edges, following the trough's curl.
            const V3 n = Unit(Add(n0, Mul(side, -0.3f * across)));
            const float s = tex.s0 + (tex.s1 - tex.s0) * (cols > 1 ? static_cast<float>(c) / (cols - 1) : 0.5f);
            const float t = tex.t0 + (tex.t1 - tex.t0) * f;
            // endFirst only changes where a row is stored; its position and t still follow r.
            const int row = endFirst ? rows - 1 - r : r;
            g.v[static_cast<size_t>(row * cols + c)] = Make(p, n, s, t, scale);
        }
    }
    return g;
}

PlantGrid TransposePlantGrid(const PlantGrid& g)
{
    // New row r holds old column r, so t.At(r, c) equals g.At(c, r).
    PlantGrid t{g.cols, g.rows, {}};
    for (int r = 0; r < t.rows; ++r)
        for (int c = 0; c < t.cols; ++c) t.v.push_back(g.At(c, r));
    return t;
}

PlantGrid MakePlantSheet(const PlantSheetShape& shape, int rows, int cols, PlantTexBand tex)
{
    PlantGrid g{rows, cols, {}};
    const V3 a = Of(shape.base), b = Of(shape.tip);
    const V3 len = Unit(Sub(b, a));
    const V3 hint = Of(shape.across);
    // Removes the part of the 'across' hint that lies along the length, so the side is square to
    // it; a hint parallel to the length leaves zero, which Unit turns into +z.
    const V3 side = Unit(Sub(hint, Mul(len, hint.x * len.x + hint.y * len.y + hint.z * len.z)));
    const V3 face = Unit(Cross(side, len));
    const float kPi = 3.14159265f;
    // The profile's power puts its widest point where asked.
    const float power = std::log(0.5f) / std::log(shape.widest);
    for (int r = 0; r < rows; ++r) {
        const float across = rows > 1 ? 2.0f * static_cast<float>(r) / static_cast<float>(rows - 1) - 1.0f : 0.0f;
        for (int c = 0; c < cols; ++c) {
            // cols must exceed 1 for this division.
            const float f = static_cast<float>(c) / static_cast<float>(cols - 1);
            const bool end = c == 0 || c == cols - 1;
            float half = shape.halfWidth * std::sin(kPi * std::pow(f, power));
            if (end) half = 0.0f;
            // Weighted so that the two ends come out exactly.
            V3 p = Add(Mul(a, 1.0f - f), Mul(b, f));
            // At column 1, (1 - f)^6 equals the denominator, so the heel moves those points back
            // by exactly heel times across squared. The pull fades fast toward the tip and is zero
            // on the centre row, where across is 0.
            if (!end && shape.heel > 0.0f)
                p = Sub(p, Mul(len, shape.heel * across * across * std::pow(1.0f - f, 6.0f) /
                                        std::pow(1.0f - 1.0f / static_cast<float>(cols - 1), 6.0f)));
            // The end columns get no bow and no width, so base and tip stay exactly where given.
            if (!end) p = Add(p, Mul(face, shape.bow * std::sin(kPi * f)));
            if (half > 0.0f) p = Add(Add(p, Mul(side, across * half)), Mul(face, shape.cup * half * across * across));
            // The normal tilts more with a larger cup and further from the centre row.
            const V3 n = Unit(Add(face, Mul(side, -2.0f * shape.cup * across)));
            const float s = tex.s0 + (tex.s1 - tex.s0) * f;
            // across from -1 to 1 maps onto t from t0 to t1.
            const float t = tex.t0 + (tex.t1 - tex.t0) * 0.5f * (across + 1.0f);
            g.v.push_back(Make(p, n, s, t, 1.0f));
        }
    }
    return g;
}

namespace {

// One axis of the fit: the knots (from, to) in rising order.
struct AxisMap {
    std::vector<std::pair<double, double>> knots;

    // A knot within 1e-7 of an existing one merges with it: a kept point replaces its target, an
    // extreme leaves it as it was.
    void Add(double from, double to, bool kept)
    {
        for (auto& k : knots)
            if (std::fabs(k.first - from) < 1e-7) {
                if (kept) k.second = to;
                return;
            }
        knots.emplace_back(from, to);
    }
    // The mapped value and the slope there.
    std::pair<float, double> operator()(float x) const
    {
        // Picks the first segment whose right knot is at or past x. An x beyond the last knot uses
        // the last segment and one before the first uses the first, so both ends extrapolate
        // linearly.
        for (size_t i = 0; i + 1 < knots.size(); ++i) {
            const auto& a = knots[i];
            const auto& b = knots[i + 1];
            if (x > b.first && i + 2 < knots.size()) continue;
            const double k = (b.second - a.second) / (b.first - a.first);
            // A hit on a knot returns its stored target exactly, with no interpolation rounding.
            if (x == a.first) return {static_cast<float>(a.second), k};
            if (x == b.first) return {static_cast<float>(b.second), k};
            return {static_cast<float>(a.second + (x - a.first) * k), k};
        }
        // With fewer than two knots the map is the identity with slope 1.
        return {x, 1.0};
    }
};

}  // namespace

void FitPlantGrid(PlantGrid& g, const float lo[3], const float hi[3], const std::vector<PlantPoint>& keep)
{
    AxisMap maps[3];
    for (int i = 0; i < 3; ++i) {
        // The bounds start inverted so that the first point sets both.
        float now[2] = {1e30f, -1e30f};
        for (const PartVertex& v : g.v) {
            const float p = i == 0 ? v.x : i == 1 ? v.y : v.z;
            now[0] = std::fmin(now[0], p);
            now[1] = std::fmax(now[1], p);
        }
        std::vector<std::pair<double, double>> kept;
        for (const PlantPoint& k : keep) {
            const float p = i == 0 ? k.x : i == 1 ? k.y : k.z;
            // Kept points map to themselves.
            kept.emplace_back(p, p);
        }
        // A kept point on a face of the box: what passes it comes back to it.
        for (const auto& k : kept) {
            // Example: grid minimum -0.3, lo 0 and a kept point at 0 give knots (-0.3, 0) and (0,
            // 0), a slope of 0, so every point from -0.3 to 0 lands on 0.
            if (std::fabs(k.first - lo[i]) < 1e-6) now[0] = std::fmin(now[0], static_cast<float>(k.first));
            if (std::fabs(k.first - hi[i]) < 1e-6) now[1] = std::fmax(now[1], static_cast<float>(k.first));
        }
        AxisMap& m = maps[i];
        // The extremes go in first without override, so a kept point at the same coordinate keeps
        // its own target.
        m.Add(now[0], lo[i], false);
        m.Add(now[1], hi[i], false);
        for (const auto& k : kept) m.Add(k.first, k.second, true);
        // Sorted by source coordinate, as operator() walks the segments in rising order.
        std::sort(m.knots.begin(), m.knots.end());
    }
    for (PartVertex& v : g.v) {
        float* p[3] = {&v.x, &v.y, &v.z};
        double slope[3];
        for (int i = 0; i < 3; ++i) {
            const auto [to, k] = maps[i](*p[i]);
            *p[i] = to;
            // Slopes below 0.2, including flat or reversing segments, are raised to 0.2, so no
            // normal component is divided by zero or flips sign.
            slope[i] = std::fmax(k, 0.2);
        }
        // A stretch along an axis tips the surface's normal away from it.
        const V3 n = Unit({static_cast<float>(v.nx / slope[0]), static_cast<float>(v.ny / slope[1]),
                           static_cast<float>(v.nz / slope[2])});
        v.nx = n.x;
        v.ny = n.y;
        v.nz = n.z;
    }
}

}  // namespace pelagora::plants
