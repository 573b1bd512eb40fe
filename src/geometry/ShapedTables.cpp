#include "geometry/ShapedTables.h"

#include <algorithm>
#include <cmath>

#include "geometry/MeshGenerator.h"

void SnoutTables(const MeshSpec& upper, const MeshSpec& lower, const SnoutJaws& shape,
                 std::vector<PartVertex>& upperTable, std::vector<PartVertex>& lowerTable)
{
    const int K = upper.cols, lipRow = shape.lipFirst ? 0 : upper.rows - 1;
    const PartVertex* ring = shape.bodyRing;
    // Normals face away from the middle of the snout's ring.
    const float centreZ = 0.5f * (ring[0].z + ring[4].z);
    const InsidePoint inside = [centreZ](const PartVertex& v, float in[3]) {
        in[0] = v.x, in[1] = 0.0f, in[2] = centreZ;
    };
    upperTable = BuildPartTable(
        upper,
        [&](int r, int k, float p[3]) {
            if (r == lipRow) {
                for (int a = 0; a < 3; ++a) p[a] = shape.lip[k][a];
                return;
            }
            const PartVertex& b = ring[shape.lipFirst ? 3 - r : r];
            const float u = static_cast<float>(k) / static_cast<float>(K - 1);
            const float* tip = shape.upperTip[shape.lipFirst ? r - 1 : r];
            p[0] = tip[0] + (b.x - tip[0]) * u;
            p[1] = b.y * std::sin(1.5707964f * u);  // the snout fills out quickly behind its tip
            p[2] = tip[1] + (b.z - tip[1]) * u;
        },
        inside);
    lowerTable = BuildPartTable(
        lower,
        [&](int r, int k, float p[3]) {
            if (r == 0) {
                for (int a = 0; a < 3; ++a) p[a] = shape.lip[k][a];
                return;
            }
            p[0] = shape.chin[k][0];
            p[1] = 0.0f;
            p[2] = shape.chin[k][1];
        },
        inside);
    for (int r = 0; r < upper.rows; ++r)
        upperTable[static_cast<size_t>(r) * K + K - 1] = ring[shape.lipFirst ? 3 - r : r];
    lowerTable[static_cast<size_t>(lower.cols) - 1] = ring[3];
    lowerTable[static_cast<size_t>(lower.cols) * 2 - 1] = ring[4];
}

std::vector<PartVertex> SectionBodyTable(MeshSpec& spec, const ShellSection* sections, const SamplePoint* samples,
                                         int sampleCount, float (*backLine)[2], float (*bellyLine)[2])
{
    spec.sections = sections;
    spec.sideProjection = true;
    spec.samples = samples;
    spec.sampleCount = sampleCount;
    for (int k = 0; k < spec.cols && backLine && bellyLine; ++k) {
        backLine[k][0] = bellyLine[k][0] = sections[k].x;
        backLine[k][1] = sections[k].zTop;
        bellyLine[k][1] = sections[k].zBottom;
    }
    return GeneratePartTable(spec);
}
