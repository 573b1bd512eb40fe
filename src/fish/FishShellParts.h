#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "geometry/MeshGenerator.h"
#include "geometry/MeshSpec.h"
#include "geometry/PartModel.h"
#include "geometry/PartTableTools.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

// The body-shell conventions that the slender species share: a body shell of
// rows round the -y flank and columns from the head end to the root of the
// tail; head pieces that close its head end and take its head-end points as
// their last column; fins between two outlines (the root on the body and the
// free edge). A part is described by a few key points; its table is those
// shapes stretched onto the part's box while the points it shares with another
// part stay exactly where they are.

struct P3f {
    float x, y, z;
};

// A cross-section of a shell at u (0: column 0, 1: the last column): the
// half-round from the top line through the widest point (y = -halfWidth at
// height zWidest) to the bottom line.
struct ShellKey {
    float u, x, zTop, zBottom, halfWidth, zWidest;
};

// A body shell: the sections run smoothly through the keys; the rows go round
// from arc0 to arc1 (fractions of the half turn: 0 the top line, 1 the bottom
// line). Rings given whole replace the first or last column, and the columns
// next to them bend toward them over 'blend' columns.
struct ShellShape {
    const ShellKey* keys = nullptr;
    int keyCount = 0;
    float arc0 = 0.0f, arc1 = 1.0f;
    const P3f* headRing = nullptr;
    const P3f* tailRing = nullptr;
    int blend = 2;
};

// A body's description: a half shell of rows x cols textured by its side
// view, its rows from the bottom line up (bottomFirst) or from the top line down.
MeshSpec ShellBodySpec(int rows, int cols, bool bottomFirst, float x0, float x1, float y0, float z0, float z1, float s0,
                       float s1, float t0, float t1);
// The shape of such a body through its keys, its head end (and tail end)
// given whole as rings of points in row order.
ShellShape ShellOf(const ShellKey* keys, int keyCount, bool bottomFirst, const P3f* headRing,
                   const P3f* tailRing = nullptr);
template <size_t N>
ShellShape ShellThrough(const ShellKey (&keys)[N], bool bottomFirst, const P3f* headRing, const P3f* tailRing = nullptr)
{
    return ShellOf(keys, static_cast<int>(N), bottomFirst, headRing, tailRing);
}

// A head piece: row r runs from its tip point (column 0) round to its ring
// point on the body (the last column), as a quarter ellipse bowed outward by
// the ring's half-width. colParam maps a table column to its place along the
// row (null: evenly; a piece whose columns repeat gives the repeats here).
struct SnoutShape {
    const P3f* tips = nullptr;
    const P3f* ring = nullptr;
    const float* colParam = nullptr;
    float bluntness = 1.0f; // > 1 keeps the piece full further forward
};

// A fin of two rows between two outlines. The root row takes the distinct
// points of its line (rootIndex[k] of rootPoints, evenly along the line by
// length, or one per column when rootIndex is null); the edge row walks the
// edge outline evenly by length. 'ragged' pulls every other edge point toward
// its root by that fraction (the notches between fin rays).
struct FinLines {
    const P3f* root = nullptr;
    int rootCount = 0;
    const P3f* edge = nullptr;
    int edgeCount = 0;
    const int8_t* rootIndex = nullptr;
    int rootPoints = 0;
    bool edgeFirst = false;
    float ragged = 0.0f;
};

template <size_t R, size_t E>
FinLines FinBetween(const P3f (&root)[R], const P3f (&edge)[E], bool edgeFirst, const int8_t* rootIndex = nullptr,
                    int rootPoints = 0)
{
    FinLines f;
    f.root = root;
    f.rootCount = static_cast<int>(R);
    f.edge = edge;
    f.edgeCount = static_cast<int>(E);
    f.edgeFirst = edgeFirst;
    f.rootIndex = rootIndex;
    f.rootPoints = rootPoints;
    return f;
}

