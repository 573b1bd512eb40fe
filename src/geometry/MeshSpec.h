#pragma once
#include <cstdint>

#include "geometry/TextureRegion.h"
#include "geometry/PartMesh.h"
#include "geometry/Namespace.h"

namespace pelagora::geometry {

// What a species says of a part's table: its grid, what its rows and columns
// are, the box its points fill, its texture region and any exact points. The
// generator turns it into a table; the validator checks a table against it.

enum class MeshShape : uint8_t {
    // Half of a closed cross-section (y <= 0): rows from the top line (y = 0)
    // round the flank to the bottom line (y = 0), or the arc [arc0, arc1] of it
    // (fractions of the half turn: 0 top, 1 bottom); columns from head to tail.
    HalfShell,
    // A fin: row 0 the root, the last row the free edge; columns along the root.
    Fin,
    // An eye dome: rings round an axis parallel to y, rows from the outer ring
    // (on the head) to the centre point; the last column repeats the first.
    Dome,
    // A tube: rings round the x axis (or the axis 'along' names); ringsAlongRows:
    // each row is a ring (columns go round), else each column is a ring (rows go
    // round, the last repeats the first).
    Tube,
    // A blade fin: columns from the root (column 0) out to the tip along 'along',
    // swept outward along 'out'; the rows are its long edges, apart in the third axis.
    Blade,
};

enum class Axis : uint8_t { X, Y, Z };

enum class FinOutline : uint8_t {
    Round,    // rises and falls again (dorsal, anal, paddle fins)
    Rising,   // grows toward the last column
    Falling,  // largest at column 0
    Forked,   // a tail fin: two lobes with a notch between
};

struct SamplePoint {
    int8_t row, col;
    PartVertex v;
    bool positionOnly = false;  // only x, y, z are given; normal and texture are generated round it
};

// A cross-section of a shell at one column: the half-round from the top line
// through the widest point (y = -halfWidth at height zWidest) to the bottom line.
// A section need not stand upright: its bottom line may lie dxBottom along x
// from its top line and its widest point dxWidest along x from the line
// between them (a sloping face, a rounded tail end).
struct ShellSection {
    float x, zTop, zBottom, halfWidth, zWidest;
    float dxBottom = 0.0f, dxWidest = 0.0f;
};

// A point that repeats another point of the same table (all eight values).
struct PointCopy {
    int8_t fromRow, fromCol, toRow, toCol;
};

struct MeshSpec {
    const char* name = "";
    MeshShape shape = MeshShape::HalfShell;
    int rows = 2, cols = 2;
    float xMin = 0, xMax = 0, yMin = 0, yMax = 0, zMin = 0, zMax = 0;
    float sMin = 0, sMax = 1, tMin = 1, tMax = 2;

    // HalfShell: the arc that the rows cover; taper: 0 = a body (thin at both
    // ends), 1 = a snout (thin at column 0), 2 = even.
    float arc0 = 0.0f, arc1 = 1.0f;
    int taper = 0;

    // Fin: the axis along the root, the axis the fin grows out along (and which
    // way), and the outline of its free edge.
    Axis along = Axis::X;
    Axis out = Axis::Z;
    bool outNegative = false;
    FinOutline outline = FinOutline::Round;
    // The free edge is row 0 and the root the last row.
    bool edgeFirst = false;
    // Columns run toward the low end of the along axis.
    bool alongReversed = false;
    // The third axis bends toward its high end (fins sweep that way) instead of its low end.
    bool flatPositive = false;
    // The root as a line: it covers rootSpan of the along extent round
    // rootCentre (fractions; a fan has a short root), and stands off the box's
    // edge by rootOut0 at column 0 to rootOut1 at the last column (fractions of
    // the out extent: a root that follows a sloping back or belly).
    float rootSpan = 1.0f, rootCentre = 0.5f;
    float rootOut0 = 0.0f, rootOut1 = 0.0f;
    // Distinct root points: column k of the root row is point rootIndex[k] of
    // rootPoints evenly spaced ones (a fan whose root points repeat).
    const int8_t* rootIndex = nullptr;
    int rootPoints = 0;

    // Dome: rows run from the centre point outward instead.
    bool centreFirst = false;
    // Tube.
    bool ringsAlongRows = false;

    // Rows stored as one point repeated in every column (a fin's root point).
    uint32_t pointRows = 0;
    // A row stored all zero (collapses onto the frame's origin).
    int8_t zeroRow = -1;
    // Texture coordinates: s along the columns (default) or along the rows.
    bool sAlongRows = false;
    // Texture coordinates as a side view: s from x and t from z over the box,
    // so that one picture of the fish's flank covers the shell and the head.
    bool sideProjection = false;
    // HalfShell: columns given whole by exact points bend the generated columns
    // next to them toward their shape, over this many columns (0: no bending).
    int anchorSpread = 0;

