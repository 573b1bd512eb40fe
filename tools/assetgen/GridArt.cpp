// The grids of the fish and plants settings dialogs: a tile of lit water per
// cell with the species or plant kind it counts, and a pale badge in the
// cell's top left corner under the count that the dialog writes there.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "Painters.h"
#include "UiPieces.h"

namespace assetgen {

using namespace paint;

namespace {

// The dialogs' cell geometry: 100 x 90 pixels, five to a row, from (2, 32).
constexpr int kCellW = 100, kCellH = 90, kLeft = 2, kTop = 32;

struct CellBox {
    float x0, y0, x1, y1;
};
// Maps a cell index to its box, five cells to a row, with column i % 5 and row i / 5. For example,
// i = 7 gives column 2 and row 1, so the box runs from (202, 122) to (302, 212).
CellBox CellAt(int i)
{
    const float x = kLeft + kCellW * (i % 5), y = kTop + kCellH * (i / 5);
    return {x, y, x + kCellW, y + kCellH};
}

// The ground between the tiles: deep water with a faint shimmer.
void PaintGround(Canvas& c)
{
    // Stops run from the top of the picture to the bottom, going from a lighter blue band into the
    // deep blue under the rows of cells.
    VerticalGradient(c, {{0, Hex(0x1A4670)}, {0.12f, Hex(0x0C2A4E)}, {1, Hex(0x061630)}});
    // Shade visits every pixel with its current colour. The caustics use a fixed seed of 77, so
    // the shimmer comes out the same on every run, and each pixel is blended at most 18% toward
    // the lighter blue.
    c.Shade([](int x, int y, Rgb col) {
        const float k = Caustics(x * 0.02f, y * 0.02f, 77);
        return Mix(col, Hex(0x2C7CAA), 0.18f * k);
    });
}

// One cell's tile: water lit from above, a floor of sand at the bottom, and the badge.
void PaintTile(Canvas& c, int i, Rgb floorColour)
{
    // The tile sits 2 px inside its cell, leaving a 4 px gap between neighbouring tiles. Each fill
    // is clipped to the cell's box, so nothing spills into the next cell.
    const CellBox b = CellAt(i);
    const float top = b.y0 + 2, bottom = b.y1 - 2;
    FillShape(c, RoundRect(b.x0 + 2, top, b.x1 - 2, bottom, 7), Hex(0x05101F), 1.0f, int(b.x0), int(b.y0), int(b.x1), int(b.y1));
    // The water shape is inset one pixel further than the dark shape drawn before it, so a 1 px
    // dark rim stays around the water.
    FillShape(
        c, RoundRect(b.x0 + 3, top + 1, b.x1 - 3, bottom - 1, 6),
        [&](float x, float y) {
            // t is 0 at the tile's top and 1 at its bottom, and drives both the water gradient and
            // the fading of the rays.
            const float t = std::clamp((y - top) / (bottom - top), 0.0f, 1.0f);
            Rgb col = SampleGradient({{0, Hex(0x7ED2EE)}, {0.35f, Hex(0x2E94C4)}, {1, Hex(0x104C86)}}, t);
            // Raising the sine to the sixth power leaves only narrow bright peaks, so the rays
            // come out as thin slanted shafts. Adding i shifts the phase, so neighbouring tiles
            // show different rays.
            const float ray = std::pow(std::max(0.0f, std::sin((x - b.x0) * 0.09f + y * 0.03f + i)), 6.0f);
            // Multiplying by (1 - t) makes the rays strongest near the surface and gone at the
            // floor, at most 12% white.
            col = Mix(col, Rgb{1, 1, 1}, 0.12f * ray * (1 - t));
            // The sand line wavers by 2.5 px around a level 11 px above the tile's bottom.
            const float floorY = bottom - 11 + 2.5f * std::sin((x - b.x0) * 0.07f + i);
            // Below the sand line, the sand darkens toward brown with depth. The blend stops at
            // 60%, which it reaches 8.4 px under the line.
            if (y > floorY) col = Mix(floorColour, Hex(0x3A2A18), std::clamp((y - floorY) / 14, 0.0f, 0.6f));
            return col;
        },
        1.0f, int(b.x0), int(b.y0), int(b.x1), int(b.y1));
    // The count's badge: the dialog draws the count in black at (left + 2, top + 2).
    FillShape(c, RoundRect(b.x0 + 1, b.y0 + 1, b.x0 + 23, b.y0 + 19, 4), Hex(0x0A2A4A), 1.0f, int(b.x0), int(b.y0),
              int(b.x0) + 25, int(b.y0) + 21);
    // The badge's face shades from white at its top to pale blue. Because the divisor is 18, the
    // blend reaches about 1 at the badge's bottom edge.
    FillShape(c, RoundRect(b.x0 + 2, b.y0 + 2, b.x0 + 22, b.y0 + 18, 3),
              [&](float, float y) { return Mix(Hex(0xFFFFFF), Hex(0xD2E8F4), (y - b.y0) / 18); }, 1.0f, int(b.x0),
              int(b.y0), int(b.x0) + 25, int(b.y0) + 21);
}

// --- fish -------------------------------------------------------------------

enum class Mark { None, Bars, Spots, Stripe, Wavy };

// One species' look, read by PaintSpecies and, when the height is zero, by PaintManta.
struct FishLook {
    float length;  // of the whole fish, in pixels
    // A value of 0 or less sends PaintSpecies to the manta outline instead. Only the manta's entry
    // has 0.
    float height;  // body height over length
    Rgb back, belly, fin;
    Mark mark;
    Rgb markColour;
    // Scales the tail's length directly, while the tail's height uses this value with a floor of
    // 0.6.
    float tail;    // tail size, 1 as usual
};

// By species slot, 24 the player's red salmon.
const FishLook kLooks[25] = {
    {54, 0.34f, Hex(0xE0401A), Hex(0xFFB66A), Hex(0xF26A3A), Mark::None, {}, 1.4f},                    // telescope goldfish
    {52, 0.46f, Hex(0x1892AE), Hex(0x9AE6D4), Hex(0x2C7C9C), Mark::Wavy, Hex(0xD06A28), 0.7f},          // discus
    {50, 0.18f, Hex(0x8C9CA8), Hex(0xE4EAEE), Hex(0x3A74E4), Mark::None, {}, 1.6f},                    // guppy
    {48, 0.44f, Hex(0xD4D2C0), Hex(0xF6F2E4), Hex(0xC8C4B0), Mark::Bars, Hex(0x2A2A2A), 1.0f},          // angelfish
    {56, 0.32f, Hex(0xE8541E), Hex(0xFFA650), Hex(0xE06428), Mark::None, {}, 1.0f},                    // red devil
    {54, 0.38f, Hex(0x1C4ED0), Hex(0x4A92F2), Hex(0x14307E), Mark::Stripe, Hex(0x101A3A), 0.9f},       // blue tang
    {74, 0.15f, Hex(0xB89A50), Hex(0xF2E2B6), Hex(0xC0402A), Mark::Spots, Hex(0xE8C870), 1.0f},        // arowana
    {66, 0.12f, Hex(0xA88A5A), Hex(0xE8D6AC), Hex(0x9A7E50), Mark::Spots, Hex(0x4A3A22), 0.8f},        // loach
    {64, 0.26f, Hex(0x4E5A3E), Hex(0xC8C49A), Hex(0x7A3A2A), Mark::Bars, Hex(0x2C3222), 1.0f},          // spiny predator
    {54, 0.36f, Hex(0x4E6A4A), Hex(0xE8B45A), Hex(0x3C5A52), Mark::Bars, Hex(0x36503A), 1.0f},          // bluegill
    {70, 0.24f, Hex(0xF4F0E8), Hex(0xFFFFFF), Hex(0xF0E6DA), Mark::Spots, Hex(0xE0461E), 1.1f},        // koi
    {72, 0.17f, Hex(0x4A4436), Hex(0xB8AE96), Hex(0x3A3428), Mark::None, {}, 0.9f},                    // catfish
    {56, 0.20f, Hex(0x7A8CA0), Hex(0xE6ECF0), Hex(0xD86A50), Mark::Stripe, Hex(0x5A6E9A), 1.0f},       // pale chub
    {40, 0.20f, Hex(0x2C3C6A), Hex(0xE24A3A), Hex(0x8CA0B4), Mark::Stripe, Hex(0x38E8F8), 1.0f},       // neon tetra
    {76, 0.26f, Hex(0x2A3440), Hex(0xD2D6DA), Hex(0x242C36), Mark::Spots, Hex(0xC0C8D0), 1.3f},        // humpback
    {46, 0.26f, Hex(0xC01E28), Hex(0xE0505A), Hex(0xA0101E), Mark::None, {}, 1.9f},                    // red betta
    {46, 0.42f, Hex(0xE8501C), Hex(0xFFD8A0), Hex(0xF08040), Mark::None, {}, 1.1f},                    // ranchu
    {68, 0.20f, Hex(0x5C6E7E), Hex(0xE0E6EA), Hex(0x5A6672), Mark::Stripe, Hex(0x8A9AA8), 1.0f},       // grey mullet
    {38, 0.20f, Hex(0xC8B07A), Hex(0xF2E6C2), Hex(0xD8C28E), Mark::None, {}, 1.0f},                    // medaka
    {60, 0.62f, Hex(0x6A7480), Hex(0xD6DADE), Hex(0x545E6A), Mark::None, {}, 0.3f},                    // ocean sunfish
    {70, 0.0f, Hex(0x24303C), Hex(0xE8EEF2), Hex(0x24303C), Mark::None, {}, 0.0f},                     // manta ray
    {74, 0.22f, Hex(0x1C2E5A), Hex(0xD8DEE6), Hex(0xF2C81E), Mark::Stripe, Hex(0xF2C81E), 1.0f},       // yellowfin tuna
    {58, 0.24f, Hex(0x6A5A3E), Hex(0xC8B48A), Hex(0x5A4A30), Mark::Spots, Hex(0x3A2E1C), 1.0f},        // sculpin
    {60, 0.22f, Hex(0x6A7A5A), Hex(0xF0ECE0), Hex(0x8A8A6A), Mark::Spots, Hex(0xD83A2A), 1.0f},        // amago trout
    {64, 0.24f, Hex(0x2E6A3A), Hex(0xE0402A), Hex(0x2A5A34), Mark::None, {}, 1.0f},                    // red salmon
};

// A top-down kite shape about half the fish's length wide, with a thin tail. A dark copy grown by
// 1 px, joined with the tail, is painted first. The body then covers it, so the dark shows only as
// a rim and as the tail.
void PaintManta(Canvas& c, float cx, float cy, const FishLook& f)
{
    const float w = f.length * 0.5f, h = f.length * 0.22f;
    auto body = Polygon({{cx - w, cy + h * 0.2f}, {cx - w * 0.2f, cy - h}, {cx + w * 0.35f, cy - h * 0.4f},
                         {cx + w * 0.2f, cy + h * 0.5f}, {cx - w * 0.3f, cy + h * 0.6f}});
    auto tail = Segment(cx + w * 0.25f, cy + h * 0.1f, cx + w * 0.95f, cy + h * 0.25f, 0.8f);
    // The clipping box is the body's extent padded by 3 px on each side.
    const int x0 = int(cx - w - 3), y0 = int(cy - h - 3), x1 = int(cx + w + 3), y1 = int(cy + h + 3);
    FillShape(c, Union(Grown(body, 1.0f), tail), Hex(0x0A141E), 1.0f, x0, y0, x1, y1);
    // The body shades from the back colour at its top (cy - h) to grey at its bottom (cy + h).
    FillShape(c, body, [&](float, float y) { return Mix(f.back, Hex(0x4A5A6A), std::clamp((y - cy + h) / (2 * h), 0.0f, 1.0f)); },
              1.0f, x0, y0, x1, y1);
    FillShape(c, Ellipse(cx - w * 0.45f, cy + h * 0.05f, w * 0.12f, h * 0.12f), f.belly, 0.8f, x0, y0, x1, y1);
}

// A side view facing left: body, forked tail, dorsal and belly fins, markings, eye.
void PaintSpecies(Canvas& c, float cx, float cy, const FishLook& f, int slot)
{
    // Only the manta's entry in kLooks reaches this branch.
    if (f.height <= 0) {
        PaintManta(c, cx, cy, f);
        return;
    }
    // For example, the goldfish (length 54, height 0.34) gets rx = 19.44 and ry = 9.18.
    const float len = f.length, rx = len * 0.36f, ry = len * f.height * 0.5f;
    // The body's centre sits 8% of the length left of the cell's centre, leaving room for the tail
    // on the right.
    const float bx = cx - len * 0.08f;
    // Working the goldfish through: tailLen = 54 × 0.2 × 1.4 = 15.12. tailH = max(10.1, 6.48) ×
    // 1.4 ≈ 14.1.
    const float tailRoot = bx + rx * 0.9f, tailLen = len * 0.2f * f.tail, tailH = std::max(ry * 1.1f, len * 0.12f) * std::max(f.tail, 0.6f);
    auto body = Ellipse(bx, cy, rx, ry);
    // The third point lies on the midline at 0.7 of the tail's length, which notches the tail into
    // a fork.
    auto tail = Polygon({{tailRoot - 2, cy - ry * 0.25f}, {tailRoot + tailLen, cy - tailH}, {tailRoot + tailLen * 0.7f, cy},
                         {tailRoot + tailLen, cy + tailH}, {tailRoot - 2, cy + ry * 0.25f}});
    auto dorsal = Polygon({{bx - rx * 0.3f, cy - ry * 0.85f}, {bx + rx * 0.15f, cy - ry - len * 0.12f}, {bx + rx * 0.55f, cy - ry * 0.7f}});
    auto anal = Polygon({{bx + rx * 0.1f, cy + ry * 0.85f}, {bx + rx * 0.4f, cy + ry + len * 0.08f}, {bx + rx * 0.65f, cy + ry * 0.6f}});
    auto fins = Union(Union(dorsal, anal), tail);
    // The clipping box spans ±length across and ±0.7 length up and down, around the cell's centre
    // point.
    const int x0 = int(cx - len), y0 = int(cy - len * 0.7f), x1 = int(cx + len), y1 = int(cy + len * 0.7f);
    // The grown union is painted in dark first, so once the fins and body cover it, a thin outline
    // remains.
    FillShape(c, Grown(Union(body, fins), 1.0f), Hex(0x08121E), 0.85f, x0, y0, x1, y1);
    // Fins take the fin colour at the body's centre and blend toward the back colour further back.
    // The blend is capped at 40% toward the tail.
    FillShape(c, fins, [&](float x, float) { return Mix(f.fin, f.back, std::clamp((x - bx) / len, 0.0f, 0.4f)); }, 0.9f, x0, y0,
              x1, y1);
    FillShape(
        c, body,
        [&](float x, float y) {
            // t runs from the body's top (0) to its bottom (1). The belly colour takes over
            // between 0.25 and 0.8.
            const float t = std::clamp((y - cy + ry) / (2 * ry), 0.0f, 1.0f);
            Rgb col = Mix(f.back, f.belly, SmoothStep(0.25f, 0.8f, t));
            // u and v are ellipse coordinates, each from -1 to 1 inside the body. Negative u is
            // toward the head and negative v is toward the back.
            const float u = (x - bx) / rx, v = (y - cy) / ry;
            switch (f.mark) {
            case Mark::Bars:
                // Across u from -1 to 1, |sin(5.2u)| peaks at u ≈ ±0.30 and ±0.91, giving four
                // vertical bars.
                if (std::fabs(std::sin(u * 5.2f)) > 0.8f) col = Mix(col, f.markColour, 0.75f);
                break;
            case Mark::Stripe:
                // The stripe covers v from -0.21 to 0.11 and stops at u = -0.75, short of the
                // head.
                if (std::fabs(v + 0.05f) < 0.16f && u > -0.75f) col = Mix(col, f.markColour, 0.85f);
                break;
            case Mark::Wavy:
                // Like the bars, but each band is bent by a sine of v, and the denser frequency
                // gives narrower, wavy lines.
                if (std::fabs(std::sin(u * 9 + std::sin(v * 6) * 1.2f)) > 0.86f) col = Mix(col, f.markColour, 0.6f);
                break;
            case Mark::Spots: {
                // The seed is 31 plus the slot, so each species gets its own spots, and the same
                // spots on every run.
                const float n = ValueNoise(x * 0.45f, y * 0.45f, 31 + slot);
                if (n > 0.72f) col = Mix(col, f.markColour, 0.8f);
                break;
            }
            case Mark::None: break;
            }
            // Light from above.
            return Mix(col, Rgb{1, 1, 1}, 0.25f * std::max(0.0f, -v - 0.4f));
        },
        1.0f, x0, y0, x1, y1);
    // Gill line and eye.
    FillShape(c, Ring(bx - rx * 0.2f, cy, ry * 0.75f, ry * 0.75f + 0.9f),
              Mix(f.back, Rgb{0, 0, 0}, 0.4f), 0.5f, int(bx - rx * 0.55f), int(cy - ry), int(bx - rx * 0.35f), int(cy + ry));
    // The eye sits in the front third of the body, a little above the midline. It is enlarged for
    // slot 0: 54 × 0.07 = 3.78 px, against 40 × 0.045 = 1.8 px for the neon tetra. The 1.6 px
    // floor keeps small fish from losing it.
    const float ex = bx - rx * 0.62f, ey = cy - ry * 0.22f, er = std::max(1.6f, len * (slot == 0 ? 0.07f : 0.045f));
    // The white ring reaches er + 0.8 px. For the largest eye here, 4.58 px, that still fits
    // inside the ±6 px clipping box.
    FillShape(c, Circle(ex, ey, er + 0.8f), Rgb{1, 1, 1}, 1.0f, int(ex - 6), int(ey - 6), int(ex + 6), int(ey + 6));
    FillShape(c, Circle(ex, ey, er * 0.65f), Hex(0x06080C), 1.0f, int(ex - 6), int(ey - 6), int(ex + 6), int(ey + 6));
}

// --- plants -------------------------------------------------------------------

// A blade from (x, y) bending sideways by lean, width w at its root.
void Blade(Canvas& c, float x, float y, float height, float lean, float w, Rgb root, Rgb tip)
{
    // The blade is sampled at 13 heights. Each height adds a point on the left edge and one on the
    // right edge.
    std::vector<std::pair<float, float>> left, right;
    const int n = 12;
    for (int k = 0; k <= n; ++k) {
        const float t = float(k) / n;
        // The sideways offset grows as t², so the blade stands upright at its root and bends most
        // near the tip, where it reaches the full lean.
        const float px = x + lean * t * t, py = y - height * t;
        // The half width swells slightly just above the root, to about 1.06 × w/2 near t = 0.15,
        // then narrows to zero at the tip.
        const float half = w * 0.5f * (1 - t) * (0.6f + 0.8f * std::sin(3.14159f * std::min(t + 0.15f, 1.0f)));
        left.push_back({px - half, py});
        right.push_back({px + half, py});
    }
    // The left edge runs from root to tip and the right edge is added tip to root. This closes the
    // outline without it crossing itself.
    std::vector<std::pair<float, float>> pts(left.begin(), left.end());
    pts.insert(pts.end(), right.rbegin(), right.rend());
    // The colour runs from root to tip by height above the base. The clipping box is padded by
    // |lean| + w + 2, so it covers the full bend.
    FillShape(c, Polygon(pts), [&](float, float py) { return Mix(root, tip, std::clamp((y - py) / height, 0.0f, 1.0f)); }, 1.0f,
              int(x - std::fabs(lean) - w - 2), int(y - height - 2), int(x + std::fabs(lean) + w + 2), int(y + 2));
}

// Petals are circles of radius r/2, set 0.55r from the centre and spaced evenly around it. Every
// second petal is lifted 15% toward white. The heart is painted last, on top.
void Blossom(Canvas& c, float x, float y, float r, Rgb petal, Rgb heart, int petals)
{
    for (int k = 0; k < petals; ++k) {
        const float a = k * 6.28318f / petals;
        FillShape(c, Ellipse(x + std::cos(a) * r * 0.55f, y + std::sin(a) * r * 0.55f, r * 0.5f, r * 0.5f),
                  Mix(petal, Rgb{1, 1, 1}, 0.15f * (k % 2)), 1.0f, int(x - r - 2), int(y - r - 2), int(x + r + 2), int(y + r + 2));
    }
    FillShape(c, Circle(x, y, r * 0.3f), heart, 1.0f, int(x - r), int(y - r), int(x + r), int(y + r));
}

void PaintPlantKind(Canvas& c, int kind)
{
    const CellBox b = CellAt(kind);
    // The plant stands 6 px right of the cell's centre, with its roots 10 px above the cell's
    // bottom, on the tile's sand.
    const float mx = (b.x0 + b.x1) / 2 + 6, base = b.y1 - 10;
    const Rgb dark = Hex(0x1E5A28), green = Hex(0x4EA83C), light = Hex(0xA8E27A);
    // Spreads n blades with s running from -1 to 1; a single blade gets s = 0, which avoids
    // dividing by zero. Outer blades are 25% shorter and lean furthest. For example, case 0's
    // seven blades have outer blades that lean ±26 and reach 58 × 0.75 = 43.5 px.
    auto fan = [&](int n, float h, float w, float spread, Rgb r, Rgb t) {
        for (int k = 0; k < n; ++k) {
            const float s = n == 1 ? 0 : (float(k) / (n - 1) - 0.5f) * 2;
            Blade(c, mx + s * 6, base, h * (1 - 0.25f * std::fabs(s)), s * spread, w, r, t);
        }
    };
    // Kinds 3 and 6 share the calla, mirrored by the sign of the lean. Every kind not listed,
    // which in the 17-kind grid is only kind 16, falls to the rocks.
    switch (kind) {
    case 0: fan(7, 58, 7, 26, dark, light); break;                                                    // rosette
    case 1: fan(5, 34, 12, 20, dark, green); Blossom(c, mx, base - 46, 16, Hex(0x7A8CF0), Hex(0xB4A0F8), 9); break;  // hydrangea
    case 2:                                                                                            // lotus
        Blade(c, mx - 4, base, 40, -6, 3, dark, green);
        FillShape(c, Ellipse(mx - 14, base - 40, 20, 5), Hex(0x3E8E34), 1.0f, int(b.x0), int(b.y0), int(b.x1), int(b.y1));
        Blade(c, mx + 6, base, 54, 2, 3, dark, green);
        Blossom(c, mx + 8, base - 56, 11, Hex(0xF0A0C0), Hex(0xF8DC64), 7);
        break;
    case 3:
    case 6:                                                                                            // calla
        fan(3, 40, 10, 24, dark, green);
        Blade(c, mx, base, 58, kind == 3 ? 6 : -6, 3, dark, green);
        FillShape(c, Ellipse(mx + (kind == 3 ? 6 : -6), base - 60, 7, 12), Hex(0xFFF8E6), 1.0f, int(b.x0), int(b.y0), int(b.x1),
                  int(b.y1));
        FillShape(c, Segment(mx + (kind == 3 ? 6 : -6), base - 64, mx + (kind == 3 ? 6 : -6), base - 54, 1.4f), Hex(0xF0C030),
                  1.0f, int(b.x0), int(b.y0), int(b.x1), int(b.y1));
        break;
    case 4: fan(6, 28, 14, 30, Hex(0x2C6A30), Hex(0x7ACB58)); Blossom(c, mx, base - 34, 9, Hex(0xB4A0F0), Hex(0xF0D060), 6); break;  // hyacinth
    case 5: fan(4, 36, 9, 18, dark, green); Blossom(c, mx + 2, base - 44, 14, Hex(0xD8A0E8), Hex(0xB02A78), 5); break;  // orchid
    case 7: fan(9, 56, 4, 34, Hex(0x8A2A1E), Hex(0xE0744A)); break;                                     // red stem plants
    case 8: fan(11, 50, 3, 40, Hex(0x2A6A2A), Hex(0x9ADC6A)); break;                                    // hornwort
    case 9:                                                                                            // driftwood
        FillShape(c, Union(Segment(b.x0 + 18, base - 4, b.x1 - 16, base - 26, 5), Segment(mx, base - 14, mx + 4, base - 50, 3)),
                  [&](float x, float y) { return Mix(Hex(0x6A4A2A), Hex(0xA88058), 0.5f + 0.5f * std::sin(x * 0.8f + y * 0.3f)); },
                  1.0f, int(b.x0), int(b.y0), int(b.x1), int(b.y1));
        break;
    case 10: fan(8, 48, 5, 30, dark, Hex(0xC8E070)); Blossom(c, mx - 10, base - 48, 6, Hex(0xE8463C), Hex(0xF8D040), 5); break;
    case 11:                                                                                           // planted bed
        // Five short blades, 13 px apart. Their heights alternate between 18 and 24, and their
        // lean runs from -6 to 6.
        for (int k = 0; k < 5; ++k) Blade(c, b.x0 + 24 + k * 13, base, 18 + 6 * (k % 2), (k - 2) * 3.0f, 8, dark, light);
        break;
    case 12: fan(5, 44, 16, 26, Hex(0x1E4A24), Hex(0x5EB84A)); break;                                   // leaf cluster
    case 13: fan(15, 40, 2.5f, 34, Hex(0x3A7A2A), Hex(0xC8E88A)); break;                                // grass tuft
    case 14:                                                                                           // rosette clumps
        for (int k = 0; k < 3; ++k)
            for (int j = 0; j < 4; ++j)
                Blade(c, b.x0 + 28 + k * 24, base, 24 + 4 * k, (j - 1.5f) * 8, 5, dark, light);
        break;
    case 15:                                                                                           // round-leaf clumps
        for (int k = 0; k < 3; ++k) {
            // Every second leaf sits 8 px higher. The stem's height, base - y, brings it exactly
            // to the leaf's centre.
            const float x = b.x0 + 30 + k * 22, y = base - 20 - 8 * (k % 2);
            Blade(c, x, base, base - y, 0, 2, dark, green);
            // The leaf shades from light at its top to dark at its bottom over its 16 px height.
            FillShape(c, Ellipse(x, y, 11, 8), [&](float, float yy) { return Mix(light, Hex(0x2E8A30), (yy - y + 8) / 16); },
                      1.0f, int(x - 13), int(y - 10), int(x + 13), int(y + 10));
        }
        break;
    default:                                                                                           // rocks
        // The shade uses the absolute picture y divided by 400, so it depends on which row the
        // cell lies in rather than on the rock's own height.
        FillShape(c, Ellipse(mx - 12, base - 10, 24, 15), [](float, float y) { return Mix(Hex(0x9A9A92), Hex(0x4A4A46), y / 400); },
                  1.0f, int(b.x0), int(b.y0), int(b.x1), int(b.y1));
        FillShape(c, Ellipse(mx + 16, base - 6, 14, 10), Hex(0x7A7068), 1.0f, int(b.x0), int(b.y0), int(b.x1), int(b.y1));
        Blade(c, mx + 26, base, 30, 6, 4, dark, green);
        break;
    }
}

// A glass bead for the buttons' icons, 16 x 16, with its glyph on top.
Canvas ButtonBead(Rgb light, Rgb deep, Rgb rim)
{
    Canvas c(16, 16, {}, 0);
    // A radius of 7.4 around (8, 8) keeps the disc inside the 16 px canvas.
    PaintGlassDisc(c, 8, 8, 7.4f, light, deep, rim);
    return c;
}

} // namespace

Canvas PaintGridAddIcon()
{
    Canvas c = ButtonBead(Hex(0x8CE682), Hex(0x1E8A3C), Hex(0x0A461E));
    // A plus made of two crossing bars, each 2.2 px thick.
    FillShape(c, Union(RoundRect(4, 7, 12, 9.2f, 0.6f), RoundRect(7, 4, 9.2f, 12, 0.6f)), Rgb{1, 1, 1}, 1.0f, 0, 0, 15, 15);
    return c;
}

Canvas PaintGridDeleteIcon()
{
    Canvas c = ButtonBead(Hex(0xFA9C82), Hex(0xB42A1E), Hex(0x5A140A));
    // The same horizontal bar as the plus, on its own as a minus.
    FillShape(c, RoundRect(4, 7, 12, 9.2f, 0.6f), Rgb{1, 1, 1}, 1.0f, 0, 0, 15, 15);
    return c;
}

Canvas PaintGridRandomIcon()
{
    // A die showing five.
    Canvas c(16, 16, {}, 0);
    // A dark rounded square, then a lighter face inset by 1.2 px, which leaves a dark border.
    FillShape(c, RoundRect(1, 1, 15, 15, 3), Hex(0x0A285A), 1.0f, 0, 0, 15, 15);
    FillShape(c, RoundRect(2.2f, 2.2f, 13.8f, 13.8f, 2.2f),
              [](float, float y) { return Mix(Hex(0xFFFFFF), Hex(0xB4DCF0), y / 16); }, 1.0f, 0, 0, 15, 15);
    // Four pips in the corners and one in the centre.
    for (auto [x, y] : {std::pair{5.0f, 5.0f}, {11.0f, 5.0f}, {8.0f, 8.0f}, {5.0f, 11.0f}, {11.0f, 11.0f}})
        FillShape(c, Circle(x, y, 1.3f), Hex(0x0A285A), 1.0f, 0, 0, 15, 15);
    return c;
}

Canvas PaintGridClearIcon()
{
    Canvas c = ButtonBead(Hex(0x9ADCF4), Hex(0x1E5A9C), Hex(0x0A2A5A));
    // Two crossing diagonal segments form an X.
    FillShape(c, Union(Segment(5, 5, 11, 11, 1.1f), Segment(11, 5, 5, 11, 1.1f)), Rgb{1, 1, 1}, 1.0f, 0, 0, 15, 15);
    return c;
}

namespace {

// The ground, then a tile a cell with what that cell counts painted on it.
Canvas GridPicture(int cells, Rgb floorColour, const std::function<void(Canvas&, int)>& paintCell)
{
    // Rows round up. 25 cells give 5 rows and a height of 32 + 450 + 2 = 484. 17 cells give 4 rows
    // and a height of 394. The 512 px width fits five 100 px cells from x = 2.
    const int rows = (cells + 4) / 5;
    Canvas c(512, kTop + rows * kCellH + 2);
    PaintGround(c);
    // The ground comes first. Each tile is painted just before its contents, so the species or
    // plant lies on top of its water.
    for (int i = 0; i < cells; ++i) {
        PaintTile(c, i, floorColour);
        paintCell(c, i);
    }
    return c;
}

} // namespace

Canvas PaintFishGrid()
{
    // Each fish is centred 4 px right of and 2 px below its cell's centre, and its species slot is
    // the cell index.
    return GridPicture(25, Hex(0xC8B48A), [](Canvas& c, int i) {
        const CellBox b = CellAt(i);
        PaintSpecies(c, (b.x0 + b.x1) / 2 + 4, (b.y0 + b.y1) / 2 + 2, kLooks[i], i);
    });
}

// PaintPlantKind serves directly as the cell painter, so cell i shows plant kind i, for kinds 0 to
// 16.
Canvas PaintPlantsGrid() { return GridPicture(17, Hex(0xA89470), PaintPlantKind); }

} // namespace assetgen
