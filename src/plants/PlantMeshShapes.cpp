#include "plants/PlantMeshShapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "plants/MeshShape.h"
#include "plants/Namespace.h"

namespace pelagora::plants {

namespace {

constexpr double kPi = 3.14159265358979323846;

using V3 = V3d;
using Shape = PlantMeshShape;

double Rad(double deg) { return deg * kPi / 180.0; }

}  // namespace

CIndexedMesh MakeLeafClusterMesh()
{
    // How far the leaves fan out from the sides toward the front and back
    // (degrees), and how much the clump leans to the right.
    const double kDepth = 60.0;
    const double kLean = 0.1;
    Shape s;
    // Texture coordinates: a 12 x 3 grid over the upper part of the band for
    // the leaves (rows base to tip, columns edge, midrib, edge), and a 4 x 3
    // grid over its lower part for the crown and the stalks.
    int leafTex[12][3], stalkTex[4][3];
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 3; ++c) leafTex[r][c] = s.b.AddTexCoord(0.693f + 0.036f * c, 1.45f + (1.77f - 1.45f) * r / 11.0f);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) stalkTex[r][c] = s.b.AddTexCoord(0.705f + 0.012f * c, 1.18f + 0.08f * r);

    // The crown: a low dome of four rings of 12 and its top point, faceted.
    const double crownR = 0.07, crownH = 0.05;
    int crown[4][12];
    for (int i = 0; i < 4; ++i) {
        const double phi = i * (kPi / 2) / 4;
        for (int k = 0; k < 12; ++k) {
            const double a = k * 2 * kPi / 12;
            crown[i][k] = s.Point({crownR * std::cos(phi) * std::cos(a), crownH * std::sin(phi), crownR * std::cos(phi) * std::sin(a)});
        }
    }
    const int top = s.Point({0, crownH, 0});
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 12; ++k) {
            const int k1 = (k + 1) % 12;
            const V3 out = s.At(crown[i][k]) - V3{0, -crownH, 0};
            s.Quad(crown[i][k], crown[i][k1], crown[i + 1][k1], crown[i + 1][k], stalkTex[i][k % 3], stalkTex[i][k1 % 3],
                   stalkTex[i + 1][k1 % 3], stalkTex[i + 1][k % 3], out, CIndexedMeshBuilder::kFlat);
        }
    for (int k = 0; k < 12; ++k) {
        const int k1 = (k + 1) % 12;
        s.Face(crown[3][k], crown[3][k1], top, stalkTex[3][k % 3], stalkTex[3][k1 % 3], stalkTex[3][1], {0, 1, 0},
               CIndexedMeshBuilder::kFlat);
    }

    // 18 leaves fanning out to both sides of the crown, the outer ones oldest:
    // longer, lower and drooping more; the inner ones short and upright.
    const int rowsOf[18] = {12, 12, 12, 12, 12, 12, 11, 11, 11, 11, 11, 11, 10, 10, 10, 10, 9, 9};
    for (int i = 0; i < 18; ++i) {
        const double youth = i / 17.0;
        // Spread wide to the sides, less to the front and back.
        const double spread = std::fmod(i * 0.6180339887, 1.0) - 0.5;
        const double theta = Rad((i % 2 ? 180.0 : 0.0) + spread * kDepth);
        const double rise = Rad(28 + 52 * youth);
        const V3 side{-std::sin(theta), 0, std::cos(theta)};
        auto heading = [&](double elevation) {
            return V3{std::cos(elevation) * std::cos(theta), std::sin(elevation), std::cos(elevation) * std::sin(theta)};
        };

        // The stalk: a three-sided rod from inside the crown.
        const V3 d = heading(rise);
        const V3 up = Cross(side, d);
        const V3 base{crownR * 0.4 * std::cos(theta), crownH * 0.6, crownR * 0.4 * std::sin(theta)};
        const double stalkLen = 0.06 + 0.06 * (1 - youth);
        int stalk[4][3];
        for (int j = 0; j < 4; ++j) {
            const V3 c = base + d * (stalkLen * j / 3);
            const double radius = 0.010 - 0.002 * j / 3;
            for (int k = 0; k < 3; ++k) {
                const double a = k * 2 * kPi / 3;
                stalk[j][k] = s.Point(c + side * (radius * std::cos(a)) + up * (radius * std::sin(a)));
            }
        }
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) {
                const int k1 = (k + 1) % 3;
                const V3 axis = base + d * (stalkLen * j / 3);
                const V3 out = (s.At(stalk[j][k]) + s.At(stalk[j][k1])) * 0.5 - axis;
                s.Quad(stalk[j][k], stalk[j][k1], stalk[j + 1][k1], stalk[j + 1][k], stalkTex[j][k], stalkTex[j][k1],
                       stalkTex[j + 1][k1], stalkTex[j + 1][k], out, 100 + i);
            }

        // The blade, folded along its midrib, arching over as it goes.
        const int rows = rowsOf[i];
        const double length = 0.30 + 0.20 * (1 - youth);
        const double width = 0.07 + 0.035 * (1 - youth);
        const double droop = Rad(10 + 40 * (1 - youth));
        const double fold = Rad(24 + 10 * youth);
        V3 centre = base + d * stalkLen;
        int prev[3] = {0, 0, 0};
        for (int r = 0; r < rows; ++r) {
            const double u = static_cast<double>(r) / (rows - 1);
            if (r > 0) {
                const double mid = (r - 0.5) / (rows - 1);
                centre = centre + heading(rise - Rad(6) - droop * std::pow(mid, 1.5)) * (length / (rows - 1));
            }
            const V3 along = heading(rise - Rad(6) - droop * std::pow(u, 1.5));
            const V3 leafUp = Cross(side, along);
            const double w = width * std::fmax(0.05, std::sin(kPi * std::pow(u, 0.75)));
            const int tr = static_cast<int>(std::lround(r * 11.0 / (rows - 1)));
            const V3 lift = leafUp * (w * std::sin(fold));
            const int row[3] = {s.Point(centre - side * (w * std::cos(fold)) + lift), s.Point(centre),
                                s.Point(centre + side * (w * std::cos(fold)) + lift)};
            if (r > 0) {
                const int trPrev = static_cast<int>(std::lround((r - 1) * 11.0 / (rows - 1)));
                s.Quad(prev[0], prev[1], row[1], row[0], leafTex[trPrev][0], leafTex[trPrev][1], leafTex[tr][1],
                       leafTex[tr][0], leafUp, 2 * i);
                s.Quad(prev[1], prev[2], row[2], row[1], leafTex[trPrev][1], leafTex[trPrev][2], leafTex[tr][2],
                       leafTex[tr][1], leafUp, 2 * i + 1);
            }
            for (int c = 0; c < 3; ++c) prev[c] = row[c];
        }
    }

    // Into the model's frame, leaning a little to the right: upright once
    // turned 225 degrees about z.
    const double h = std::sqrt(0.5);
    for (int i = 0; i < s.b.PointCount(); ++i) {
        const auto p = s.b.Point(i);
        const double x = p[0] + kLean * p[1];
        s.b.SetPoint(i, static_cast<float>(-h * x - h * p[1]), static_cast<float>(h * x - h * p[1]), p[2]);
    }
    const float lo[3] = {-0.5f, -0.415f, -0.285f}, hi[3] = {0.5f, 0.415f, 0.285f};
    s.b.FitBox(lo, hi);
    return s.b.Build();
}

