#pragma once
#include <vector>

#include "geometry/MeshSpec.h"
#include "geometry/PartTableTools.h"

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
