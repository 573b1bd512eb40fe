#pragma once
#include <array>
#include <cstddef>
#include <vector>

#include "plants/IndexedMesh.h"
#include "plants/Namespace.h"

namespace pelagora::plants {

// Builds an indexed model from its points and faces. The points are laid out
// first and then stretched to fill a given box exactly; the normals follow
// from the finished faces: per smoothing group, the angle-weighted normal of
// a point's faces in that group, or for a flat face one normal of its own, or
// for a crinkled face one normal per corner, bent from the point's smooth
// normal toward the face. Normal entries come in the order the faces first
// use them.
class CIndexedMeshBuilder {
public:
    // Shading of a face: a smoothing group (>= 0) or one of these.
    static constexpr int kFlat = -1;
    static constexpr int kCrinkled = -2;

    int AddPoint(float x, float y, float z);
    int AddTexCoord(float s, float t);
    void AddFace(int v0, int v1, int v2, int t0, int t1, int t2, int shading);
    // Two faces over the quad a, b, c, d (in turning order): (a, b, c) and (a, c, d).
    void AddQuad(int a, int b, int c, int d, int ta, int tb, int tc, int td, int shading);

    int PointCount() const { return static_cast<int>(m_points.size()); }
    int FaceCount() const { return static_cast<int>(m_faces.size()); }
    std::array<float, 3> Point(int i) const { return m_points[static_cast<std::size_t>(i)]; }
    void SetPoint(int i, float x, float y, float z) { m_points[static_cast<std::size_t>(i)] = {x, y, z}; }
    // Sets the shading of face i.
    void SetShading(int face, int shading) { m_faces[static_cast<std::size_t>(face)].shading = shading; }

    // Stretches the points, axis by axis, so that they fill [lo, hi] exactly.
    void FitBox(const float lo[3], const float hi[3]);
    // The finished tables.
    CIndexedMesh Build() const;

private:
    struct Face {
        int v[3];
        int t[3];
        int shading;
    };
    std::vector<std::array<float, 3>> m_points;
    std::vector<std::array<float, 2>> m_texCoords;
    std::vector<Face> m_faces;
};

}  // namespace pelagora::plants