// A point a part must hold exactly: one it shares with another part. With a
// normal the part also takes that normal, so the seam shades as one surface.
struct Pin {
    int row, col;
    PartVertex v;
    bool withNormal = true;
};

void ShellPoint(const ShellShape& s, int rows, int cols, int r, int k, float p[3]);
void SnoutPoint(const SnoutShape& s, int rows, int cols, int r, int k, float p[3]);
void FinPoint(const FinLines& f, int cols, int r, int k, float p[3]);
// The point at u (0..1) of a polyline, evenly by length.
P3f AlongLine(const P3f* line, int count, float u);

// The part's table: the positions stretched per axis onto the spec's box with
// the pinned points kept (each axis maps piecewise linearly, so the order of
// points along it never changes), unit normals from the grid facing away from
// 'inside', the pinned points' normals where they bring one, and texture
// coordinates by the part's side view over its region (or by another part's
// side view, kept inside this part's region: head pieces that continue the
// body's picture).
std::vector<PartVertex> ShapedTable(const MeshSpec& spec, const PointAt& at, const std::vector<Pin>& pins,
                                    const InsidePoint& inside, const MeshSpec* viewOf = nullptr);

// A point that a part takes over from another, to pin.
Pin PinTo(int row, int col, const PartVertex& from, bool withNormal = true);

// Normals of a half shell: away from the mid-plane line through the part.
void AwayFromAxis(const PartVertex& p, float in[3]);
// Normals facing away from one point (a head piece round the head's centre).
InsidePoint AwayFrom(float x, float z);
// A flat part seen from the fish's right: its normals face +y.
void RightOf(const PartVertex& p, float in[3]);

// A part model whose tables keep the sample points they were built with, so
// that the validator can hold each table to them.
template <int N> struct PinnedPartModel : PartModel<N> {
    std::vector<SamplePoint> samples[N];

    // Builds part i from its description, shape and pins, and keeps the pins as samples.
    void Build(int i, const MeshSpec& spec, const PointAt& at, const std::vector<Pin>& pins, const InsidePoint& inside,
               const MeshSpec* viewOf = nullptr)
    {
        this->specs[i] = spec;
        for (const Pin& p : pins) {
            SamplePoint sp{static_cast<int8_t>(p.row), static_cast<int8_t>(p.col), p.v};
            sp.positionOnly = true;
            samples[i].push_back(sp);
        }
        this->specs[i].samples = samples[i].data();
        this->specs[i].sampleCount = static_cast<int>(samples[i].size());
        this->tables[i] = ShapedTable(spec, at, pins, inside, viewOf);
    }

    // Builds part i by the generator from its description and sample points.
    void Generate(int i, const MeshSpec& spec)
    {
        this->specs[i] = spec;
        this->specs[i].samples = samples[i].data();
        this->specs[i].sampleCount = static_cast<int>(samples[i].size());
        this->tables[i] = GeneratePartTable(this->specs[i]);
    }

    // Builds part i as a fin between its outlines.
    void BuildFin(int i, const MeshSpec& spec, const FinLines& lines, const InsidePoint& side)
    {
        Build(
            i, spec, [&](int r, int k, float p[3]) { FinPoint(lines, spec.cols, r, k, p); }, {}, side);
    }

    // Builds head piece i in front of the body (part `body`): row r runs from
    // tips[r] round to the body's head-end row bodyRows[r], on which its last
    // column is pinned, as are the extra pins; it takes the body's side view.
    void BuildHeadPiece(int i, const MeshSpec& spec, int body, const int* bodyRows, const P3f* tips, float bluntness,
                        std::vector<Pin> pins, const InsidePoint& inside, const float* colParam = nullptr)
    {
        std::vector<P3f> ring(static_cast<size_t>(spec.rows));
        BodyRing(*this, body, bodyRows, spec.rows, ring.data());
        const std::vector<Pin> join = JoinToBody(*this, body, spec.cols - 1, bodyRows, spec.rows);
        pins.insert(pins.end(), join.begin(), join.end());
        const SnoutShape shape{tips, ring.data(), colParam, bluntness};
        Build(
            i, spec, [&](int r, int k, float p[3]) { SnoutPoint(shape, spec.rows, spec.cols, r, k, p); }, pins, inside,
            &this->specs[body]);
    }

    // Builds part i as an eye dome whose last row is one apex point.
    void GenerateEye(int i, MeshSpec spec)
    {
        spec.pointRows = 1u << (spec.rows - 1);
        Generate(i, spec);
    }

    const PartVertex& At(int i, int r, int k) const
    {
        return this->tables[i][static_cast<size_t>(r) * this->specs[i].cols + k];
    }
};

