/*
 * Checks and draws an indexed triangle model with fixed-function GL. Draw turns the current matrix
 * and wraps EmitTriangles in one GL_TRIANGLES run. IndicesInside checks the indices that those two
 * read.
 */
#include "plants/IndexedMesh.h"

#include <GL/gl.h>
#include "plants/Namespace.h"

namespace pelagora::plants {

bool CIndexedMesh::IndicesInside() const
{
    const int limits[3] = {VertexCount(), NormalCount(), TexCoordCount()};
    for (std::size_t i = 0; i < faces.size(); ++i) {
        // Within each run of nine, positions 0-2 are checked against the vertex count, 3-5 against
        // the normal count and 6-8 against the texture-coordinate count. An empty face list
        // passes.
        const int limit = limits[(i % 9) / 3];
        if (faces[i] < 0 || faces[i] >= limit) return false;
    }
    return faces.size() % 9 == 0;
}

void CIndexedMesh::Draw(const float scale[3], const float rotation[3]) const
{
    // The 225-degree turn is issued first, so it acts on the vertices after the three rotations
    // below.
    glRotatef(225, 0, 0, 1);
    glRotatef(rotation[0], 1, 0, 0);
    glRotatef(rotation[1], 0, 1, 0);
    glRotatef(rotation[2], 0, 0, 1);
    glBegin(GL_TRIANGLES);
    EmitTriangles(scale[0], scale[1], scale[2]);
    glEnd();
}

void CIndexedMesh::EmitTriangles(float sx, float sy, float sz) const
{
    // FaceCount rounds down, so a trailing partial face is skipped.
    const int count = FaceCount();
    for (int f = 0; f < count; ++f) {
        const int16_t* face = &faces[static_cast<std::size_t>(f) * 9];
        for (int c = 0; c < 3; ++c) {
            const float* n = &normals[static_cast<std::size_t>(face[3 + c]) * 3];
            const float* t = &texCoords[static_cast<std::size_t>(face[6 + c]) * 2];
            const float* v = &vertices[static_cast<std::size_t>(face[c]) * 3];
            glNormal3f(n[0], n[1], n[2]);
            glTexCoord2f(t[0], t[1]);
            glVertex3f(v[0] * sx, v[1] * sy, v[2] * sz);
        }
    }
}

}  // namespace pelagora::plants
