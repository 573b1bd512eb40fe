#pragma once
#include "geometry/PartFrame.h"
#include "geometry/PartMesh.h"
#include "plants/IndexedMesh.h"
#include "plants/PlantGrid.h"
#include "plants/Namespace.h"

namespace pelagora::plants {

// The parts the crown plants are assembled from, laid out from their
// descriptions. Each is made afresh on every call, deterministically (no
// random draws); positions are in model units, before any mesh scale.

// A thin filament (a stamen, a blade of grass): three rings of three points,
// each ring closed by repeating its first point (position, normal; s runs on
// to its end). Row 0 is the tip ring, row 2 the foot ring; ring radii 0.001,
// 0.0017 and 0.0025. It leans out and bows: x -0.052..0.020,
// y -0.058..-0.013, z 0.353..0.5, every point within 0.06 of the z axis;
// s 0.318..0.411 round the rings, t 1.717 (tip) .. 1.935 (foot). The point
// (-0.0484923, -0.0177504, 0.352539) lies beside the foot ring.
PlantGrid MakeFilamentGrid();

// A round pad, cupped: its rim raised toward +z, its centre low where the
// stalk meets it. The rim is 33 points (the last the first again) on a circle
// of radius 0.5, z 0.159..0.241, its points 0, 8, 16 and 24 on the x and y
// axes; the inner ring 9 points (the last the first) 0.2 from the z axis;
// then the centre, 9 cells. s 0.425..0.872 and t 1.174..1.531 map the disc.
enum class PadCentre {
    Point,  // one point (0.015, 0.023, -0.046) with a normal per cell
    Ring,   // a small ring of radius about 0.03 round the stalk's top at z about -0.05
};
struct PlantPad {
    PartVertex rim[33];
    PartVertex inner[9];
    PartVertex centre[9];
};
PlantPad MakePlantPad(PadCentre centre);

// The inner-ring point that rim point i (0..32) is paired with in the outer strip.
inline int PadInnerOf(int i) { return i % 8 == 0 ? i / 4 : 2 * (i / 8) + 1; }

// Emits the pad as its two quad strips (rim with inner ring, inner ring with
// centre), 66 + 18 vertices, through the frame, every position multiplied by
// (sx, sy, sz); ripple[i] is added to all three coordinates of rim point i.
void EmitPlantPad(const CPartFrame& frame, const PlantPad& pad, const float* ripple, float sx, float sy, float sz);

// The crowns' stem: a thin five-sided tube of 51 rings, each closed by
// repeating its first point; row 0 at z 0.5 down to row 50 at z -0.49, x and
// y within 0.03 of the axis; s 0.838..0.979 round, t 1.006..1.162 along.
PlantGrid MakeStemGrid();

// A crown blade: 9 rows from its base (a single point) to its tip, 5 columns
// across; the tip row's edge points meet. In the model it runs from its base
// at (0.068951, -0.114618, 0.494455) up and to the left, lying across
// z 0.425..0.5 with its face toward +z, so that a turn of -45 degrees about z
// stands it along +y. x -0.209..0.099, y -0.153..0.153; s 0.017..0.399 across,
// t 1.006 (base) .. 1.707 (tip).
PlantGrid MakeCrownBladeGrid();

// The blossom: a lotus-like cup of 24 petals in three whorls round a calyx
// and a flat-topped seed pod, upright along z: 2,456 triangles, 1,355
// points, 1,955 normals, 266 texture coordinates; x +-0.347, y +-0.342,
// z +-0.5; s 0.006..0.658, t 1.014..1.994.
CIndexedMesh MakeBlossomMesh();

// The lotus stalk: 8 points round (rows) by 4 levels along (columns). Level 0
// meets the pad's centre ring at z -0.045; levels 1 to 3 step down the stalk
// to z -0.22 and are stretched five times when drawn. Point 0 of level 3 is
// (0.0441879, 0.0470131, -0.215561), the foot. x 0.002..0.06, y -0.006..0.047;
// s 0.838..0.994 round, t 1.162 (level 0) .. 1.037 (level 3).
PlantGrid MakeHasuStalkGrid();

}  // namespace pelagora::plants
