#pragma once
// Painting helpers shared by the pictures of species slots 6 (an Asian arowana in red and gold), 5 (a
// blue tang) and 17 (a grey mullet), painted part by part into the regions
// their part tables sample. Body and jaws of each are one side view of the
// fish: a pixel there stands for a point (x, z) of the model's flank.
#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <vector>

#include "FishRegions.h"
#include "Painters.h"
#include "fish/FishAsianArowana.h"
#include "fish/FishBlueTang.h"
#include "fish/FishGreyMullet.h"

using namespace pelagora::fish;

namespace assetgen {

using namespace paint;

namespace {

constexpr float kPi = 3.14159265f;

// The side view: the body's region stands for its box in (x, z); the jaws'
// regions lie on the same view ahead of it.
struct SideView {
    FishTextureRegion body;
    float xMin, xMax, zMin, zMax;
    // The region of the whole head and body: the body's and the jaws' regions together.
    FishTextureRegion Around(std::initializer_list<FishTextureRegion> parts) const
    {
        FishTextureRegion r = body;
        for (const FishTextureRegion& p : parts) {
            r.sMin = std::min(r.sMin, p.sMin), r.sMax = std::max(r.sMax, p.sMax);
            r.tMin = std::min(r.tMin, p.tMin), r.tMax = std::max(r.tMax, p.tMax);
        }
        return r;
    }
    // The model point of (u, v) in region r.
    void Point(const FishTextureRegion& r, float u, float v, float& x, float& z) const
    {
        const float s = r.sMin + (r.sMax - r.sMin) * u, t = r.tMin + (r.tMax - r.tMin) * v;
        x = xMin + (s - body.sMin) / (body.sMax - body.sMin) * (xMax - xMin);
        z = zMin + (t - body.tMin) / (body.tMax - body.tMin) * (zMax - zMin);
    }
};

// A body outline: top and bottom height at stations along x.
struct Station {
    float x, top, bottom;
};

// The height at x as -1 on the belly line, 1 on the back line (beyond: more).
inline float Height(const std::vector<Station>& outline, float x, float z)
{
    size_t i = 0;
    while (i + 2 < outline.size() && x > outline[i + 1].x) ++i;
    const Station& a = outline[i];
    const Station& b = outline[i + 1];
    const float w = std::clamp((x - a.x) / (b.x - a.x), 0.0f, 1.0f);
    const float top = a.top + (b.top - a.top) * w, bottom = a.bottom + (b.bottom - a.bottom) * w;
    return (2.0f * z - top - bottom) / std::max(top - bottom, 1e-4f);
}

// Body and jaws as one side view: f gets each pixel's model point (x, z) and
// its height h between the belly line (-1) and the back line (1).
inline void PaintSideView(Canvas& c, const SideView& view, std::initializer_list<FishTextureRegion> jaws,
                   const std::vector<Station>& outline,
                   const std::function<Rgb(float x, float z, float h, int px, int py)>& f)
{
    const FishTextureRegion head = view.Around(jaws);
    PaintRegion(c, head, [&](float u, float v, int px, int py, Rgb) {
        float x, z;
        view.Point(head, u, v, x, z);
        return f(x, z, Height(outline, x, z), px, py);
    });
}

// An eye seen from the side, filling its region.
inline void PaintSideEye(Canvas& c, const FishTextureRegion& r, Rgb rim, Rgb iris, Rgb pupil, float pupilSize)
{
    PaintRegion(c, r, [&](float u, float v, int, int, Rgb) { return EyeColour(u, v, rim, iris, pupil, pupilSize); });
}

// A fin seen from the side: rays from its root toward its edge, the membrane
// fading from root to edge colour and an edge band; edgeUp: the edge is at
// the top of the region (v = 1).
inline void PaintSideFin(Canvas& c, const FishTextureRegion& r, Rgb root, Rgb edge, Rgb rim, float rimWidth, float rays,
                  bool edgeUp, uint32_t seed)
{
    PaintRegion(c, r, [&](float u, float v, int x, int y, Rgb) {
        const float out = edgeUp ? v : 1.0f - v;  // 0 at the root, 1 at the edge
        Rgb col = FinMembrane(u + 0.15f * out * (u - 0.5f), 1.0f - out, x, y, root, edge, rays, seed);
        return Mix(col, rim, SmoothStep(1.0f - rimWidth, 1.0f - rimWidth * 0.4f, out));
    });
}

} // namespace

} // namespace assetgen
