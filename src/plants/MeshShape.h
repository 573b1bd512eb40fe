#pragma once
#include <cstddef>
#include <vector>

#include "plants/IndexedMeshBuilder.h"
#include "plants/Namespace.h"

namespace pelagora::plants {

// Points in doubles while a model is laid out.
struct V3d {
    double x, y, z;
};
inline V3d operator+(V3d a, V3d b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline V3d operator-(V3d a, V3d b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline V3d operator*(V3d a, double k) { return {a.x * k, a.y * k, a.z * k}; }
inline double Dot(V3d a, V3d b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline V3d Cross(V3d a, V3d b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// The indexed-model builder with points in doubles, and faces turned so that they face `out`.
class PlantMeshShape {
public:
    int Point(V3d p)
    {
        m_pts.push_back(p);
        return b.AddPoint(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z));
    }
    // Face (p, q, r), wound so that its normal points along out.
    void Face(int p, int q, int r, int tp, int tq, int tr, V3d out, int shading)
    {
        const V3d n = Cross(m_pts[static_cast<size_t>(q)] - m_pts[static_cast<size_t>(p)],
                            m_pts[static_cast<size_t>(r)] - m_pts[static_cast<size_t>(p)]);
        if (Dot(n, out) < 0) b.AddFace(p, r, q, tp, tr, tq, shading);
        else b.AddFace(p, q, r, tp, tq, tr, shading);
    }
    // The quad a, b, c, d (round its edge) as the faces (a, b, c) and (a, c, d).
    void Quad(int a, int bb, int c, int d, int ta, int tb, int tc, int td, V3d out, int shading)
    {
        Face(a, bb, c, ta, tb, tc, out, shading);
        Face(a, c, d, ta, tc, td, out, shading);
    }
    V3d At(int i) const { return m_pts[static_cast<size_t>(i)]; }

    CIndexedMeshBuilder b;

private:
    std::vector<V3d> m_pts;
};

}  // namespace pelagora::plants
