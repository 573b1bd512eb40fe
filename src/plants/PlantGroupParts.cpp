#include "plants/PlantGroupParts.h"

#include <GL/gl.h>

#include <cmath>
#include <vector>

#include "plants/MeshShape.h"
#include "plants/Namespace.h"

namespace pelagora::plants {

namespace {

constexpr double kPi = 3.14159265358979323846;


PartVertex Vertex(double x, double y, double z, double nx, double ny, double nz, double s, double t)
{
    const double len = std::sqrt(nx * nx + ny * ny + nz * nz);
    return {static_cast<float>(x),       static_cast<float>(y),       static_cast<float>(z),
            static_cast<float>(nx / len), static_cast<float>(ny / len), static_cast<float>(nz / len),
            static_cast<float>(s),        static_cast<float>(t)};
}

// The pad's texture: the disc's picture, its centre at the middle of the rectangle.
constexpr double kPadS0 = 0.425, kPadS1 = 0.872, kPadT0 = 1.174, kPadT1 = 1.531;

PartVertex PadPoint(double x, double y, double z, double slope, double twist, double angle)
{
    // The bowl's inner face: z = f(radius, angle); slope is df/dradius and
    // twist df/dangle divided by the radius.
    const double c = std::cos(angle), s = std::sin(angle);
    const double gx = slope * c - twist * s, gy = slope * s + twist * c;
    const double u = (kPadS0 + kPadS1) * 0.5 + x / 0.5 * (kPadS1 - kPadS0) * 0.5;
    const double v = (kPadT0 + kPadT1) * 0.5 + y / 0.5 * (kPadT1 - kPadT0) * 0.5;
    return Vertex(x, y, z, -gx, -gy, 1.0, u, v);
}

}  // namespace

PlantGrid MakeFilamentGrid()
{
    // Foot, middle and tip rings in the xy plane; the filament leans out from
    // its foot, bows past the middle and curls back a little at the tip.
    // Each ring's points lie at 90, 210 and 330 degrees round its centre, so
    // its extremes are r sin 60 to each side, r above and r / 2 below.
    const double sin60 = std::sqrt(3.0) * 0.5;
    struct Ring {
        double x, y, z, r;
    };
    const Ring rings[3] = {
        {0.020 - 0.001 * sin60 - 0.009, -0.058 + 0.0005, 0.5, 0.001},  // tip
        {0.020 - 0.0017 * sin60, -0.035, 0.43, 0.0017},                  // middle
        {-0.052 + 0.0025 * sin60, -0.013 - 0.0025, 0.353, 0.0025},       // foot
    };
    PlantGrid g{3, 4, {}};
    for (int r = 0; r < 3; ++r) {
        const Ring& ring = rings[r];
        for (int c = 0; c < 4; ++c) {
            const double a = (90.0 + 120.0 * (c % 3)) * kPi / 180.0;
            const double nx = std::cos(a), ny = std::sin(a);
            g.v.push_back(Vertex(ring.x + ring.r * nx, ring.y + ring.r * ny, ring.z, nx, ny, 0.0,
                                 0.318 + (0.411 - 0.318) * c / 3.0, 1.717 + (1.935 - 1.717) * r / 2.0));
        }
    }
    return g;
}

PlantPad MakePlantPad(PadCentre centre)
{
    PlantPad pad{};
    for (int i = 0; i < 32; ++i) {
        const double a = 2.0 * kPi * i / 32.0;
        // A gentle wave round the rim, highest on the x axis.
        const double z = 0.2 + 0.041 * std::cos(3.0 * a);
        const double twist = -3.0 * 0.041 * std::sin(3.0 * a) / 0.5;
        pad.rim[i] = PadPoint(0.5 * std::cos(a), 0.5 * std::sin(a), z, 0.55, twist, a);
    }
    pad.rim[32] = pad.rim[0];
    for (int j = 0; j < 8; ++j) {
        const double a = 2.0 * kPi * j / 8.0;
        pad.inner[j] = PadPoint(0.2 * std::cos(a), 0.2 * std::sin(a), 0.035, 0.35, 0.0, a);
    }
    pad.inner[8] = pad.inner[0];
    for (int j = 0; j < 8; ++j) {
        const double a = 2.0 * kPi * j / 8.0;
        if (centre == PadCentre::Point) {
            pad.centre[j] = PadPoint(0.015, 0.023, -0.046, 0.4, 0.0, a);
        } else {
            // Round the top of the stalk, off the axis as the stalk is, dipping
            // to its lowest on the side the stalk's first point faces.
            const double x = 0.031 + 0.03132 * std::cos(a), y = 0.0205 + 0.02862 * std::sin(a);
            const double z = -0.05 - 0.001 * std::cos(a - 67.5 * kPi / 180.0);
            pad.centre[j] = PadPoint(x, y, z, 0.4, 0.0, a);
        }
    }
    pad.centre[8] = pad.centre[0];
    return pad;
}

void EmitPlantPad(const CPartFrame& frame, const PlantPad& pad, const float* ripple, float sx, float sy, float sz)
{
    auto emit = [&](const PartVertex& v, float w) {
        frame.EmitPartVertex((v.x + w) * sx, (v.y + w) * sy, (v.z + w) * sz, v.nx, v.ny, v.nz, v.s, v.t);
    };
    glBegin(GL_QUAD_STRIP);
    for (int i = 0; i <= 32; ++i) {
        emit(pad.rim[i], ripple[i]);
        emit(pad.inner[PadInnerOf(i)], 0.0f);
    }
    glEnd();
    glBegin(GL_QUAD_STRIP);
    for (int i = 0; i <= 8; ++i) {
        emit(pad.inner[i], 0.0f);
        emit(pad.centre[i], 0.0f);
    }
    glEnd();
}

PlantGrid MakeStemGrid()
{
    PlantGrid g{51, 6, {}};
    for (int r = 0; r <= 50; ++r) {
        const double z = 0.5 - 0.99 * r / 50.0;
        // A little thinner toward the top.
        const double radius = 0.03 * (0.8 + 0.2 * r / 50.0);
        for (int c = 0; c < 6; ++c) {
            const double a = 2.0 * kPi * (c % 5) / 5.0;
            g.v.push_back(Vertex(radius * std::cos(a), radius * std::sin(a), z, std::cos(a), std::sin(a), 0.0,
                                 0.838 + (0.979 - 0.838) * c / 5.0, 1.006 + (1.162 - 1.006) * r / 50.0));
        }
    }
    return g;
}

namespace {

// Maps each coordinate onto [lo, hi] so that the model's extremes land on
// the bounds and `fixed` on `to`: the part below and the part above it are
// stretched apart.
void FitAround(std::vector<PartVertex>& v, const double fixed[3], const double to[3], const double lo[3],
               const double hi[3])
{
    for (int k = 0; k < 3; ++k) {
        auto coord = [k](PartVertex& p) -> float& { return k == 0 ? p.x : (k == 1 ? p.y : p.z); };
        double mn = fixed[k], mx = fixed[k];
        for (PartVertex& p : v) {
            mn = std::fmin(mn, coord(p));
            mx = std::fmax(mx, coord(p));
        }
        for (PartVertex& p : v) {
            const double c = coord(p);
            double out = to[k];
            if (c > fixed[k] && mx > fixed[k]) out = to[k] + (c - fixed[k]) / (mx - fixed[k]) * (hi[k] - to[k]);
            if (c < fixed[k] && mn < fixed[k]) out = to[k] - (fixed[k] - c) / (fixed[k] - mn) * (to[k] - lo[k]);
            if (c == mx && mx > fixed[k]) out = hi[k];
            if (c == mn && mn < fixed[k]) out = lo[k];
            coord(p) = static_cast<float>(out);
        }
    }
}

}  // namespace

PlantGrid MakeCrownBladeGrid()
{
    // Laid out from its base at the origin along d, across e, facing n.
    const double h = std::sqrt(0.5);
    const double d[3] = {-h, h, 0}, e[3] = {h, h, 0};
    const double length = 0.39, halfWidth = 0.06, sag = 0.05;
    auto point = [&](double u, double a, double widthScale) {
        // Broad from its base (it clasps the crown), narrowing to the tip.
        const double hw = u > 0 ? halfWidth * widthScale * (0.6 + 0.5 * std::sin(kPi * u)) *
                                      std::sqrt(std::fmax(0.0, 1.0 - std::pow(u, 4.0)))
                                : 0.0;
        const double lift = -sag * std::pow(std::sin(kPi * u), 1.5) + 0.35 * hw * a * a;
        const double p[3] = {d[0] * length * u + e[0] * a * hw, d[1] * length * u + e[1] * a * hw, lift};
        // The trough's sides face a little inward.
        const double n[3] = {-0.4 * a * e[0], -0.4 * a * e[1], 1.0};
        const double s = 0.017 + (0.399 - 0.017) * (a + 1) / 2;
        const double t = 1.006 + (1.707 - 1.006) * u;
        return Vertex(p[0], p[1], p[2], n[0], n[1], n[2], s, t);
    };
    PlantGrid g{9, 5, {}};
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 5; ++c) g.v.push_back(point(std::pow(r / 8.0, 1.3), c / 2.0 - 1.0, 1.0));
    // The tip: its edges meet at the point, the middle three fold in just below it.
    const PartVertex tip = point(1.0, 0.0, 0.0);
    for (int c = 0; c < 5; ++c) {
        PartVertex v = c == 0 || c == 4 ? tip : point(0.97, (c - 2) * 0.5, 0.5);
        v.s = tip.s + (c - 2) * 0.25f * (0.399f - 0.017f);
        v.t = 1.707f;
        g.v.push_back(v);
    }
    const double fixed[3] = {0, 0, 0}, to[3] = {0.068951, -0.114618, 0.494455};
    const double lo[3] = {-0.209, -0.153, 0.425}, hi[3] = {0.099, 0.153, 0.5};
    FitAround(g.v, fixed, to, lo, hi);
    return g;
}

