#pragma once
#include <GL/gl.h>

#include <cstddef>
#include <vector>

#include "geometry/PartFrame.h"
#include "geometry/PartMesh.h"
#include "plants/Namespace.h"

namespace pelagora::plants {

// A plant part's stored grid: rows x columns of points, row by row, with
// position, unit normal and texture coordinate each. Positions are kept
// divided by the factor the mesh multiplies them by when it emits them.
struct PlantGrid {
    int rows = 0, cols = 0;
    std::vector<PartVertex> v;

    const PartVertex& At(int r, int c) const { return v[static_cast<std::size_t>(r * cols + c)]; }
};

struct PlantPoint {
    float x, y, z;
};

struct PlantTexBand {
    float s0, s1, t0, t1;
};

// A thin tube of 'sides' faces from root to tip (drawn units), one ring per
// row, each ring closed by repeating its first point; the last ring shrinks
// to a point when pointTip is set. Stored positions are divided by 'scale'.
PlantGrid MakePlantTube(PlantPoint root, PlantPoint tip, int rings, int sides, float radius, bool pointTip,
                        PlantTexBand tex, float scale);

// One ring of a tube: its centre, its radius and the texture t it carries.
struct PlantRing {
    PlantPoint centre;
    float radius;
    float t;
};

// A tube through the given rings (one per row, 'sides' faces, each ring closed
// by repeating its first point), every ring square to the line through its
// neighbours, s running round from s0 to s1. Normals lean along the tube
// where the radius changes, so a swelling shades round. Stored positions are
// divided by 'scale'.
PlantGrid MakePlantRingTube(const std::vector<PlantRing>& rings, int sides, float s0, float s1, float scale);

// A blade from the centre of its base row to the centre of its end row
// (drawn units), arching upward, 'width' across at its widest; the end row
// closes to a point when pointTip is set, and the rows run from the end to
// the base when endFirst is set. Stored positions are divided by 'scale'.
PlantGrid MakePlantBlade(PlantPoint base, PlantPoint end, float width, int rows, int cols, bool pointTip,
                         bool endFirst, PlantTexBand tex, float scale);

// The same points with rows and columns swapped.
PlantGrid TransposePlantGrid(const PlantGrid& g);

// A flat leaf from its base point to its tip (stored units): 'rows' lines
// across it from one edge (row 0) to the other, 'cols' columns along it from
// the base (column 0) to the tip, where every row meets. Its width lies along
// 'across' (made square to the length); it is widest at 'widest' (a fraction
// of the length), bows out along its face by 'bow' at the middle and its edges
// rise by 'cup' times the half width. The rows meet at the base and at the
// tip, both exactly where given. Texture s runs along the leaf, t across it.
// 'heel' draws the edges of the columns next to the base back past it (a
// clasping base), by about that much at the first column.
struct PlantSheetShape {
    PlantPoint base, tip, across;
    float halfWidth, widest, bow, cup;
    float heel = 0.0f;
};
PlantGrid MakePlantSheet(const PlantSheetShape& shape, int rows, int cols, PlantTexBand tex);

// Stretches a grid axis by axis so that its points fill the box lo..hi while
// the given points keep their places exactly: each axis is mapped piecewise
// linearly through its two extremes and the kept points' coordinates, so only
// what lies beyond a kept point moves toward the box's face there. A kept
// point on the box's face stays the extreme: what passes it is drawn back to
// it. Normals follow the stretch.
void FitPlantGrid(PlantGrid& g, const float lo[3], const float hi[3], const std::vector<PlantPoint>& keep);

// Walks rows firstRow to endRow of a grid as quad strips, one per pair of
// adjacent rows, over its first 'cols' columns (all when -1): each column's
// point of row r, then that of row r + 1. 'emit' gets (row, column, second of
// the pair, vertex).
template <class Emit>
void EachPlantStripInRows(const PlantGrid& g, int firstRow, int endRow, int cols, Emit emit)
{
    const int n = cols < 0 ? g.cols : cols;
    for (int r = firstRow; r < endRow && r + 1 < g.rows; ++r) {
        glBegin(GL_QUAD_STRIP);
        for (int c = 0; c < n; ++c) {
            emit(r, c, false, g.At(r, c));
            emit(r + 1, c, true, g.At(r + 1, c));
        }
        glEnd();
    }
}

// The whole grid's strips over its first 'cols' columns (all when -1).
template <class Emit>
void EachPlantStrip(const PlantGrid& g, int cols, Emit emit)
{
    EachPlantStripInRows(g, 0, g.rows - 1, cols, emit);
}

// Rows firstRow to endRow as strips; 'place' gets (row, column, vertex)
// before each emission: it scales and moves the vertex and may set a frame;
// 'emit' sends it.
template <class Place, class Emit>
void EmitPlantGridRows(const PlantGrid& g, int firstRow, int endRow, Place place, Emit emit)
{
    EachPlantStripInRows(g, firstRow, endRow, -1, [&](int r, int c, bool, PartVertex v) {
        place(r, c, v);
        emit(v);
    });
}

// The whole grid through the part frame.
template <class Place>
void EmitPlantGrid(CPartFrame& frame, const PlantGrid& g, Place place)
{
    EmitPlantGridRows(g, 0, g.rows - 1, place, [&frame](const PartVertex& v) {
        frame.EmitPartVertex(v.x, v.y, v.z, v.nx, v.ny, v.nz, v.s, v.t);
    });
}

// Emits one vertex without a frame: normal, texture coordinate, and the
// position scaled axis by axis.
inline void EmitScaledVertex(const PartVertex& v, const float scale[3])
{
    glNormal3f(v.nx, v.ny, v.nz);
    glTexCoord2f(v.s, v.t);
    glVertex3f(scale[0] * v.x, scale[1] * v.y, scale[2] * v.z);
}

// Rows firstRow to endRow straight to GL, without a frame.
template <class Place>
void EmitPlantGridDirect(const PlantGrid& g, int firstRow, int endRow, Place place)
{
    EmitPlantGridRows(g, firstRow, endRow, place, [](const PartVertex& v) {
        glNormal3f(v.nx, v.ny, v.nz);
        glTexCoord2f(v.s, v.t);
        glVertex3f(v.x, v.y, v.z);
    });
}

}  // namespace pelagora::plants
