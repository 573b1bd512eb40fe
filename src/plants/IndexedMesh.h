#pragma once
#include <cstdint>

// An indexed triangle model as the still decorations keep it: per face nine
// indices (three vertex, three normal, three texture-coordinate), and tables
// of xyz vertices, xyz normals and st coordinates. A null table reads as all
// zeros, as some decorations ship with tables that carry no data.
struct IndexedMeshTables {
    const int16_t* faces;
    int faceCount;
    const float* vertices;
    const float* normals;
    const float* texCoords;
};

class CIndexedMesh {
public:
    // Turns 225 degrees about z, then by rotation about x, y and z on the
    // current matrix, and emits the faces as triangles with every vertex
    // multiplied by scale.
    static void Draw(const IndexedMeshTables& mesh, const float scale[3], const float rotation[3]);
    // Emits the faces as triangles, every vertex multiplied by factor.
    static void EmitTriangles(const IndexedMeshTables& mesh, float factor);
};
