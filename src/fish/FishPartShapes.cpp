#include "fish/FishPartShapes.h"

#include <cmath>
#include "fish/Namespace.h"

namespace pelagora::fish {

namespace {
constexpr float kPi = 3.14159265f;
}

void ShellPoint(const ShellSection& s, int r, int rows, float arc0, float arc1, float p[3])
{
    const float v = rows > 1 ? static_cast<float>(r) / static_cast<float>(rows - 1) : 0.0f;
    const float th = kPi * (arc0 + (arc1 - arc0) * v);
    const float c = std::cos(th);
    p[0] = s.x;
    p[1] = -s.halfWidth * std::sin(th);
    p[2] = s.zWidest + (c >= 0.0f ? s.zTop - s.zWidest : s.zWidest - s.zBottom) * c;
    if (std::fabs(p[1]) < 1e-7f) p[1] = 0.0f;  // the top and bottom lines lie on the mid-plane
}

float MidlineAt(const ShellSection* sections, int n, float x)
{
    return 0.5f * (SectionOutline(sections, n, x, true, OutlineEnds::Hold) +
                   SectionOutline(sections, n, x, false, OutlineEnds::Hold));
}

void EyeDomePoint(int ring, int k, float p[3])
{
    static const float kRadius[3] = {0.22f, 0.68f, 1.0f};
    // The centre ring's four points lie between the middle ring's, so that
    // each pair of its entries spans two middle points.
    const float a = ring == 0 ? (static_cast<float>((k / 2) % 4) * 2.0f + 0.5f) * kPi / 4.0f
                              : static_cast<float>(k % 8) * kPi / 4.0f;
    const float rho = kRadius[ring];
    p[0] = rho * std::cos(a);
    p[2] = rho * std::sin(a);
    p[1] = -std::sqrt(std::fmax(0.0f, 1.0f - rho * rho));
}

void FaceStripFront(std::vector<PartVertex>& table, int rows, int cols)
{
    auto at = [&](int r, int k) -> const PartVertex& { return table[static_cast<size_t>(r) * cols + k]; };
    double facing = 0.0;
    for (int r = 0; r + 1 < rows; ++r)
        for (int k = 0; k + 1 < cols; ++k) {
            const PartVertex &a = at(r, k), &b = at(r + 1, k), &c = at(r, k + 1);
            // A strip winds (r, k), (r + 1, k), (r, k + 1): its front faces (b - a) x (c - a).
            const double e1[3] = {b.x - a.x, b.y - a.y, b.z - a.z}, e2[3] = {c.x - a.x, c.y - a.y, c.z - a.z};
            const double n[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2], e1[0] * e2[1] - e1[1] * e2[0]};
            facing += n[0] * a.nx + n[1] * a.ny + n[2] * a.nz;
        }
    if (facing >= 0.0) return;
    for (PartVertex& v : table) {
        v.nx = -v.nx;
        v.ny = -v.ny;
        v.nz = -v.nz;
    }
}

}  // namespace pelagora::fish
