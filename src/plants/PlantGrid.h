#pragma once
#include <GL/gl.h>

#include <cstddef>
#include <vector>

#include "geometry/PartFrame.h"
#include "geometry/PartMesh.h"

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

// A blade from the centre of its base row to the centre of its end row
// (drawn units), arching upward, 'width' across at its widest; the end row
// closes to a point when pointTip is set, and the rows run from the end to
// the base when endFirst is set. Stored positions are divided by 'scale'.
PlantGrid MakePlantBlade(PlantPoint base, PlantPoint end, float width, int rows, int cols, bool pointTip,
                         bool endFirst, PlantTexBand tex, float scale);

// The same points with rows and columns swapped.
PlantGrid TransposePlantGrid(const PlantGrid& g);

// Emits rows firstRow to endRow of a grid as quad strips, one per pair of
// adjacent rows, each column's point of row r before that of row r + 1.
// 'place' gets (row, column, vertex) before each emission: it scales and
// moves the vertex and may set a frame; 'emit' sends it.
template <class Place, class Emit>
void EmitPlantGridRows(const PlantGrid& g, int firstRow, int endRow, Place place, Emit emit)
{
    for (int r = firstRow; r < endRow && r + 1 < g.rows; ++r) {
        glBegin(GL_QUAD_STRIP);
        for (int c = 0; c < g.cols; ++c) {
            for (int rr : {r, r + 1}) {
                PartVertex v = g.At(rr, c);
                place(rr, c, v);
                emit(v);
            }
        }
        glEnd();
    }
}

// The whole grid through the part frame.
template <class Place>
void EmitPlantGrid(CPartFrame& frame, const PlantGrid& g, Place place)
{
    EmitPlantGridRows(g, 0, g.rows - 1, place, [&frame](const PartVertex& v) {
        frame.EmitPartVertex(v.x, v.y, v.z, v.nx, v.ny, v.nz, v.s, v.t);
    });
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
