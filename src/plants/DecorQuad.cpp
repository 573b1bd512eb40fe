/*
 * Compiles four placed copies of the shared driftwood model into one display list in Init;
 * DrawList replays that list.
 */
#include "plants/DecorQuad.h"

#include "plants/PlantMeshShapes.h"
#include "plants/Namespace.h"

namespace pelagora::plants {

// The driftwood the plants dialog shows for this kind.
const CIndexedMesh& CDecorQuad::Mesh()
{
    // Built on the first call and shared by every instance.
    static const CIndexedMesh wood = MakeDriftwoodMesh();
    return wood;
}

void CDecorQuad::Init(float sx, float sy, float sz, float rx, float ry, float rz)
{
    StorePlacement(sx, sy, sz, rx, ry, rz);
    // The list records the placement values in force when it is compiled. StorePlacement must
    // therefore run first, and later changes show only after the list is rebuilt.
    m_lists[0] = BuildQuadList();
}

void CDecorQuad::DrawQuadMesh() { Mesh().Draw(m_scale, m_rotation); }

GLuint CDecorQuad::BuildQuadList()
{
    const GLuint id = glGenLists(1);
    glNewList(id, GL_COMPILE);

    // Each copy's transforms sit inside their own push and pop, because Mesh().Draw rotates the
    // current matrix without saving it.
    glPushMatrix();
    glTranslatef(0, 5, 0);
    glScalef(1, 2, 1);
    glRotatef(-92, 1, 0, 0);
    glRotatef(62, 0, 0, 1);
    DrawQuadMesh();
    glPopMatrix();

    glPushMatrix();
    glTranslatef(5, 0, 0);
    glScalef(1.5f, 1, 1);
    glRotatef(-92, 1, 0, 0);
    glRotatef(-62, 0, 0, 1);
    DrawQuadMesh();
    glPopMatrix();

    glPushMatrix();
    glTranslatef(10, 4, 1);
    glScalef(1.1f, 2.2f, 1.3f);
    glRotatef(-92, 1, 0, 0);
    glRotatef(-45, 0, 0, 1);
    DrawQuadMesh();
    glPopMatrix();

    glPushMatrix();
    glTranslatef(3, -1, 1);
    glRotatef(-45, 1, 0, 0);
    glRotatef(45, 0, 0, 1);
    glRotatef(45, 0, 0, 1);
    DrawQuadMesh();
    glPopMatrix();

    glEndList();
    return id;
}

}  // namespace pelagora::plants
