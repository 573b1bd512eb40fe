/*
 * Checks the rest geometry of several fish classes' part tables so that no gap or inward face
 * shows: jaws meet the body's head-end column, the body's tail-end column is narrow, eye caps
 * cover their ring, and snout-tip normals point outward. FishMeshes wraps each class's static Mesh
 * and Spec accessors and its part count in std::function, so one loop can walk different classes.
 * Find picks a part by its spec name, and At reads a vertex from the row-major table. Distances
 * are computed in double from point-to-segment projections clamped to the segment's ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>

#include "fish/FishAmago.h"
#include "fish/FishSockeyeSalmon.h"
#include "fish/FishTelescopeGoldfish.h"
#include "fish/FishGuppy.h"
#include "fish/FishKoi.h"
#include "fish/FishRedBetta.h"
#include "fish/FishPerch.h"

using namespace pelagora::fish;

namespace {

struct FishMeshes {
    const char* fish;
    std::function<int()> count;
    std::function<const PartMesh&(int)> mesh;
    std::function<const MeshSpec&(int)> spec;
};

// The lambdas capture only the count; meshes and specs are read through the class's static Mesh
// and Spec on each call.
template <class Fish>
FishMeshes Of(const char* name, int meshes)
{
    return {name, [meshes] { return meshes; }, [](int i) -> const PartMesh& { return Fish::Mesh(i); },
            [](int i) -> const MeshSpec& { return Fish::Spec(i); }};
}

// Linear search by spec name: the first match wins and -1 means absent, which every caller asserts
// against before using the index.
int Find(const FishMeshes& f, const char* name)
{
    for (int i = 0; i < f.count(); ++i)
        if (std::strcmp(f.spec(i).name, name) == 0) return i;
    return -1;
}

// The row index is widened to size_t before it is multiplied by cols.
const PartVertex& At(const PartMesh& m, int r, int k) { return m.table[static_cast<size_t>(r) * m.cols + k]; }

// Distance from p to the polyline through column k of the body's rows.
double ToBodyColumn(const PartMesh& body, int k, const PartVertex& p)
{
    double best = std::numeric_limits<double>::max();
    for (int r = 0; r + 1 < body.rows; ++r) {
        const PartVertex &a = At(body, r, k), &b = At(body, r + 1, k);
        const double d[3] = {b.x - a.x, b.y - a.y, b.z - a.z}, q[3] = {p.x - a.x, p.y - a.y, p.z - a.z};
        const double dd = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
        // Projects p onto segment a-b, and a zero-length segment uses t = 0, the distance to a.
        // Clamping to [0, 1] keeps the nearest point on the segment: a = (0,0,0), b = (1,0,0) and
        // p = (2,1,0) give t = 2, clamped to 1, so the distance is 1.
        double t = dd > 0 ? (q[0] * d[0] + q[1] * d[1] + q[2] * d[2]) / dd : 0.0;
        t = std::fmax(0.0, std::fmin(1.0, t));
        const double e[3] = {q[0] - t * d[0], q[1] - t * d[1], q[2] - t * d[2]};
        best = std::fmin(best, std::sqrt(e[0] * e[0] + e[1] * e[1] + e[2] * e[2]));
    }
    // With fewer than two rows there are no segments and the result stays the largest double, so
    // the expectation fails.
    return best;
}

// Each jaw's column next to the body lies on the body's head-end ring: no gap
// through which one would look into the body from ahead.
TEST(PartClosure, JawsMeetTheBodysHeadEnd)
{
    const FishMeshes fish[] = {Of<CFishAmago>("Amago", CFishAmago::MeshCount()), Of<CFishKoi>("Koi", CFishKoi::kMeshCount),
                               Of<CFishPerch>("slot 8", CFishPerch::kPartCount),
                               Of<CFishSockeyeSalmon>("SockeyeSalmon", CFishSockeyeSalmon::MeshCount())};
    for (const FishMeshes& f : fish) {
        const int body = Find(f, "body");
        ASSERT_GE(body, 0) << f.fish;
        const PartMesh& b = f.mesh(body);
        for (const char* jawName : {"upper jaw", "lower jaw"}) {
            const int jaw = Find(f, jawName);
            ASSERT_GE(jaw, 0) << f.fish << " " << jawName;
            const PartMesh& m = f.mesh(jaw);
            // The body end is the column whose points lie furthest back.
            int joinCol = 0;
            // Larger x is taken as further back; the column is picked by its x sum over all rows,
            // and the strict > keeps the lower column on a tie.
            double bestX = -1e9;
            for (int k = 0; k < m.cols; ++k) {
                double x = 0;
                for (int r = 0; r < m.rows; ++r) x += At(m, r, k).x;
                if (x > bestX) bestX = x, joinCol = k;
            }
            for (int r = 0; r < m.rows; ++r) {
                const PartVertex& p = At(m, r, joinCol);
                if (p.x == 0.0f && p.y == 0.0f && p.z == 0.0f) continue;  // a collapsed row
                EXPECT_LT(ToBodyColumn(b, 0, p), 2e-3) << f.fish << " " << jawName << " row " << r << " at x " << p.x;
            }
        }
    }
}

// The body's tail end, seen from behind, is a slit the tail fin covers, not
// an open ring one looks into.
TEST(PartClosure, BodyEndsNarrowToTheMidPlane)
{
    const FishMeshes fish[] = {Of<CFishAmago>("Amago", CFishAmago::MeshCount()), Of<CFishKoi>("Koi", CFishKoi::kMeshCount),
                               Of<CFishPerch>("slot 8", CFishPerch::kPartCount),
                               Of<CFishSockeyeSalmon>("SockeyeSalmon", CFishSockeyeSalmon::MeshCount()),
                               Of<CFishTelescopeGoldfish>("TelescopeGoldfish", CFishTelescopeGoldfish::kPartCount)};
    for (const FishMeshes& f : fish) {
        const int body = Find(f, "body");
        ASSERT_GE(body, 0) << f.fish;
        const PartMesh& b = f.mesh(body);
        const int last = b.cols - 1;
        double x0 = 0, xLast = 0;
        for (int r = 0; r < b.rows; ++r) x0 += At(b, r, 0).x, xLast += At(b, r, last).x;
        // The column with the greater x sum is the tail end, since the jaw test also takes larger
        // x as further back; a tie picks column 0.
        const int tailCol = xLast > x0 ? last : 0;
        double halfWidth = 0;
        // The half width is the largest |y| on that column; the 0.006 tolerance allows a slit but
        // not an open ring.
        for (int r = 0; r < b.rows; ++r) halfWidth = std::fmax(halfWidth, std::fabs(At(b, r, tailCol).y));
        EXPECT_LT(halfWidth, 0.006) << f.fish << " tail-end column " << tailCol;
    }
}

// An eye cap is one quad over four points of the tube's outer ring: the other
// points of that ring lie on the quad's edges, so no sliver of the tube's
// inside shows round the pupil.
TEST(PartClosure, EyeCapsCloseTheirRing)
{
    const FishMeshes fish[] = {Of<CFishTelescopeGoldfish>("TelescopeGoldfish", CFishTelescopeGoldfish::kPartCount),
                               Of<CFishGuppy>("Guppy", CFishGuppy::kPartCount)};
    for (const FishMeshes& f : fish) {
        int caps = 0;
        for (int i = 0; i < f.count(); ++i) {
            const PartMesh& m = f.mesh(i);
            // A negative cap row marks a part without a cap.
            if (m.cap.row < 0) continue;
            ++caps;
            const PartVertex* q[4];
            for (int c = 0; c < 4; ++c) q[c] = &At(m, m.cap.row, m.cap.cols[c]);
            // Each point of the cap row, the four corners included, must lie within 1e-5 of one of
            // the edges q0-q1, q1-q2, q2-q3 or q3-q0.
            for (int k = 0; k < m.cols; ++k) {
                const PartVertex& p = At(m, m.cap.row, k);
                double best = 1e9;
                for (int e = 0; e < 4; ++e) {
                    const PartVertex &a = *q[e], &b = *q[(e + 1) % 4];
                    const double d[3] = {b.x - a.x, b.y - a.y, b.z - a.z}, w[3] = {p.x - a.x, p.y - a.y, p.z - a.z};
                    const double dd = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
                    const double t = std::fmax(0.0, std::fmin(1.0, dd > 0 ? (w[0] * d[0] + w[1] * d[1] + w[2] * d[2]) / dd : 0.0));
                    const double r[3] = {w[0] - t * d[0], w[1] - t * d[1], w[2] - t * d[2]};
                    best = std::fmin(best, std::sqrt(r[0] * r[0] + r[1] * r[1] + r[2] * r[2]));
                }
                EXPECT_LT(best, 1e-5) << f.fish << " part " << f.spec(i).name << " ring point " << k;
            }
        }
        // Each fish listed must have exactly two capped parts.
        EXPECT_EQ(caps, 2) << f.fish;
    }
}

// At a snout's tip the surface faces forward: every normal of the tip column
// points away from the part's centre (taken on the mid-plane), never back
// into the head.
TEST(PartClosure, SnoutTipNormalsFaceOutward)
{
    struct Case {
        FishMeshes fish;
        const char* part;
        int col;
    };
    // The tip column differs by part: 3 for the Amago jaws, 2 for the TelescopeGoldfish lower jaw,
    // and 0 otherwise.
    const Case cases[] = {
        {Of<CFishAmago>("Amago", CFishAmago::MeshCount()), "upper jaw", 3},
        {Of<CFishAmago>("Amago", CFishAmago::MeshCount()), "lower jaw", 3},
        {Of<CFishSockeyeSalmon>("SockeyeSalmon", CFishSockeyeSalmon::MeshCount()), "upper jaw", 0},
        {Of<CFishSockeyeSalmon>("SockeyeSalmon", CFishSockeyeSalmon::MeshCount()), "lower jaw", 0},
        {Of<CFishKoi>("Koi", CFishKoi::kMeshCount), "lower jaw", 0},
        {Of<CFishRedBetta>("RedBetta", CFishRedBetta::kMeshCount), "head top", 0},
        {Of<CFishRedBetta>("RedBetta", CFishRedBetta::kMeshCount), "head bottom", 0},
        {Of<CFishTelescopeGoldfish>("TelescopeGoldfish", CFishTelescopeGoldfish::kPartCount), "lower jaw", 2},
    };
    for (const Case& c : cases) {
        const int i = Find(c.fish, c.part);
        ASSERT_GE(i, 0) << c.fish.fish << " " << c.part;
        const PartMesh& m = c.fish.mesh(i);
        // The centre averages x and z over the non-collapsed vertices; its y is left at 0, the
        // mid-plane, which is why p.y is used unshifted below.
        double centre[3] = {0, 0, 0};
        int n = 0;
        for (int r = 0; r < m.rows; ++r)
            for (int k = 0; k < m.cols; ++k) {
                const PartVertex& p = At(m, r, k);
                if (p.x == 0.0f && p.y == 0.0f && p.z == 0.0f) continue;
                centre[0] += p.x, centre[2] += p.z, ++n;
            }
        centre[0] /= n, centre[2] /= n;
        for (int r = 0; r < m.rows; ++r) {
            const PartVertex& p = At(m, r, c.col);
            if (p.x == 0.0f && p.y == 0.0f && p.z == 0.0f) continue;
            // This is the dot product of the normal with the vector from the centre; e.g. p = (1,
            // 0, 0), a centre at the origin and normal (1, 0, 0) give 1, which passes.
            const double out = p.nx * (p.x - centre[0]) + p.ny * p.y + p.nz * (p.z - centre[2]);
            EXPECT_GT(out, 0.0) << c.fish.fish << " " << c.part << " row " << r << " normal (" << p.nx << ", " << p.ny
                                << ", " << p.nz << ")";
        }
    }
}

}  // namespace