    // HalfShell: one section per column; the rows follow them round and the
    // box is not stretched (the sections give the shape exactly).
    const ShellSection* sections = nullptr;
    // Fin, Blade: the free edge's reach (Fin) or the blade's width (Blade) per
    // column, 0..1, in place of the outline.
    const float* reach = nullptr;
    // Tube: per ring, its radius and its place along the axis (0..1 each).
    const float* ringRadius = nullptr;
    const float* ringAlong = nullptr;
    // Fin: the root row sits on this line of (along, out) pairs, along rising
    // (the body's outline), moved rootInset into the body; kept within the box.
    const float (*rootLine)[2] = nullptr;
    int rootLineCount = 0;
    float rootInset = 0.0f;
    // Fin: the root row's points are shared by this many neighbouring columns
    // (column k takes root point k / rootGroup).
    int rootGroup = 0;
    // The stored order of rows or columns is the generated one reversed.
    bool reverseRows = false, reverseCols = false;
    // t grows with the row index (row 0 at tMin) instead of falling.
    bool tRising = false;
    // Texture like an unwrapped skin: s by x within the box, t by the distance
    // along each column from row 0.
    bool unwrapped = false;

    // Exact points the table must hold (they replace generated ones).
    const SamplePoint* samples = nullptr;
    int sampleCount = 0;
    // Points that repeat others (applied before the samples).
    const PointCopy* copies = nullptr;
    int copyCount = 0;
};

// Builders the species write their descriptions with.

// rows x cols points of a shape, everything else as the defaults.
inline MeshSpec GridSpec(const char* name, MeshShape shape, int rows, int cols)
{
    MeshSpec s;
    s.name = name;
    s.shape = shape;
    s.rows = rows;
    s.cols = cols;
    return s;
}

// A fin of two rows: its root along 'along', its free edge out along 'out'.
inline MeshSpec FinSpec(const char* name, int cols, Axis along, Axis out, bool outNegative, FinOutline outline)
{
    MeshSpec s = GridSpec(name, MeshShape::Fin, 2, cols);
    s.along = along;
    s.out = out;
    s.outNegative = outNegative;
    s.outline = outline;
    return s;
}

// A half shell over the arc [arc0, arc1], textured by its side view.
inline MeshSpec SideViewShell(const char* name, int rows, int cols, float arc0, float arc1, int taper)
{
    MeshSpec s = GridSpec(name, MeshShape::HalfShell, rows, cols);
    s.arc0 = arc0;
    s.arc1 = arc1;
    s.taper = taper;
    s.sideProjection = true;
    return s;
}

// A half shell through the given cross-sections (one per column) over the arc
// [arc0, arc1], textured by its side view.
inline MeshSpec SectionShell(const char* name, int rows, int cols, const ShellSection* sections, float arc0, float arc1)
{
    MeshSpec s = SideViewShell(name, rows, cols, arc0, arc1, 0);
    s.sections = sections;
    return s;
}

// The description with the box its points fill and the texture region they sample.
inline MeshSpec InBox(MeshSpec s, float x0, float x1, float y0, float y1, float z0, float z1, float s0, float s1,
                      float t0, float t1)
{
    s.xMin = x0, s.xMax = x1, s.yMin = y0, s.yMax = y1, s.zMin = z0, s.zMax = z1;
    s.sMin = s0, s.sMax = s1, s.tMin = t0, s.tMax = t1;
    return s;
}

inline MeshSpec InBox(const MeshSpec& s, float x0, float x1, float y0, float y1, float z0, float z1,
                      const TextureRegion& tex)
{
    return InBox(s, x0, x1, y0, y1, z0, z1, tex.sMin, tex.sMax, tex.tMin, tex.tMax);
}

// A grid and its box at once.
inline MeshSpec BoxSpec(const char* name, MeshShape shape, int rows, int cols, float x0, float x1, float y0, float y1,
                        float z0, float z1, float s0, float s1, float t0, float t1)
{
    return InBox(GridSpec(name, shape, rows, cols), x0, x1, y0, y1, z0, z1, s0, s1, t0, t1);
}

inline MeshSpec BoxSpec(const char* name, MeshShape shape, int rows, int cols, float x0, float x1, float y0, float y1,
                        float z0, float z1, const TextureRegion& tex)
{
    return InBox(GridSpec(name, shape, rows, cols), x0, x1, y0, y1, z0, z1, tex);
}

}  // namespace pelagora::geometry
