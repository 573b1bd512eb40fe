#pragma once
#include <functional>
#include <vector>

#include "geometry/MeshSpec.h"

// Small edits of generated part tables that several species need: texture
// coordinates projected from the side, tables built from a per-point shape
// with normals from the grid, and column order turned round.

// s from x and t from z, each range mapped linearly onto the other and the
// result kept inside the part's region: the part's picture is then a side
// view of it, as a painter draws a fish.
struct SideProjection {
    float xMin, xMax, sMin, sMax;
    float zMin, zMax, tMin, tMax;
};
SideProjection ProjectionOf(const MeshSpec& spec);
void ProjectFromSide(std::vector<PartVertex>& table, const SideProjection& map, const MeshSpec& region);

// Unit normals from the grid's neighbours, turned to face away from the
// point that 'inside' gives for each point.
using InsidePoint = std::function<void(const PartVertex& p, float inside[3])>;
void GridNormals(std::vector<PartVertex>& table, int rows, int cols, const InsidePoint& inside);
// A flat part seen from the fish's left: its normals face -y.
inline void LeftOf(const PartVertex& p, float in[3])
{
    in[0] = p.x;
    in[1] = p.y + 1.0f;
    in[2] = p.z;
}

// A table of rows x cols from a position per point; normals from the grid
// (facing away from 'inside'), texture by side projection into the region.
std::vector<PartVertex> BuildPartTable(const MeshSpec& region, const std::function<void(int r, int k, float p[3])>& at,
                                       const InsidePoint& inside);

// As BuildPartTable, with the points stretched axis by axis to fill boxes
// exactly before the normals and the texture are worked out: rows row0 to
// row1 - 1 of each RowBox fill its box, or the whole grid fills the region's
// box when none is given (a fan's root and rim have boxes of their own).
struct RowBox {
    int row0, row1;
    float lo[3], hi[3];
};
std::vector<PartVertex> BuildFittedPartTable(const MeshSpec& region,
                                             const std::function<void(int r, int k, float p[3])>& at,
                                             const InsidePoint& inside, const std::vector<RowBox>& boxes = {});

// s along the columns and t down the rows (row 0 at tMax): a part seen from
// above or below, which a side view would squeeze to a line.
void GridTexture(std::vector<PartVertex>& table, const MeshSpec& region);

// Columns in the opposite order (a part whose columns run toward its tip).
void ReverseColumns(std::vector<PartVertex>& table, int rows, int cols);

// The exact sample points of a description written over a table.
void ApplySamples(std::vector<PartVertex>& table, const MeshSpec& spec);

// The body's column bodyCol sampled at 'rows' evenly spaced points over the
// arc arc0..arc1 of its half ring (blending between the body's rows): where a
// shell part such as a jaw meets the body without a gap.
std::vector<PartVertex> BodyColumnOverArc(const std::vector<PartVertex>& body, int bodyRows, int bodyCols, int bodyCol,
                                          float arc0, float arc1, int rows);

// Brings column col of a body shell almost onto the mid-plane (its side
// coordinate times 'keep'), so the body's end is a slit the tail fin covers
// rather than an open ring.
void NarrowColumn(std::vector<PartVertex>& table, int rows, int cols, int col, float keep = 0.1f);

// The lowest and highest z of one column of a table (a tail fin's root spans
// the body's last column).
void ColumnZRange(const std::vector<PartVertex>& table, int rows, int cols, int col, float& low, float& high);

// How an outline goes on before its first and after its last cross-section.
enum class OutlineEnds : unsigned char {
    Extend,  // the line through the two end sections goes on
    Hold,    // the end section's height holds
};

// The height of the top line (or the bottom line) of a shell at x, linear
// between its cross-sections: where a fin's root meets the back or the belly.
// One section gives its height everywhere; none gives 0.
float SectionOutline(const ShellSection* sections, int count, float x, bool top, OutlineEnds ends);

// A tail fin of two rows over the end of the body, seen from the fish's left.
// Its root row runs up the body's end from rootLow to rootHigh (plus rootLift)
// at y = yMax, set back by rootSlant x |2u - 1| from xMin; its other row is the
// trailing edge, reaching from edgeX to xMax by |2u - 1|^power, over the box's
// full height and bellying out to yMin x (webBase + webRise x sin(pi u)).
struct TailFinShape {
    int rootRow;
    float rootSlant, rootLift;
    float edgeX, power;
    float webBase, webRise;
};
std::vector<PartVertex> TailFinTable(const MeshSpec& spec, float rootLow, float rootHigh, const TailFinShape& shape);
