// Seen from ahead, a closed mouth shows no way into the head: every line of
// sight toward the face first meets a part's outer side (a hole would let it
// meet a part from inside, or pass the face without meeting one).
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "fish/FishRedDevil.h"
#include "fish/FishDiscus.h"

using namespace pelagora::fish;

namespace {

struct V3 {
    double x, y, z;
};
V3 Sub(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 Cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

struct Triangle {
    V3 p[3];
    V3 outward;  // the stored normals' mean: which side is the part's outside
};

// The triangles of a part's grid, columns [col0, col1) of it, both halves
// (the mirrored half has y and the normals' y negated).
void AddPart(const PartMesh& m, int col0, int col1, std::vector<Triangle>& out)
{
    auto at = [&](int r, int k, double sy) {
        const PartVertex& v = m.table[static_cast<size_t>(r) * m.cols + k];
        return std::pair<V3, V3>{{v.x, sy * v.y, v.z}, {v.nx, sy * v.ny, v.nz}};
    };
    for (double sy : {1.0, -1.0})
        for (int r = 0; r + 1 < m.rows; ++r)
            for (int k = col0; k + 1 < col1; ++k) {
                const auto a = at(r, k, sy), b = at(r + 1, k, sy), c = at(r, k + 1, sy), d = at(r + 1, k + 1, sy);
                for (const auto& t : {std::array{a, b, c}, std::array{b, d, c}}) {
                    Triangle tri;
                    V3 n{0, 0, 0};
                    for (int i = 0; i < 3; ++i) {
                        tri.p[i] = t[i].first;
                        n = {n.x + t[i].second.x, n.y + t[i].second.y, n.z + t[i].second.z};
                    }
                    tri.outward = n;
                    out.push_back(tri);
                }
            }
}

// Where the line (-1, y, z) + s (1, 0, 0) first meets a triangle: the
// triangle's facing along the line (< 0: its outer side faces the viewer).
std::optional<double> FirstFacing(const std::vector<Triangle>& tris, double y, double z)
{
    const V3 o{-1.0, y, z}, d{1.0, 0.0, 0.0};
    double best = 1e9;
    std::optional<double> facing;
    for (const Triangle& t : tris) {
        const V3 e1 = Sub(t.p[1], t.p[0]), e2 = Sub(t.p[2], t.p[0]);
        const V3 h = Cross(d, e2);
        const double a = Dot(e1, h);
        if (std::fabs(a) < 1e-12) continue;
        const V3 s = Sub(o, t.p[0]);
        const double u = Dot(s, h) / a;
        if (u < 0 || u > 1) continue;
        const V3 q = Cross(s, e1);
        const double v = Dot(d, q) / a;
        if (v < 0 || u + v > 1) continue;
        const double dist = Dot(e2, q) / a;
        if (dist <= 0 || dist >= best) continue;
        best = dist;
        V3 n = Cross(e1, e2);
        if (Dot(n, t.outward) < 0) n = {-n.x, -n.y, -n.z};
        facing = n.x / std::sqrt(Dot(n, n));
    }
    return facing;
}

struct FaceCase {
    const char* fish;
    const PartMesh& (*mesh)(int);
    int body, faceCols;          // the body and how many of its columns make the face
    std::vector<int> mouthParts; // drawn whole
    int sightCol;                // the body column whose cross-section the lines of sight fill
};

} // namespace

TEST(FaceFromAhead, ClosedMouthShowsNoWayIn)
{
    using D = CFishDiscus;
    using R = CFishRedDevil;
    const FaceCase cases[] = {
        {"discus", D::Mesh, D::kBody, 3, {D::kLowerLip, D::kUpperLip}, 1},
        {"red devil", R::Mesh, R::kBody, 3, {R::kLowerJaw, R::kUpperJaw}, 1},
    };
    for (const FaceCase& c : cases) {
        std::vector<Triangle> tris;
        const PartMesh& body = c.mesh(c.body);
        AddPart(body, 0, c.faceCols, tris);
        for (int p : c.mouthParts) AddPart(c.mesh(p), 0, c.mesh(p).cols, tris);
        // The lines of sight: a grid over the sight column's cross-section,
        // kept a little inside its outline.
        double zLo = 1e9, zHi = -1e9, yLo = 0;
        for (int r = 0; r < body.rows; ++r) {
            const PartVertex& v = body.table[static_cast<size_t>(r) * body.cols + c.sightCol];
            zLo = std::min(zLo, static_cast<double>(v.z));
            zHi = std::max(zHi, static_cast<double>(v.z));
            yLo = std::min(yLo, static_cast<double>(v.y));
        }
        int holes = 0;
        for (int i = 1; i < 40; ++i)
            for (int j = 1; j < 20; ++j) {
                const double z = zLo + (zHi - zLo) * i / 40.0;
                const double y = 0.9 * yLo * j / 20.0;
                // Only where the sight column's outline covers (y, z).
                bool inside = false;
                for (int r = 0; r + 1 < body.rows && !inside; ++r) {
                    const PartVertex& a = body.table[static_cast<size_t>(r) * body.cols + c.sightCol];
                    const PartVertex& b = body.table[static_cast<size_t>(r + 1) * body.cols + c.sightCol];
                    if ((a.z - z) * (b.z - z) <= 0 && std::fabs(b.z - a.z) > 1e-9) {
                        const double yy = a.y + (b.y - a.y) * (z - a.z) / (b.z - a.z);
                        inside = y >= 0.9 * yy;
                    }
                }
                if (!inside) continue;
                const std::optional<double> f = FirstFacing(tris, y, z);
                if (!f || *f > 0.02) {
                    ++holes;
                    ADD_FAILURE() << c.fish << ": from ahead at y " << y << ", z " << z
                                  << (f ? " the first part met shows its inside" : " no part is met");
                }
            }
        EXPECT_EQ(holes, 0) << c.fish;
    }
}
