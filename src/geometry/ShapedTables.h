#pragma once
#include <functional>
#include <vector>

#include "geometry/MeshSpec.h"
#include "geometry/PartTableTools.h"
#include "geometry/Namespace.h"

namespace pelagora::geometry {

// A snout: each row runs between the body's ring point it meets and its tip
// point, filling out by the profile; rows given outright (a lip, a chin) take
// their points as given. Its normals face away from 'inside' (by default the
// ring's axis: its mean x at the height of its widest point, outward on the
// sides and forward at the tip); its texture is the side view of the
// description (or the part's own rule 'tex'); last, the column on the body
// takes the ring's normals (the light does not break at the joint) or its
// whole points (no gap at all, and the body's picture).

// How a row fills out from its column-0 point a to its last point c at u (0..1).
enum class SnoutProfile : unsigned char {
    PowerOfBlend,    // x and z straight from a to c, y from a.y to c.y by u^power
    QuarterSine,     // x and z straight from a to c, y = c.y sin(u pi/2): the tip on the mid-plane, full soon behind it
    QuarterEllipse,  // a the tip, c the ring: x and z from c toward a by cos(u pi/2)^(1/power),
                     // y = c.y sin(u pi/2) + a.y (1 - u); power > 1 keeps the snout full further forward
};
void SnoutBlend(const PartVertex& a, const PartVertex& c, float u, SnoutProfile profile, float power, float p[3]);

enum class SnoutJoin : unsigned char {
    Normals,      // the ring column takes the body's normals
    WholePoints,  // the ring column is the body's points, texture and all
};
struct SnoutRecipe {
    std::vector<PartVertex> ring{};  // per row: the body's point the row meets
    std::vector<PartVertex> tips{};  // per row: the tip (its x, y, z)
    bool ringFirst = true;         // the ring is column 0, the tip the last column (else the other way round)
    SnoutProfile profile = SnoutProfile::PowerOfBlend;
    float power = 1.0f;
    SnoutJoin join = SnoutJoin::Normals;
    // Rows given outright: true where it placed the point of row r, column k.
    std::function<bool(int r, int k, float p[3])> given{};
    InsidePoint inside{};  // empty: away from the ring's axis
};
std::vector<PartVertex> SnoutTable(const MeshSpec& spec, const SnoutRecipe& recipe, const TexAt& tex = {});

// The two jaws of a snout that closes the front ring of the body (its column 0,
// rows 0 to 4 from the back line round to the belly line). The upper jaw's
// rows run between the back line and the lip (lipFirst: row 0 is the lip and
// takes body row 3, else row 0 is the back line and takes body row 0); the
// lower jaw's row 0 is the lip and row 1 the chin's midline. Columns run from
// the tip back to the body, whose points the last column holds, so that the
// closed mouth and the joint have no gap.
struct SnoutJaws {
    const PartVertex* bodyRing;  // body column 0, rows 0..4
    const float (*upperTip)[2];  // per upper row but the lip: the tip's x and z (on the midline)
    const float (*lip)[3];       // per column: the lip line, tip to body row 3
    const float (*chin)[2];      // per column: the chin's midline x and z, tip to body row 4
    bool lipFirst;
};
void SnoutTables(const MeshSpec& upper, const MeshSpec& lower, const SnoutJaws& shape,
                 std::vector<PartVertex>& upperTable, std::vector<PartVertex>& lowerTable);

// A flat part seen from above: its normals face up (+z).
inline void FromAbove(const PartVertex& p, float in[3])
{
    in[0] = p.x;
    in[1] = p.y;
    in[2] = p.z - 1.0f;
}

// A body's left half from one cross-section per column (its texture a side
// view of its box) with the exact points of its description; the spec gets
// the sections and samples. With lines given, the back and belly lines are
// written as (x, z) per column, for the roots of the fins on them.
std::vector<PartVertex> SectionBodyTable(MeshSpec& spec, const ShellSection* sections, const SamplePoint* samples,
                                         int sampleCount, float (*backLine)[2] = nullptr, float (*bellyLine)[2] = nullptr);

}  // namespace pelagora::geometry