PlantGrid MakeHasuStalkGrid()
{
    // An oval tube, a little wider where it meets the pad, its foot leaning
    // so that point 0 of the last level is the leaf's base point.
    const double foot[3] = {0.0441879, 0.0470131, -0.215561};
    const double first = 67.5 * kPi / 180.0;
    const double rx = 0.029, ry = 0.0265;
    const double top[2] = {0.031, 0.0205};
    const double bottom[2] = {foot[0] - rx * std::cos(first), foot[1] - ry * std::sin(first)};
    PlantGrid g{8, 4, {}};
    for (int a = 0; a < 8; ++a) {
        const double phi = first + a * kPi / 4.0;
        for (int l = 0; l < 4; ++l) {
            const double f = l / 3.0;
            const double widen = 1.08 - 0.08 * f;
            const double cx = top[0] + (bottom[0] - top[0]) * f, cy = top[1] + (bottom[1] - top[1]) * f;
            double z = l == 0 ? -0.045 : (l == 1 ? -0.10 : -0.16);
            if (l == 3) z = -0.2177805 + 0.0022195 * std::cos(phi - first);
            PartVertex v = Vertex(cx + rx * widen * std::cos(phi), cy + ry * widen * std::sin(phi), z,
                                  std::cos(phi) / rx, std::sin(phi) / ry, 0.0, 0.838 + (0.994 - 0.838) * a / 7.0,
                                  1.162 - (1.162 - 1.037) * f);
            if (a == 0 && l == 3) {
                v.x = static_cast<float>(foot[0]);
                v.y = static_cast<float>(foot[1]);
                v.z = static_cast<float>(foot[2]);
            }
            g.v.push_back(v);
        }
    }
    return g;
}

