#pragma once
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "geometry/MeshSpec.h"
#include "geometry/Namespace.h"

namespace pelagora::geometry {

// How a part's table is made from a shape given point by point, one step
// after the other: points (PointTable) -> fit to the box (FitRows) -> normals
// from the grid (GridNormals) -> texture (ProjectFromSide, GridTexture or a
// rule of the part's own) -> the exact points pinned over it (ApplySamples).
// BuildPartTable and BuildFittedPartTable run the steps in that order. Each
// step has one routine; where the parts built over the years differ in the
// last bit of their arithmetic, the caller names the arithmetic it needs.

// 1. Points: rows x cols from a position per point (normals and texture 0).
using PointAt = std::function<void(int r, int k, float p[3])>;
std::vector<PartVertex> PointTable(int rows, int cols, const PointAt& at);

// 2. Fit: one coordinate moved from the points' extent [lo, hi] onto the box's
// [b0, b1], as b0 + (v - lo) / (hi - lo) * (b1 - b0). The arithmetic says in
// which precision each difference and the result are worked out; the same
// formula rounds differently in each.
enum class FitArithmetic : unsigned char {
    Float,       // every step in float
    FloatSpans,  // the extent and the box's width subtracted in float, the rest in double, rounded once
    FloatWidth,  // only the box's width subtracted in float, the rest in double, rounded once
    Double,      // every step in double (points kept in double)
};
struct FitRule {
    FitArithmetic arithmetic;
    // An extent smaller than this (in size) is flat: its points go to the
    // middle of the box (in float, or in double for FitArithmetic::Double).
    double flatBelow;
    // A y of 0 (the fish's mid-plane) stays 0 when the box's y ends at 0.
    bool midPlaneStays = false;
};
// Only an extent of exactly 0 is flat; or also one below float noise.
inline constexpr double kOnlyZeroIsFlat = std::numeric_limits<double>::denorm_min();
inline constexpr double kTinyIsFlat = 1e-9f;
// The rules the part tables are built with.
inline constexpr FitRule kFitInFloat{FitArithmetic::Float, kOnlyZeroIsFlat};
inline constexpr FitRule kFitInFloatTinyIsFlat{FitArithmetic::Float, kTinyIsFlat};
inline constexpr FitRule kFitFloatSpans{FitArithmetic::FloatSpans, kTinyIsFlat};
inline constexpr FitRule kFitFloatWidthKeepMidPlane{FitArithmetic::FloatWidth, kOnlyZeroIsFlat, true};
inline constexpr FitRule kFitInDouble{FitArithmetic::Double, 1e-12};

template <class T> T FitValue(T v, T lo, T hi, T b0, T b1, const FitRule& rule)
{
    using F = float;
    using D = double;
    switch (rule.arithmetic) {
    case FitArithmetic::Float: {
        const F extent = F(hi) - F(lo);
        if (std::fabs(D(extent)) < rule.flatBelow) return T((F(b0) + F(b1)) * 0.5f);
        return T(F(b0) + (F(v) - F(lo)) / extent * (F(b1) - F(b0)));
    }
    case FitArithmetic::FloatSpans: {
        const F extent = F(hi) - F(lo);
        if (std::fabs(D(extent)) < rule.flatBelow) return T((F(b0) + F(b1)) * 0.5f);
        return T(F(D(b0) + (D(v) - D(lo)) / D(extent) * D(F(b1) - F(b0))));
    }
    case FitArithmetic::FloatWidth: {
        const D extent = D(hi) - D(lo);
        if (std::fabs(extent) < rule.flatBelow) return T((F(b0) + F(b1)) * 0.5f);
        return T(F(D(b0) + (D(v) - D(lo)) / extent * D(F(b1) - F(b0))));
    }
    case FitArithmetic::Double: break;
    }
    const D extent = D(hi) - D(lo);
    if (std::fabs(extent) < rule.flatBelow) return T((D(b0) + D(b1)) * 0.5);
    return T(D(b0) + (D(v) - D(lo)) / extent * (D(b1) - D(b0)));
}

// Rows row0 to row1 - 1 of a table stretched axis by axis so that together
// they fill the box lo..hi exactly.
void FitRows(std::vector<PartVertex>& table, int cols, int row0, int row1, const float lo[3], const float hi[3],
             const FitRule& rule);
// The whole table fitted to the box of the description.
void FitToBox(std::vector<PartVertex>& table, const MeshSpec& box, const FitRule& rule);

// 3. Normals: unit normals from the grid's neighbours, turned to face away
// from the point that 'inside' gives for each point.
using InsidePoint = std::function<void(const PartVertex& p, float inside[3])>;
void GridNormals(std::vector<PartVertex>& table, int rows, int cols, const InsidePoint& inside);
// A flat part seen from the fish's left: its normals face -y.
inline void LeftOf(const PartVertex& p, float in[3])
{
    in[0] = p.x;
    in[1] = p.y + 1.0f;
    in[2] = p.z;
}

// 4. Texture: s from x and t from z, the part's picture a side view of it as
// a painter draws a fish. The arithmetic is the side view's own.
enum class SideArithmetic : unsigned char {
    Float,       // s = sMin + (x - xMin) / (xMax - xMin) * (sMax - sMin) in float; a flat range gives the middle
    FloatRatio,  // the ratio (x - xMin) / (xMax - xMin) in float (0.5 unless xMax > xMin), the rest in double
    GivenScale,  // s = sMin + (x - xMin) * sScale in float (the ends xMax, sMax are not used)
};
struct SideProjection {
    float xMin, xMax, sMin, sMax;
    float zMin, zMax, tMin, tMax;
    SideArithmetic arithmetic = SideArithmetic::Float;
    float sScale = 0.0f, tScale = 0.0f;
};
// The side view over the description's box onto its region.
SideProjection ProjectionOf(const MeshSpec& spec, SideArithmetic arithmetic = SideArithmetic::Float);
// A side view that starts at (x0, s0) and (z0, t0) and runs at the given scales.
constexpr SideProjection SideByScale(float x0, float s0, float ks, float z0, float t0, float kt)
{
    return {x0, 0.0f, s0, 0.0f, z0, 0.0f, t0, 0.0f, SideArithmetic::GivenScale, ks, kt};
}
// One point's texture coordinate in the side view (not kept inside any region).
void ProjectPoint(PartVertex& v, const SideProjection& map);
// Every point of a table, kept inside the region's texture rectangle.
void ProjectFromSide(std::vector<PartVertex>& table, const SideProjection& map, const MeshSpec& region);
// A texture coordinate per point by a rule of the part's own (none: the
// texture stays), kept inside the region.
using TexAt = std::function<void(const PartVertex& v, int r, int k, float st[2])>;
void TextureBy(std::vector<PartVertex>& table, const MeshSpec& region, const TexAt& tex);

// The steps 1, 3 and 4 (side view over the region's box): a table of rows x
// cols from a position per point.
std::vector<PartVertex> BuildPartTable(const MeshSpec& region, const PointAt& at, const InsidePoint& inside);

// The steps 1 to 4 with the fit: rows row0 to row1 - 1 of each RowBox fill
// its box, or the whole grid fills the region's box when none is given (a
// fan's root and rim have boxes of their own).
struct RowBox {
    int row0, row1;
    float lo[3], hi[3];
};
std::vector<PartVertex> BuildFittedPartTable(const MeshSpec& region, const PointAt& at, const InsidePoint& inside,
                                             const FitRule& rule, const std::vector<RowBox>& boxes = {});

// s along the columns and t down the rows (row 0 at tMax): a part seen from
// above or below, which a side view would squeeze to a line.
void GridTexture(std::vector<PartVertex>& table, const MeshSpec& region);

// 5. Pinned samples: the exact sample points of a description written over a table.
void ApplySamples(std::vector<PartVertex>& table, const MeshSpec& spec);

// Columns in the opposite order (a part whose columns run toward its tip).
void ReverseColumns(std::vector<PartVertex>& table, int rows, int cols);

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

}  // namespace pelagora::geometry