CIndexedMesh MakeHoteiATMesh()
{
    Shape s;
    int stalkTex[6][3], bladeTex[4][3];
    for (int m = 0; m < 6; ++m)
        for (int k = 0; k < 3; ++k) stalkTex[m][k] = s.b.AddTexCoord(0.334f + 0.1105f * k, 1.67f + 0.044f * m);
    for (int m = 0; m < 4; ++m)
        for (int k = 0; k < 3; ++k) bladeTex[m][k] = s.b.AddTexCoord(0.334f + 0.1105f * k, 1.67f + 0.22f * m / 3.0f);

    // The float: nine rings of nine round a stalk along x, swollen in the
    // middle and rising toward the blade, closed at both ends.
    auto axisAt = [](double u) { return V3{-0.5 + 0.45 * u, -0.15 + 0.1 * u * u, 0}; };
    int ring[9][9];
    for (int j = 0; j < 9; ++j) {
        const double u = j / 8.0;
        const double radius = 0.025 + 0.1 * std::sin(kPi * std::pow(u, 0.8));
        for (int k = 0; k < 9; ++k) {
            const double a = k * 2 * kPi / 9;
            ring[j][k] = s.Point(axisAt(u) + V3{0, radius * std::cos(a), radius * std::sin(a)});
        }
    }
    const int tail = s.Point(axisAt(0) - V3{0.01, 0, 0});
    const int head = s.Point(axisAt(1) + V3{0.01, 0, 0});
    auto texRow = [](int j) { return static_cast<int>(std::lround(j * 5 / 8.0)); };
    for (int k = 0; k < 9; ++k) {
        const int k1 = (k + 1) % 9;
        s.Face(tail, ring[0][k], ring[0][k1], stalkTex[0][1], stalkTex[0][k % 3], stalkTex[0][k1 % 3], {-1, 0, 0}, 0);
    }
    for (int j = 0; j < 8; ++j)
        for (int k = 0; k < 9; ++k) {
            const int k1 = (k + 1) % 9;
            const V3 out = (s.At(ring[j][k]) + s.At(ring[j][k1])) * 0.5 - axisAt(j / 8.0);
            s.Quad(ring[j][k], ring[j][k1], ring[j + 1][k1], ring[j + 1][k], stalkTex[texRow(j)][k % 3],
                   stalkTex[texRow(j)][k1 % 3], stalkTex[texRow(j + 1)][k1 % 3], stalkTex[texRow(j + 1)][k % 3], out, 0);
        }
    for (int k = 0; k < 9; ++k) {
        const int k1 = (k + 1) % 9;
        s.Face(head, ring[8][k], ring[8][k1], stalkTex[5][1], stalkTex[5][k % 3], stalkTex[5][k1 % 3], {1, 0, 0}, 0);
    }

    // The blade: 12 spokes by 7 rings round its centre, broader than long,
    // cupped, raised at the far side, its margin waved.
    const V3 centre{0.22, 0.05, 0};
    const int mid = s.Point(centre);
    int disc[8][12];
    for (int j = 1; j <= 7; ++j) {
        const double rho = j / 7.0;
        for (int k = 0; k < 12; ++k) {
            const double a = k * 2 * kPi / 12;
            const double lift = 0.12 * rho * rho + 0.08 * rho * std::cos(a) + 0.03 * std::pow(rho, 3) * std::sin(3 * a);
            disc[j][k] = s.Point(centre + V3{0.28 * rho * std::cos(a), lift, 0.46 * rho * std::sin(a)});
        }
    }
    auto bladeRow = [](int j) { return static_cast<int>(std::lround(j * 3 / 7.0)); };
    for (int k = 0; k < 12; ++k) {
        const int k1 = (k + 1) % 12;
        s.Face(mid, disc[1][k], disc[1][k1], bladeTex[0][1], bladeTex[1][k % 3], bladeTex[1][k1 % 3], {0, 1, 0}, 1);
    }
    const int firstBand = s.b.FaceCount();
    for (int j = 1; j < 7; ++j)
        for (int k = 0; k < 12; ++k) {
            const int k1 = (k + 1) % 12;
            const int ta = bladeTex[bladeRow(j)][k % 3], tb = bladeTex[bladeRow(j)][k1 % 3];
            const int tc = bladeTex[bladeRow(j + 1)][k % 3], td = bladeTex[bladeRow(j + 1)][k1 % 3];
            s.Face(disc[j][k], disc[j + 1][k], disc[j + 1][k1], ta, tc, td, {0, 1, 0}, 1);
            s.Face(disc[j][k], disc[j + 1][k1], disc[j][k1], ta, td, tb, {0, 1, 0}, 1);
        }
    // The waved margin is faceted: from the rim inward, each band's outer
    // faces before its inner ones, 110 faces in all.
    int crinkled = 0;
    for (int j = 6; j >= 1 && crinkled < 110; --j)
        for (int half = 0; half < 2 && crinkled < 110; ++half)
            for (int k = 0; k < 12 && crinkled < 110; ++k, ++crinkled)
                s.b.SetShading(firstBand + (j - 1) * 24 + 2 * k + half, CIndexedMeshBuilder::kCrinkled);

    const float lo[3] = {-0.5f, -0.28f, -0.461f}, hi[3] = {0.5f, 0.28f, 0.461f};
    s.b.FitBox(lo, hi);
    return s.b.Build();
}

