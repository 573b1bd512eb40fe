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