namespace {

struct BlossomWhorl {
    int petals, rows;
    bool thick;
    double offset;                  // degrees
    double base, baseZ;             // where the petals spring from the calyx
    double reach, rise, droop;      // radial reach, height gained, how far the tip falls back
    double width, cup;
    double s0;                      // the texture's left edge
};

// Outer to inner: the outer petals are single sheets that open wide and
// ruffle at their edges; the others are cupped and have a back of their own.
const BlossomWhorl kWhorls[3] = {
    {7, 9, false, 0.0, 0.09, -0.33, 0.27, 0.58, 0.05, 0.12, 0.25, 0.006},
    {8, 6, true, 22.5, 0.07, -0.31, 0.19, 0.70, 0.0, 0.10, 0.35, 0.017},
    {9, 8, true, 10.0, 0.05, -0.29, 0.14, 0.79, -0.03, 0.08, 0.45, 0.017},
};

// The calyx and the seed pod, one surface turned round z: (radius, z) per
// ring from the bottom up, between the poles at z -0.5 and 0.04. The pod's
// rim is ring 10; the flat top lies inside it.
const double kPodProfile[15][2] = {
    {0.05, -0.485}, {0.085, -0.45}, {0.1, -0.41},  {0.095, -0.37}, {0.075, -0.335},
    {0.06, -0.3},   {0.065, -0.24}, {0.08, -0.17}, {0.1, -0.1},    {0.115, -0.04},
    {0.125, 0.0},   {0.12, 0.02},   {0.09, 0.03},  {0.06, 0.035},  {0.03, 0.038},
};
constexpr int kPodRim = 10;
// The calyx's neck, where the pod's sides begin; shaded apart from below it.
constexpr int kPodNeck = 5;
// How many of the outer petals' edge faces are ruffled, from the first petal's base on.
constexpr size_t kRuffledFaces = 91;

}  // namespace

