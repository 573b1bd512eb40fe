#include "plants/IndexedMesh.h"

#include <GL/gl.h>

namespace {
void EmitFaces(const IndexedMeshTables& mesh, float sx, float sy, float sz)
{
    static const float kZero[3] = {0, 0, 0};
    for (int f = 0; f < mesh.faceCount; ++f) {
        const int16_t* face = mesh.faces ? mesh.faces + f * 9 : nullptr;
        for (int c = 0; c < 3; ++c) {
            const float* n = mesh.normals && face ? mesh.normals + face[3 + c] * 3 : kZero;
            const float* t = mesh.texCoords && face ? mesh.texCoords + face[6 + c] * 2 : kZero;
            const float* v = mesh.vertices && face ? mesh.vertices + face[c] * 3 : kZero;
            glNormal3f(n[0], n[1], n[2]);
            glTexCoord2f(t[0], t[1]);
            glVertex3f(v[0] * sx, v[1] * sy, v[2] * sz);
        }
    }
}
}  // namespace

void CIndexedMesh::Draw(const IndexedMeshTables& mesh, const float scale[3], const float rotation[3])
{
    glRotatef(225, 0, 0, 1);
    glRotatef(rotation[0], 1, 0, 0);
    glRotatef(rotation[1], 0, 1, 0);
    glRotatef(rotation[2], 0, 0, 1);
    glBegin(GL_TRIANGLES);
    EmitFaces(mesh, scale[0], scale[1], scale[2]);
    glEnd();
}

void CIndexedMesh::EmitTriangles(const IndexedMeshTables& mesh, float factor)
{
    EmitFaces(mesh, factor, factor, factor);
}
