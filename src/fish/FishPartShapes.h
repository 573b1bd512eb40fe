#pragma once
#include <cstddef>
#include <span>
#include <vector>

#include "geometry/MeshSpec.h"
#include "geometry/PartModel.h"
#include "geometry/PartTableTools.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

// Shapes that the part tables of the deep-bodied fish are drawn from: a body
// shell over cross-sections, the back and belly lines that the fins sit on,
// eye domes whose centre ring lists each of its points twice, and the
// repeated root points of fin fans.

// Fraction i of n evenly spaced steps from 0 to 1, and the point t of the way from a to b.
inline float Frac(int i, int n) { return n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f; }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// Point r of a half cross-section of 'rows' rows over the arc [arc0, arc1]
// (fractions of the half turn: 0 the top line, 1 the bottom line, both at y = 0).
void ShellPoint(const ShellSection& s, int r, int rows, float arc0, float arc1, float p[3]);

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

// A shell whose end column closes on the mid-plane (a seam, no ring) has no
// normals of its own there: that column takes those of the column next to it.
inline void ClosedEndNormals(std::vector<PartVertex>& table, int rows, int cols, int end, int next)
{
    for (int r = 0; r < rows; ++r) {
        PartVertex& e = table[static_cast<size_t>(r) * cols + end];
        const PartVertex& n = table[static_cast<size_t>(r) * cols + next];
        e.nx = n.nx;
        e.ny = n.ny;
        e.nz = n.nz;
    }
}

// Turns a thin part's normals round, all together, when they face the back of
// its quad strips (the side from which the strips wind clockwise), so that a
// fin is lit on the face its strips show, not seen inside out.
void FaceStripFront(std::vector<PartVertex>& table, int rows, int cols);

// The eye's centre ring listed as its four points, each twice, and closed.
inline int EyeCentreEntry(int k) { return (k / 2) % 4 * 2; }

// A model whose tables are drawn point by point and fitted to their boxes, and
// whose paired parts (the +y fins, the +y eye) draw their partner's table mirrored.
template <int N>
struct FittedPartModel : PartModel<N> {
    // Part i: the points 'at' gives, stretched to fill the description's box (or
    // each group of rows its own); a fin's normals face the front of its strips.
    void Fitted(int i, const MeshSpec& spec, void (*at)(int, int, float*), const InsidePoint& inside = LeftOf,
                const std::vector<RowBox>& boxes = {})
    {
        this->specs[i] = spec;
        this->tables[i] = BuildFittedPartTable(spec, at, inside, kFitInFloat, boxes);
        if (spec.shape == MeshShape::Fin) FaceStripFront(this->tables[i], spec.rows, spec.cols);
    }
    // The right-hand part of a pair draws the left-hand one's table mirrored.
    void Pair(int right, int left, const FrameRule& frame, std::span<const DispRule> disps)
    {
        this->specs[right] = this->specs[left];
        this->SetMesh(right, frame, disps, Mirror::MirroredOnly).table = this->tables[left].data();
    }
};

}  // namespace pelagora::fish