CIndexedMesh MakeBlossomMesh()
{
    PlantMeshShape shape;
    CIndexedMeshBuilder& b = shape.b;
    auto point = [&shape](V3d p) { return shape.Point(p); };
    auto face = [&shape](int p, int q, int r, int tp, int tq, int tr, V3d out, int shading) {
        shape.Face(p, q, r, tp, tq, tr, out, shading);
    };
    int group = 0;
    std::vector<int> ruffles;  // the outer petals' edge faces, in order

    for (const BlossomWhorl& w : kWhorls) {
        // One texture grid per whorl, the petal's length along t.
        std::vector<int> tex;
        for (int r = 0; r < w.rows; ++r)
            for (int c = 0; c < 5; ++c)
                tex.push_back(b.AddTexCoord(static_cast<float>(w.s0 + (0.399 - w.s0) * c / 4.0),
                                            static_cast<float>(1.014 + (1.707 - 1.014) * r / (w.rows - 1))));
        for (int i = 0; i < w.petals; ++i) {
            const double phi = (w.offset + 360.0 * i / w.petals) * kPi / 180.0;
            const V3d er{std::cos(phi), std::sin(phi), 0}, et{-std::sin(phi), std::cos(phi), 0}, ez{0, 0, 1};
            std::vector<int> front(static_cast<size_t>(w.rows * 5));
            for (int r = 0; r < w.rows; ++r) {
                const double u = static_cast<double>(r) / (w.rows - 1);
                const double radius = w.base + w.reach * std::sin(u * kPi / 2) - w.droop * u * u * u;
                const double z = w.baseZ + w.rise * u;
                const double hw = w.width * (0.25 + 0.75 * std::sin(kPi * std::pow(u, 0.7))) * (1.0 - 0.55 * u * u);
                for (int c = 0; c < 5; ++c) {
                    const double a = c / 2.0 - 1.0;
                    front[static_cast<size_t>(r * 5 + c)] =
                        point(er * radius + ez * z + et * (a * hw) - er * (w.cup * a * a * hw));
                }
            }
            auto at = [&](const std::vector<int>& g, int r, int c) { return g[static_cast<size_t>(r * 5 + c)]; };
            auto texAt = [&](int r, int c) { return tex[static_cast<size_t>(r * 5 + c)]; };
            // The open petals face out and up, the cupped ones in toward the pod.
            const V3d frontOut = w.thick ? er * -1.0 : er + ez * 0.5;
            const int frontGroup = group++;
            for (int r = 0; r + 1 < w.rows; ++r)
                for (int c = 0; c < 4; ++c) {
                    const bool edge = c == 0 || c == 3;
                    if (!w.thick && edge) ruffles.push_back(b.FaceCount());
                    face(at(front, r, c), at(front, r, c + 1), at(front, r + 1, c + 1), texAt(r, c), texAt(r, c + 1),
                         texAt(r + 1, c + 1), frontOut, frontGroup);
                    if (!w.thick && edge) ruffles.push_back(b.FaceCount());
                    face(at(front, r, c), at(front, r + 1, c + 1), at(front, r + 1, c), texAt(r, c),
                         texAt(r + 1, c + 1), texAt(r + 1, c), frontOut, frontGroup);
                }
            if (!w.thick) continue;
            // The back: the inner points stand out behind the front, the rim is shared.
            std::vector<int> back = front;
            for (int r = 1; r + 1 < w.rows; ++r) {
                const double u = static_cast<double>(r) / (w.rows - 1);
                for (int c = 1; c < 4; ++c) {
                    const double a = c / 2.0 - 1.0;
                    const double thickness = 0.004 + 0.012 * std::sin(kPi * u) * (1 - a * a);
                    back[static_cast<size_t>(r * 5 + c)] = point(shape.At(at(front, r, c)) + er * thickness);
                }
            }
            const int backGroup = group++;
            for (int r = 0; r + 1 < w.rows; ++r)
                for (int c = 0; c < 4; ++c) {
                    face(at(back, r, c), at(back, r, c + 1), at(back, r + 1, c + 1), texAt(r, c), texAt(r, c + 1),
                         texAt(r + 1, c + 1), er, backGroup);
                    face(at(back, r, c), at(back, r + 1, c + 1), at(back, r + 1, c), texAt(r, c), texAt(r + 1, c + 1),
                         texAt(r + 1, c), er, backGroup);
                }
        }
    }

    // The calyx and pod: 12 round, 15 rings and the two poles; the calyx, the
    // pod's sides and its flat top are shaded apart. Ten texture columns round, one row
    // per ring, one coordinate for both poles.
    const int around = 12, rings = 15;
    std::vector<int> podTex;
    for (int j = 0; j < rings; ++j)
        for (int c = 0; c < 10; ++c)
            podTex.push_back(b.AddTexCoord(static_cast<float>(0.42 + (0.658 - 0.42) * c / 9.0),
                                           static_cast<float>(1.994 - (1.994 - 1.55) * j / (rings - 1))));
    const int poleTex = b.AddTexCoord(0.54f, 1.994f);
    auto texCol = [](int k) { return static_cast<int>(std::lround(k * 9.0 / 12.0)); };
    auto ptex = [&](int j, int k) { return podTex[static_cast<size_t>(j * 10 + texCol(k))]; };
    const int bottom = point({0, 0, -0.5});
    std::vector<int> ring(static_cast<size_t>(rings * around));
    for (int j = 0; j < rings; ++j)
        for (int k = 0; k < around; ++k) {
            const double a = 2.0 * kPi * k / around;
            ring[static_cast<size_t>(j * around + k)] =
                point({kPodProfile[j][0] * std::cos(a), kPodProfile[j][0] * std::sin(a), kPodProfile[j][1]});
        }
    const int top = point({0, 0, 0.04});
    auto rp = [&](int j, int k) { return ring[static_cast<size_t>(j * around + k % around)]; };
    const int sides = group++, disc = group++, neck = group++;
    for (int k = 0; k < around; ++k)
        face(bottom, rp(0, k), rp(0, k + 1), poleTex, ptex(0, k), ptex(0, k + 1), {0, 0, -1}, sides);
    for (int j = 0; j + 1 < rings; ++j)
        for (int k = 0; k < around; ++k) {
            const double a = 2.0 * kPi * (k + 0.5) / around;
            const V3d out{std::cos(a), std::sin(a), j >= kPodRim ? 3.0 : 0.0};
            const int shading = j >= kPodRim ? disc : (j >= kPodNeck ? neck : sides);
            face(rp(j, k), rp(j, k + 1), rp(j + 1, k + 1), ptex(j, k), ptex(j, k + 1), ptex(j + 1, k + 1), out, shading);
            face(rp(j, k), rp(j + 1, k + 1), rp(j + 1, k), ptex(j, k), ptex(j + 1, k + 1), ptex(j + 1, k), out, shading);
        }
    // The seed holes in the pod's top are faceted.
    for (int k = 0; k < around; ++k)
        face(top, rp(rings - 1, k + 1), rp(rings - 1, k), poleTex, ptex(rings - 1, k + 1), ptex(rings - 1, k),
             {0, 0, 1}, CIndexedMeshBuilder::kFlat);
    for (size_t i = 0; i < ruffles.size() && i < kRuffledFaces; ++i) b.SetShading(ruffles[i], CIndexedMeshBuilder::kCrinkled);

    const float lo[3] = {-0.347f, -0.342f, -0.5f}, hi[3] = {0.347f, 0.342f, 0.5f};
    b.FitBox(lo, hi);
    return b.Build();
}

}  // namespace pelagora::plants
