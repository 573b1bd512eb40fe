#include <cmath>

#include "Painters.h"

namespace assetgen {

using namespace paint;

Canvas PaintBubble(int index)
{
    const int S = 64;
    Canvas c(S, S, Rgb{0, 0, 0});
    float cx = S * 0.5f, cy = S * 0.5f, r = S * 0.44f;
    Rgb rim = index == 1 ? Hex(0xBFE8FF) : Hex(0xD8FFF4);
    c.Shade([&](int x, int y, Rgb) {
        float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / r;
        if (d > 1.08f) return Rgb{0, 0, 0};
        // A thin film: faint inside, bright toward the rim, soft outer edge.
        float body = 0.10f + 0.55f * std::pow(Clamp01(d), 6.0f);
        float edge = 1 - SmoothStep(0.94f, 1.06f, d);
        float lower = SmoothStep(0.2f, 1.0f, (y + 0.5f - cy) / r) * 0.25f * SmoothStep(0.6f, 0.95f, d);
        return rim * ((body + lower) * edge);
    });
    // The window of the light above and its small reflection below.
    Glow(c, cx - r * 0.38f, cy - r * 0.42f, r * 0.34f, r * 0.24f, Hex(0xFFFFFF), index == 1 ? 0.95f : 0.85f, 1.6f);
    Glow(c, cx - r * 0.40f, cy - r * 0.44f, r * 0.12f, r * 0.09f, Hex(0xFFFFFF), 1.0f, 0.8f);
    Glow(c, cx + r * 0.42f, cy + r * 0.45f, r * 0.18f, r * 0.10f, rim, 0.5f, 1.5f);
    if (index == 2) {
        // The second sprite glints: a faint cross of light on the highlight.
        Glow(c, cx - r * 0.40f, cy - r * 0.44f, r * 0.7f, r * 0.05f, Hex(0xFFFFFF), 0.35f, 1.2f);
        Glow(c, cx - r * 0.40f, cy - r * 0.44f, r * 0.05f, r * 0.55f, Hex(0xFFFFFF), 0.35f, 1.2f);
    }
    return c;
}

Canvas PaintAppIcon()
{
    const int S = 32;
    Canvas c(S, S, Hex(0x1C6EA8));
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) c.SetAlpha(x, y, 0);
    // A round porthole of water with a small orange fish.
    Canvas disc(S, S);
    RadialGradient(disc, S * 0.45f, S * 0.35f, S * 0.6f, {{0, Hex(0x7AD4F0)}, {0.6f, Hex(0x2478B8)}, {1, Hex(0x0E3C70)}});
    SoftEllipse(disc, 15, 17, 8, 4.5f, -8, Hex(0xF07820), 1, 0.8f);
    SoftPolygon(disc, {{21, 17}, {28, 11.5f}, {27, 22.5f}}, Hex(0xE05A18), 1);
    SoftEllipse(disc, 13, 15, 4, 1.6f, -8, Hex(0xFFB060), 0.7f, 0.8f);
    SoftEllipse(disc, 10.2f, 16, 1.3f, 1.3f, 0, Hex(0x101010), 1, 0.5f);
    Glow(disc, 11, 8, 6, 3, Hex(0xFFFFFF), 0.5f);
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            float d = std::hypot(x + 0.5f - 16, y + 0.5f - 16);
            float a = 1 - SmoothStep(14.5f, 15.5f, d);
            float ring = SmoothStep(12.5f, 13.5f, d);
            c.Set(x, y, Mix(disc.Get(x, y), Hex(0xD8E4EC), ring));
            c.SetAlpha(x, y, a);
        }
    return c;
}

std::vector<int16_t> SynthesizeGulp(int rate)
{
    const float seconds = 0.42f;
    int n = static_cast<int>(rate * seconds);
    std::vector<float> s(n, 0.0f);
    // Two bubbles closing: a tone whose pitch rises quickly as the cavity shrinks.
    struct Blip {
        float start, length, f0, f1, amp;
    };
    const Blip blips[] = {{0.0f, 0.16f, 260, 820, 0.9f}, {0.11f, 0.10f, 420, 1250, 0.45f}, {0.2f, 0.08f, 700, 1500, 0.2f}};
    for (const Blip& b : blips) {
        double phase = 0;
        int first = static_cast<int>(b.start * rate), count = static_cast<int>(b.length * rate);
        for (int i = 0; i < count && first + i < n; ++i) {
            float t = static_cast<float>(i) / count;
            float f = b.f0 * std::pow(b.f1 / b.f0, std::pow(t, 0.7f));
            phase += 2 * 3.14159265358979 * f / rate;
            float env = std::min(1.0f, t * 40) * std::pow(1 - t, 2.2f);
            s[first + i] += b.amp * env * static_cast<float>(std::sin(phase) + 0.18 * std::sin(2 * phase));
        }
    }
    // A soft splash of filtered noise under the first bubble.
    Rng rng(227);
    float low = 0;
    for (int i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / rate;
        low += 0.08f * (rng.Range(-1, 1) - low);
        s[i] += low * 0.5f * std::exp(-t * 18) * std::min(1.0f, t * 200);
    }
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    std::vector<int16_t> out(n);
    for (int i = 0; i < n; ++i) {
        float fade = std::min(1.0f, (n - i) / (0.01f * rate));
        out[i] = static_cast<int16_t>(std::lround(s[i] / peak * 0.8f * fade * 32767));
    }
    return out;
}

} // namespace assetgen
