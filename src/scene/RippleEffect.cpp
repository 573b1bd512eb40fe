/*
 * Keeps the ripple tool's state. Resize lays a 32 by 32 grid over clip space with matching texture
 * coordinates and frees the seven drop slots. AddDrop maps a window pixel to a grid cell, puts it
 * in the first free slot, and gives it a starting age and a reach from DropReach.
 */
#include "scene/RippleEffect.h"

#include <algorithm>
#include <cmath>
#include "scene/Namespace.h"

namespace pelagora::scene {

void CRippleEffect::Resize(int width, int height)
{
    // A window without area has no grid to map onto; keep the last one.
    if (width <= 0 || height <= 0) return;
    m_nWidth = width;
    m_nHeight = height;
    m_nDiagonal = static_cast<int>(std::sqrt(static_cast<double>(width) * width + static_cast<double>(height) * height));
    for (int i = 0; i < kDrops; ++i) {
        m_dropX[i] = 0;
        m_dropY[i] = 0;
        // A slot whose age is at least its reach counts as free; with reach 0, every slot passes
        // AddDrop's test.
        m_dropAge[i] = m_nDiagonal + 2048;
        m_dropReach[i] = 0;
    }
    const float last = kGridSide - 1;
    for (int a = 0; a < kGridSide; ++a) {
        for (int k = 0; k < kGridSide; ++k) {
            RippleVertex& v = m_grid[a * kGridSide + k];
            // a = 0 gives x = -1 and u = 0; a = 31 gives x = 1 and u = 1.
            v.x = 2.0f * a / last - 1.0f;
            v.y = 2.0f * k / last - 1.0f;
            v.u = a / last;
            v.v = k / last;
        }
    }
}

int CRippleEffect::DropReach(int col, int row) const
{
    const int corners[4][2] = {{0, 0}, {kGridSide, 0}, {kGridSide, kGridSide}, {0, kGridSide}};
    float farthest = 0.0f;
    for (const auto& c : corners) {
        const float dx = static_cast<float>(col - c[0]);
        const float dy = static_cast<float>(row - c[1]);
        farthest = std::max(farthest, std::sqrt(dx * dx + dy * dy));
    }
    // For cell (0, 0) in a window 640 pixels wide, the far corner is √2·32 ≈ 45.25 cells away, or
    // 905 pixels, so the reach is 1246.
    return static_cast<int>(farthest * m_nWidth / kGridSide + 341);
}

void CRippleEffect::AddDrop(int x, int y)
{
    if (m_nWidth <= 0 || m_nHeight <= 0) return;
    // Nothing ages a drop, so a slot once taken stays taken until the next Resize.
    int slot = -1;
    for (int i = 0; i < kDrops; ++i) {
        if (m_dropAge[i] >= m_dropReach[i]) {
            slot = i;
            break;
        }
    }
    if (slot < 0) return;
    // x = 320 in a window 640 pixels wide maps to column 16.
    m_dropX[slot] = static_cast<int>(static_cast<float>(x) / m_nWidth * kGridSide);
    m_dropY[slot] = static_cast<int>(static_cast<float>(y) / m_nHeight * kGridSide);
    m_dropAge[slot] = 28;
    m_dropReach[slot] = DropReach(m_dropX[slot], m_dropY[slot]);
}

}  // namespace pelagora::scene
