#pragma once
#include <cstddef>
#include <vector>

#include "fish/MeshSpec.h"

// Shapes that the part tables of the deep-bodied fish are drawn from: a body
// shell over cross-sections, the back and belly lines that the fins sit on,
// eye domes whose centre ring lists each of its points twice, and the
// repeated root points of fin fans.

// Point r of a half cross-section of 'rows' rows over the arc [arc0, arc1]
// (fractions of the half turn: 0 the top line, 1 the bottom line, both at y = 0).
void ShellPoint(const ShellSection& s, int r, int rows, float arc0, float arc1, float p[3]);

// The back (top) or belly line at x, between the sections (held at the ends).
float ContourAt(const ShellSection* sections, int n, float x, bool top);
// Half-way between the back and the belly at x (a shell's normals face away from it).
float MidlineAt(const ShellSection* sections, int n, float x);

// Point k of ring 'ring' (0 the centre, 2 on the head) of an eye dome of
// three rings of nine, the ninth repeating the first; the centre ring holds
// four points, each listed twice. Unit size: x and z in -1..1 round the
// centre, y from 0 on the head to -1 at the apex.
void EyeDomePoint(int ring, int k, float p[3]);

// Column k of 'row' takes all of column from(k)'s values: repeated points of a
// fan's root or an eye's centre ring, made identical after the normals.
template <class From>
void RepeatRowPoints(std::vector<PartVertex>& table, int cols, int row, From from)
{
    for (int k = 0; k < cols; ++k)
        table[static_cast<size_t>(row) * cols + k] = table[static_cast<size_t>(row) * cols + from(k)];
}

// Turns a thin part's normals round, all together, when they face the back of
// its quad strips (the side from which the strips wind clockwise), so that a
// fin is lit on the face its strips show, not seen inside out.
void FaceStripFront(std::vector<PartVertex>& table, int rows, int cols);

// The eye's centre ring listed as its four points, each twice, and closed.
inline int EyeCentreEntry(int k) { return (k / 2) % 4 * 2; }
