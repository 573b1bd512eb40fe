#pragma once
#include "scene/Namespace.h"

namespace pelagora::scene {

// A vertex of the ripple grid: position in -1..1, two unused values, texture
// coordinate in 0..1.
struct RippleVertex {
    float x, y;
    float unused1, unused2;
    float u, v;
};

// The store of the ripple tool: a 32 x 32 grid over the window and up to
// seven drop points.
class CRippleEffect {
public:
    static constexpr int kGridSide = 32;
    static constexpr int kDrops = 7;

    CRippleEffect() = default;
    virtual ~CRippleEffect() = default;

    // Frees every drop slot and lays the grid out anew for the window size.
    void Resize(int width, int height);
    // A drop at window pixel (x, y), y counted from the bottom.
    void AddDrop(int x, int y);
    // The farthest grid corner from cell (col, row), in window pixels, plus 341.
    int DropReach(int col, int row) const;

    const RippleVertex& Vertex(int a, int k) const { return m_grid[a * kGridSide + k]; }
    int DropX(int i) const { return m_dropX[i]; }
    int DropY(int i) const { return m_dropY[i]; }
    int DropAge(int i) const { return m_dropAge[i]; }
    int DropReachOf(int i) const { return m_dropReach[i]; }
    int Diagonal() const { return m_nDiagonal; }
    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }

private:
    RippleVertex m_grid[kGridSide * kGridSide] = {};
    int m_dropX[kDrops] = {};
    int m_dropY[kDrops] = {};
    int m_dropAge[kDrops] = {};
    int m_dropReach[kDrops] = {};
    int m_nDiagonal = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
};

}  // namespace pelagora::scene