namespace {

// A point on the cubic through four control points.
V3 Bezier(const V3 (&c)[4], double u)
{
    const double a = 1 - u;
    return c[0] * (a * a * a) + c[1] * (3 * a * a * u) + c[2] * (3 * a * u * u) + c[3] * (u * u * u);
}

// A repeatable bump in -1..1 from a few whole numbers (no random draws).
double Bump(int a, int b, int c)
{
    uint32_t h = static_cast<uint32_t>(a) * 73856093u ^ static_cast<uint32_t>(b) * 19349663u ^
                 static_cast<uint32_t>(c) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (h & 0xFFFF) / 32767.5 - 1.0;
}

}  // namespace

CIndexedMesh MakeDriftwoodMesh()
{
    constexpr int kSides = 8;
    constexpr int kAlong = 15;
    Shape s;
    // The grain of the wood runs along s: s along a limb, t round it.
    int tex[kAlong][kSides + 1];
    for (int j = 0; j < kAlong; ++j)
        for (int k = 0; k <= kSides; ++k)
            tex[j][k] = s.b.AddTexCoord(0.04f + 0.92f * j / (kAlong - 1), 0.02f + 0.96f * k / kSides);

    // Laid out along the log: u along it, v across it, w up from the ground.
    // The log lies along the model's diagonal (x = y), so that every copy the
    // list places, turned about z and then tipped about x, still lies flat.
    const double h = std::sqrt(0.5);
    auto toModel = [h](V3 p) { return V3{h * (p.x - p.y), h * (p.x + p.y), p.z}; };
    // The wood is a little flattened where it has lain.
    constexpr double kFlatten = 0.85;

    struct Limb {
        V3 path[4];     // u, v, w; w is ignored for a limb lying on the ground
        double r0, r1;  // radius at the start and at the end
        int rings;
        bool lying;     // rests on the ground along its length
        bool worn;      // worn to a point at its end, else broken off and rounded
    };
    const Limb limbs[] = {
        // The trunk, its root end broken off, its far end worn thin.
        {{{-0.6, 0.0, 0}, {-0.2, 0.05, 0}, {0.2, -0.04, 0}, {0.6, 0.03, 0}}, 0.08, 0.033, 24, true, true},
        // A branch lying beside it, a twig on its other side, roots at its foot.
        {{{-0.16, 0.01, 0}, {-0.1, 0.05, 0}, {0.02, 0.13, 0}, {0.14, 0.19, 0}}, 0.032, 0.012, 10, true, true},
        {{{0.25, -0.01, 0}, {0.3, -0.05, 0}, {0.38, -0.09, 0}, {0.45, -0.1, 0}}, 0.022, 0.01, 8, true, true},
        {{{-0.54, 0.0, 0}, {-0.6, 0.07, 0}, {-0.64, 0.12, 0}, {-0.7, 0.16, 0}}, 0.036, 0.012, 7, true, true},
        {{{-0.54, -0.01, 0}, {-0.59, -0.07, 0}, {-0.62, -0.11, 0}, {-0.63, -0.16, 0}}, 0.032, 0.012, 6, true, true},
        {{{-0.55, 0.0, 0}, {-0.62, 0.02, 0}, {-0.68, -0.03, 0}, {-0.72, -0.04, 0}}, 0.03, 0.012, 7, true, true},
        // Limbs broken off short: one rising from the top, one to the side.
        {{{0.1, 0.0, 0.04}, {0.17, 0.005, 0.1}, {0.22, 0.01, 0.15}, {0.26, 0.015, 0.19}}, 0.03, 0.022, 6, false, false},
        {{{-0.35, 0.0, 0.05}, {-0.35, -0.03, 0.06}, {-0.36, -0.07, 0.08}, {-0.37, -0.1, 0.09}}, 0.028, 0.022, 8, false, false},
    };
    int limbNo = 0;
    for (const Limb& L : limbs) {
        ++limbNo;
        std::vector<std::array<int, kSides>> ring(static_cast<size_t>(L.rings));
        std::vector<V3> centres;
        for (int j = 0; j < L.rings; ++j) {
            const double u = static_cast<double>(j) / (L.rings - 1);
            V3 c = Bezier(L.path, u);
            const V3 ahead = Bezier(L.path, std::fmin(1.0, u + 0.02)) - Bezier(L.path, std::fmax(0.0, u - 0.02));
            V3 d = ahead * (1.0 / std::sqrt(Dot(ahead, ahead)));
            // a: across the limb, level; b: round to its top.
            V3 a = Cross(V3{0, 0, 1}, d);
            a = a * (1.0 / std::sqrt(Dot(a, a)));
            const V3 b = Cross(d, a);
            // Knots swell the limb here and there.
            double radius = L.r0 + (L.r1 - L.r0) * u;
            radius *= 1.0 + 0.18 * std::pow(std::fmax(0.0, std::sin(u * 9.0 + limbNo * 1.7)), 4.0);
            if (L.lying) c.z = kFlatten * (L.r0 + (L.r1 - L.r0) * u) * 0.92;
            for (int k = 0; k < kSides; ++k) {
                const double ang = 2 * kPi * k / kSides;
                // Furrowed bark: ridges along the grain, and some roughness.
                const double rib = 1.0 + 0.07 * std::cos(4 * ang + 0.6 * limbNo) + 0.05 * Bump(limbNo, j, k);
                const double rr = radius * rib;
                const V3 off = a * (rr * std::cos(ang)) + b * (rr * std::sin(ang) * (L.lying ? kFlatten : 1.0));
                ring[static_cast<size_t>(j)][static_cast<size_t>(k)] = s.Point(toModel(c + off));
            }
            centres.push_back(toModel(c));
        }
        auto texAlong = [&](int j) { return static_cast<int>(std::lround(j * (kAlong - 1.0) / (L.rings - 1))); };
        for (int j = 0; j + 1 < L.rings; ++j)
            for (int k = 0; k < kSides; ++k) {
                const int k1 = (k + 1) % kSides;
                const size_t J = static_cast<size_t>(j), K = static_cast<size_t>(k), K1 = static_cast<size_t>(k1);
                const V3 out = (s.At(ring[J][K]) + s.At(ring[J + 1][K1])) * 0.5 - (centres[J] + centres[J + 1]) * 0.5;
                s.Quad(ring[J][K], ring[J][K1], ring[J + 1][K1], ring[J + 1][K], tex[texAlong(j)][k], tex[texAlong(j)][k + 1],
                       tex[texAlong(j + 1)][k + 1], tex[texAlong(j + 1)][k], out, 0);
            }
        // The ends: the trunk's root end broken off flat, the other limbs'
        // starts hidden in the trunk; a limb's far end worn to a point or
        // broken off and rounded.
        for (int end = 0; end < 2; ++end) {
            const size_t J = end == 0 ? 0 : static_cast<size_t>(L.rings - 1);
            const V3 d = end == 0 ? centres[0] - centres[1] : centres[J] - centres[J - 1];
            const bool flat = end == 0 && limbNo == 1;
            const V3 tipAt = centres[J] + d * (end == 1 && L.worn ? 0.8 : 0.15);
            const int tip = s.Point(tipAt);
            const int tj = end == 0 ? 0 : kAlong - 1;
            for (int k = 0; k < kSides; ++k) {
                const int k1 = (k + 1) % kSides;
                s.Face(ring[J][static_cast<size_t>(k)], ring[J][static_cast<size_t>(k1)], tip, tex[tj][k], tex[tj][k + 1],
                       tex[tj][k], d, flat ? CIndexedMeshBuilder::kFlat : 0);
            }
        }
    }
    const float lo[3] = {-0.5f, -0.5f, -0.33f}, hi[3] = {0.5f, 0.5f, -0.12f};
    s.b.FitBox(lo, hi);
    return s.b.Build();
}