// The body's rules: each column turns with its own segment and moves sideways
// by its tail value, both halves to the same side.
extern const FrameRule kShellFrame;
extern const DispRule kShellBend[1];

// A part turned once by one segment angle (or the mean of two).
inline FrameRule FrameOnce(Pick p) { return FrameRule{FrameMode::Once, Fixed(p), nullptr}; }
inline FrameRule FramePerColumn(ColumnRule r) { return FrameRule{FrameMode::PerColumn, r, nullptr}; }

// A head piece's lift by a fin ramp read from its far end: the column on the
// body (joinCol) takes the ramp's 0 and the tip its largest value, so the
// piece hinges where it joins the body and its tip moves.
constexpr ColumnRule RampFromJoin(int joinCol) { return ColumnOf(ValueSrc::Wave, joinCol, -1); }

// Builds the body into part i of a model from its shape, pinning its head ring
// (and tail ring) so that the head pieces can meet it exactly, and sets its
// mesh: per-column frame, tail bend, both halves.
template <int N> void BuildShellBody(PinnedPartModel<N>& model, int i, const MeshSpec& spec, const ShellShape& shape)
{
    std::vector<Pin> pins;
    for (int r = 0; r < spec.rows; ++r) {
        if (shape.headRing)
            pins.push_back(
                {r, 0, {shape.headRing[r].x, shape.headRing[r].y, shape.headRing[r].z, 0, 0, 0, 0, 0}, false});
        if (shape.tailRing)
            pins.push_back({r,
                            spec.cols - 1,
                            {shape.tailRing[r].x, shape.tailRing[r].y, shape.tailRing[r].z, 0, 0, 0, 0, 0},
                            false});
    }
    model.Build(
        i, spec, [&](int r, int k, float p[3]) { ShellPoint(shape, spec.rows, spec.cols, r, k, p); }, pins,
        AwayFromAxis);
    model.SetMesh(i, kShellFrame, kShellBend, Mirror::AllThenMirrored);
}

// Pins column `col` of a head piece, row by row, to the body's column 0 rows
// given in bodyRows (the piece's row r meets body row bodyRows[r]).
template <int N>
std::vector<Pin> JoinToBody(const PinnedPartModel<N>& model, int body, int col, const int* bodyRows, int rows)
{
    std::vector<Pin> pins;
    for (int r = 0; r < rows; ++r) pins.push_back(PinTo(r, col, model.At(body, bodyRows[r], 0)));
    return pins;
}

// The points of a set of body rows at column 0 (the rings of head pieces).
template <int N>
void BodyRing(const PinnedPartModel<N>& model, int body, const int* bodyRows, int rows, P3f* out)
{
    for (int r = 0; r < rows; ++r) {
        const PartVertex& v = model.At(body, bodyRows[r], 0);
        out[r] = {v.x, v.y, v.z};
    }
}

// A paired fin's outer edge moved along the chosen axes by its wave, the
// lateral part changing sign on the mirrored fin.
DispRule PairedFinWave(int row, float fx, float fy, float fz);

}  // namespace pelagora::fish
