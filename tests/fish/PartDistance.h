#pragma once
// How far a point lies from a part's surface: the grid's quads taken as two
// triangles each, the stored half only (every part keeps its y <= 0 half).
#include <algorithm>
#include <cmath>
#include <limits>

#include "geometry/PartMesh.h"

using namespace pelagora::geometry;

namespace partdistance {

struct V3 {
    double x, y, z;
};
inline V3 Sub(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline double Dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline V3 Along(V3 a, V3 d, double t) { return {a.x + t * d.x, a.y + t * d.y, a.z + t * d.z}; }
inline V3 Of(const PartVertex& v) { return {v.x, v.y, v.z}; }

// The point of triangle abc nearest to p.
inline V3 NearestOnTriangle(V3 p, V3 a, V3 b, V3 c)
{
    const V3 ab = Sub(b, a), ac = Sub(c, a), ap = Sub(p, a);
    const double d1 = Dot(ab, ap), d2 = Dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    const V3 bp = Sub(p, b);
    const double d3 = Dot(ab, bp), d4 = Dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    const double vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return Along(a, ab, d1 / (d1 - d3));
    const V3 cp = Sub(p, c);
    const double d5 = Dot(ab, cp), d6 = Dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const double vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return Along(a, ac, d2 / (d2 - d6));
    const double va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0)
        return Along(b, Sub(c, b), (d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const double denom = 1.0 / (va + vb + vc);
    const double v = vb * denom, w = vc * denom;
    return {a.x + ab.x * v + ac.x * w, a.y + ab.y * v + ac.y * w, a.z + ab.z * v + ac.z * w};
}

// Distance from p to the surface of mesh m (its table, at size 1).
inline double ToSurface(const PartMesh& m, V3 p)
{
    double best = std::numeric_limits<double>::max();
    auto at = [&](int r, int k) { return Of(m.table[static_cast<size_t>(r) * m.cols + k]); };
    for (int r = 0; r + 1 < m.rows; ++r)
        for (int k = 0; k + 1 < m.cols; ++k) {
            const V3 a = at(r, k), b = at(r + 1, k), c = at(r, k + 1), d = at(r + 1, k + 1);
            for (const V3& q : {NearestOnTriangle(p, a, b, c), NearestOnTriangle(p, b, d, c)}) {
                const V3 e = Sub(p, q);
                best = std::min(best, std::sqrt(Dot(e, e)));
            }
        }
    return best;
}

} // namespace partdistance
