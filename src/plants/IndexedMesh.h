#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>
#include "plants/Namespace.h"

namespace pelagora::plants {

// An indexed triangle model as the still decorations keep it: per face nine
// indices (three vertex, three normal, three texture-coordinate), and tables
// of xyz vertices, xyz normals and st coordinates. A model without faces
// emits nothing.
class CIndexedMesh {
public:
    std::vector<int16_t> faces;    // 9 per triangle
    std::vector<float> vertices;   // 3 per entry
    std::vector<float> normals;    // 3 per entry
    std::vector<float> texCoords;  // 2 per entry

    int FaceCount() const { return static_cast<int>(faces.size() / 9); }
    int VertexCount() const { return static_cast<int>(vertices.size() / 3); }
    int NormalCount() const { return static_cast<int>(normals.size() / 3); }
    int TexCoordCount() const { return static_cast<int>(texCoords.size() / 2); }
    // Whether every face's indices lie inside their tables.
    bool IndicesInside() const;

    // Turns 225 degrees about z, then by rotation about x, y and z on the
    // current matrix (no push of its own), and emits the faces as one run of
    // triangles with every vertex multiplied by scale; normals pass unscaled.
    void Draw(const float scale[3], const float rotation[3]) const;
    // Emits the faces (inside the caller's glBegin(GL_TRIANGLES)), every
    // vertex multiplied by sx, sy, sz.
    void EmitTriangles(float sx, float sy, float sz) const;
};

}  // namespace pelagora::plants