SceneryPieceTables MakeRockPieceTables()
{
    constexpr int kStride = 146, kRings = 8, kAround = 18, kPieces = 45;
    SceneryPieceTables t;
    t.vertices.assign(46 * kStride * 3, 0.0f);
    t.normals.assign(kStride * 3, 0.0f);
    t.texCoords.assign(100 * 2, 0.0f);
    // Ring r at the angle theta from the +x pole, point p at phi round it;
    // the end rings stay small, so the caps across them are small.
    auto theta = [](int r) { return Rad(12.0 + r * 156.0 / (kRings - 1)); };
    auto phi = [](int p) { return Rad(p * 360.0 / kAround); };
    for (int e = 0; e < 100; ++e) {
        t.texCoords[static_cast<size_t>(e * 2)] = static_cast<float>(e % kAround) / (kAround - 1);
        t.texCoords[static_cast<size_t>(e * 2 + 1)] = static_cast<float>(e / kAround) / 5.0f;
    }

    // Laid out in tank units about the decoration's origin: x to the right,
    // h up, d toward the viewer; the ground lies half a unit above the origin.
    struct Rock {
        double x, h, d;  // centre
        double a, b, c;  // half sizes along x, in depth and in height
    };
    auto unit = [](int i, int salt) { return 0.5 + 0.5 * Bump(i, salt, 7); };
    std::vector<Rock> rocks(kPieces);
    const double ground = 0.5;
    for (int i = 0; i < kPieces; ++i) {
        Rock& k = rocks[static_cast<size_t>(i)];
        const int j = i / 3;
        if (i % 3 == 1) {  // the bank's broad rocks
            k.a = 2.2 + 1.6 * unit(i, 1);
            k.b = 1.8 + 1.2 * unit(i, 2);
            k.c = 1.4 + 1.4 * unit(i, 3);
            k.x = -28.0 + 4.0 * j + 1.2 * Bump(i, 4, 0);
            k.d = -1.0 + 3.0 * Bump(i, 5, 0);
            k.h = ground + 0.25 * k.c;
        } else if (i % 3 == 2) {  // pebbles in front of them
            k.a = 0.6 + 0.6 * unit(i, 1);
            k.b = 0.55 + 0.5 * unit(i, 2);
            k.c = 0.4 + 0.4 * unit(i, 3);
            k.x = -26.0 + 4.0 * j + 1.0 * Bump(i, 4, 0);
            k.d = 2.5 + 1.5 * Bump(i, 5, 0);
            k.h = ground + 0.2 * k.c;
        } else {  // tall stones behind, rooted deep
            k.a = 0.9 + 0.6 * unit(i, 1);
            k.b = 0.8 + 0.45 * unit(i, 2);
            k.c = 3.4 + 2.2 * unit(i, 3);
            k.x = -30.0 + 4.0 * j + 2.0 + 1.4 * Bump(i, 4, 0);
            k.d = -4.0 + 1.0 * Bump(i, 5, 0);
            k.h = ground - 6.0 + 0.55 * k.c;
        }
    }
    for (int i = 0; i < kPieces; ++i) {
        const Rock& k = rocks[static_cast<size_t>(i)];
        const double alpha = 1.3 * i, beta = 0.7 * i;
        for (int r = 0; r < kRings; ++r)
            for (int p = 0; p < kAround; ++p) {
                const double th = theta(r), ph = phi(p);
                // Lumps and a few flat faces, so no two rocks look alike.
                double m = 1.0 + 0.1 * std::sin(2 * ph + alpha) * std::sin(2 * th + beta) + 0.05 * Bump(i, r, p);
                m = std::fmin(m, 1.0 - 0.08 * std::fmax(0.0, std::cos(3 * ph + beta)));
                const double ox = k.a * m * std::cos(th);
                const double od = k.b * m * std::sin(th) * std::cos(ph);
                double oh = k.c * m * std::sin(th) * std::sin(ph);
                oh = std::fmax(oh, -0.55 * k.c);  // a flat underside
                // To the decoration's frame: x to the left, y away, z down, in hundredths.
                const size_t at = static_cast<size_t>((i * kStride + kAround * r + p + 1) * 3);
                t.vertices[at] = static_cast<float>(-(k.x + ox) / 100.0);
                t.vertices[at + 1] = static_cast<float>(-(k.d + od) / 100.0);
                t.vertices[at + 2] = static_cast<float>(-(k.h + oh) / 100.0);
            }
    }

    // One normal a local number serves every rock: the mean of the rocks'
    // own surface normals there, each turned away from its rock's centre.
    // The table's points are mirrored through the origin from the layout
    // above, so a normal taken from the layout's directions would face in.
    auto at = [&t](int piece, int r, int p) {
        const size_t i = static_cast<size_t>((piece * kStride + kAround * r + (p + kAround) % kAround + 1) * 3);
        return V3{t.vertices[i], t.vertices[i + 1], t.vertices[i + 2]};
    };
    std::vector<V3> sum(static_cast<size_t>(kStride), V3{0, 0, 0});
    for (int i = 0; i < kPieces; ++i) {
        V3 centre{0, 0, 0};
        for (int r = 0; r < kRings; ++r)
            for (int p = 0; p < kAround; ++p) centre = centre + at(i, r, p) * (1.0 / (kRings * kAround));
        for (int r = 0; r < kRings; ++r)
            for (int p = 0; p < kAround; ++p) {
                const V3 round = at(i, r, p + 1) - at(i, r, p - 1);
                const V3 along = at(i, std::min(r + 1, kRings - 1), p) - at(i, std::max(r - 1, 0), p);
                V3 n = Cross(round, along);
                const double len = std::sqrt(Dot(n, n));
                if (len <= 0.0) continue;
                n = n * (1.0 / len);
                if (Dot(n, at(i, r, p) - centre) < 0) n = n * -1.0;
                V3& total = sum[static_cast<size_t>(kAround * r + p + 1)];
                total = total + n;
            }
    }
    for (int local = 1; local <= kRings * kAround; ++local) {
        const V3 n = sum[static_cast<size_t>(local)];
        const double len = std::sqrt(Dot(n, n));
        for (int c = 0; c < 3; ++c)
            t.normals[static_cast<size_t>(local * 3 + c)] = static_cast<float>((c == 0 ? n.x : c == 1 ? n.y : n.z) / len);
    }
    return t;
}

}  // namespace pelagora::plants
