/*
 * Builds vertex tables for shaped parts: snouts that run each row from a body ring point out to a
 * tip, the two jaws of a closing snout, and body halves made from cross-sections. SnoutBlend
 * places one point. SnoutTable passes SnoutBlend to BuildPartTable for every row and column, then
 * textures the table and joins the ring column to the body. SnoutTables fills one SnoutRecipe for
 * the upper jaw, runs it, then changes it for the lower jaw. SectionBodyTable puts the sections
 * into the spec and hands the spec to GeneratePartTable.
 */
#include "geometry/ShapedTables.h"

#include <algorithm>
#include <cmath>

#include "geometry/MeshGenerator.h"
#include "geometry/Namespace.h"

namespace pelagora::geometry {

void SnoutBlend(const PartVertex& a, const PartVertex& c, float u, SnoutProfile profile, float power, float p[3])
{
    switch (profile) {
    case SnoutProfile::PowerOfBlend:
        p[0] = a.x + (c.x - a.x) * u;
        p[1] = a.y + (c.y - a.y) * std::pow(u, power);
        p[2] = a.z + (c.z - a.z) * u;
        return;
    case SnoutProfile::QuarterSine:
        p[0] = a.x + (c.x - a.x) * u;
        // QuarterSine ignores a.y: y is 0 at u = 0 whatever a holds, and reaches c.y at u = 1.
        p[1] = c.y * std::sin(1.5707964f * u);
        p[2] = a.z + (c.z - a.z) * u;
        return;
    case SnoutProfile::QuarterEllipse: break;
    }
    const float phi = u * 3.14159265f * 0.5f;
    // 1 at the tip, 0 on the ring; the cosine of the float quarter turn is a
    // hair below 0, and a fractional power of it would not be a number.
    const float back = std::pow(std::max(std::cos(phi), 0.0f), 1.0f / power);
    p[0] = c.x + (a.x - c.x) * back;
    p[1] = c.y * std::sin(phi) + a.y * (1.0f - u);
    p[2] = c.z + (a.z - c.z) * back;
}

std::vector<PartVertex> SnoutTable(const MeshSpec& spec, const SnoutRecipe& recipe, const TexAt& tex)
{
    const int R = spec.rows, K = spec.cols, ringCol = recipe.ringFirst ? 0 : K - 1;
    InsidePoint inside = recipe.inside;
    // With no inside point given, the default uses the ring's mean x and the z of the ring point
    // with the largest |y|; on a tie the first such point wins. An empty ring leaves both at 0.
    if (!inside) {
        float axisZ = 0.0f, ringX = 0.0f, widest = -1.0f;
        for (const PartVertex& b : recipe.ring) {
            ringX += b.x / static_cast<float>(recipe.ring.size());
            if (std::fabs(b.y) > widest) widest = std::fabs(b.y), axisZ = b.z;
        }
        inside = [ringX, axisZ](const PartVertex&, float in[3]) {
            in[0] = ringX;
            in[1] = 0.0f;
            in[2] = axisZ;
        };
    }
    // A given row supplies its points first; any other point is a blend of its row's ring and tip
    // entries, so ring and tips need an entry for every row that is not given outright.
    std::vector<PartVertex> table = BuildPartTable(
        spec,
        [&](int r, int k, float p[3]) {
            if (recipe.given && recipe.given(r, k, p)) return;
            const PartVertex& ring = recipe.ring[static_cast<size_t>(r)];
            const PartVertex& tip = recipe.tips[static_cast<size_t>(r)];
            // Column k of K maps to u = k/(K-1); for example K = 5, k = 2 gives 0.5. A single
            // column sits at u = 0.
            const float u = K > 1 ? static_cast<float>(k) / static_cast<float>(K - 1) : 0.0f;
            SnoutBlend(recipe.ringFirst ? ring : tip, recipe.ringFirst ? tip : ring, u, recipe.profile, recipe.power, p);
        },
        inside);
    // Texturing runs before the join. WholePoints therefore also replaces the ring column's
    // texture coordinates with the body's, while Normals keeps the table's own.
    TextureBy(table, spec, tex);
    for (int r = 0; r < R && r < static_cast<int>(recipe.ring.size()); ++r) {
        // The table is row-major, so row r, column c is at r*K + c. The loop stops at whichever is
        // shorter, the rows or the ring.
        PartVertex& v = table[static_cast<size_t>(r) * K + ringCol];
        const PartVertex& b = recipe.ring[static_cast<size_t>(r)];
        if (recipe.join == SnoutJoin::WholePoints) v = b;
        else v.nx = b.nx, v.ny = b.ny, v.nz = b.nz;
    }
    return table;
}

void SnoutTables(const MeshSpec& upper, const MeshSpec& lower, const SnoutJaws& shape,
                 std::vector<PartVertex>& upperTable, std::vector<PartVertex>& lowerTable)
{
    // The tip is column 0 (ringFirst is false), so the body ring falls on each jaw's last column,
    // and WholePoints replaces that column with the body's points.
    const int lipRow = shape.lipFirst ? 0 : upper.rows - 1;
    const PartVertex* ring = shape.bodyRing;
    // Normals face away from the middle of the snout's ring.
    const float centreZ = 0.5f * (ring[0].z + ring[4].z);
    SnoutRecipe jaw;
    jaw.ringFirst = false;
    jaw.profile = SnoutProfile::QuarterSine;
    jaw.join = SnoutJoin::WholePoints;
    jaw.inside = [centreZ](const PartVertex& v, float in[3]) { in[0] = v.x, in[1] = 0.0f, in[2] = centreZ; };
    for (int r = 0; r < upper.rows; ++r) {
        // With lipFirst, upper row r takes body row 3 - r, so row 0 is the lip at body row 3;
        // otherwise row r takes body row r.
        jaw.ring.push_back(ring[shape.lipFirst ? 3 - r : r]);
        if (r == lipRow) {  // given whole below
            jaw.tips.push_back(PartVertex{});
            continue;
        }
        // upperTip has no entry for the lip. With lipFirst, row r reads entry r - 1; otherwise the
        // lip is the last row and row r reads entry r.
        const float* tip = shape.upperTip[shape.lipFirst ? r - 1 : r];
        jaw.tips.push_back({tip[0], 0.0f, tip[1], 0, 0, 0, 0, 0});
    }
    // The lambdas capture shape and lipRow by reference. This holds because each SnoutTable call
    // ends before SnoutTables returns.
    jaw.given = [&](int r, int k, float p[3]) {
        if (r != lipRow) return false;
        for (int a = 0; a < 3; ++a) p[a] = shape.lip[k][a];
        return true;
    };
    upperTable = SnoutTable(upper, jaw);
    // The lower jaw reuses the recipe with body rows 3 and 4 as its ring. Every one of its points
    // is given, so the placeholder tips are never read.
    jaw.ring = {ring[3], ring[4]};
    jaw.tips.assign(2, PartVertex{});
    jaw.given = [&](int r, int k, float p[3]) {
        if (r == 0)
            for (int a = 0; a < 3; ++a) p[a] = shape.lip[k][a];
        else
            p[0] = shape.chin[k][0], p[1] = 0.0f, p[2] = shape.chin[k][1];
        return true;
    };
    lowerTable = SnoutTable(lower, jaw);
}

std::vector<PartVertex> SectionBodyTable(MeshSpec& spec, const ShellSection* sections, const SamplePoint* samples,
                                         int sampleCount, float (*backLine)[2], float (*bellyLine)[2])
{
    // Writes into the caller's spec, so the sections and samples pointers stay set on it after the
    // call.
    spec.sections = sections;
    spec.sideProjection = true;
    spec.samples = samples;
    spec.sampleCount = sampleCount;
    // The lines are written only when both are given, one (x, z) per column. Each line, like
    // sections, then needs spec.cols entries.
    for (int k = 0; k < spec.cols && backLine && bellyLine; ++k) {
        backLine[k][0] = bellyLine[k][0] = sections[k].x;
        backLine[k][1] = sections[k].zTop;
        bellyLine[k][1] = sections[k].zBottom;
    }
    return GeneratePartTable(spec);
}

}  // namespace pelagora::geometry
