/*
 * Compiles a display list of four posed copies of one shared indexed mesh and adds the three
 * colour-layer lists. Init stores the placement, then fills m_lists[0] with the mesh list and
 * m_lists[1..3] through CPlantLayerLists::BuildLayerLists. Each DrawMesh call draws the static
 * mesh with the stored scale and rotation.
 */
#include "plants/PlantHoteiATMesh.h"

#include "plants/PlantLayerLists.h"
#include "plants/PlantMeshShapes.h"
#include "plants/Namespace.h"

namespace pelagora::plants {

const CIndexedMesh& CPlantHoteiATMesh::Mesh()
{
    // Built on first call; later calls return the same mesh.
    static const CIndexedMesh mesh = MakeHoteiATMesh();
    return mesh;
}

void CPlantHoteiATMesh::Init(float sx, float sy, float sz, float rx, float ry, float rz)
{
    StorePlacement(sx, sy, sz, rx, ry, rz);
    m_lists[0] = BuildMeshList();
    CPlantLayerLists::BuildLayerLists(m_lists);
}

void CPlantHoteiATMesh::DrawMesh() { Mesh().Draw(m_scale, m_rotation); }

GLuint CPlantHoteiATMesh::BuildMeshList()
{
    const GLuint id = glGenLists(1);
    glNewList(id, GL_COMPILE);
    // This turn sits outside any push, so it stays on the caller's matrix after the list runs;
    // -930 degrees is the same turn as -210.
    glRotatef(-930, 0, 1, 0);

    glPushMatrix();
    glScalef(0.5f, 1, 0.5f);
    glRotatef(-90, 1, 0, 0);
    glRotatef(-90, 0, 0, 1);
    DrawMesh();
    glPopMatrix();

    glPushMatrix();
    glScalef(0.5f, 1, 0.5f);
    glTranslatef(0.5f, 0, 0);
    glRotatef(-86, 1, 0, 0);
    DrawMesh();
    glPopMatrix();

    glPushMatrix();
    glRotatef(-15, 1, 0, 0);
    glScalef(0.8f, 0.8f, 0.8f);
    glTranslatef(1.5f, 1, 1);
    glRotatef(-90, 1, 0, 0);
    DrawMesh();
    glPopMatrix();

    glPushMatrix();
    glRotatef(-15, 1, 0, 0);
    glScalef(0.2f, 0.8f, 0.2f);
    glTranslatef(-1.5f, 1, 1);
    glRotatef(45, 1, 0, 0);
    DrawMesh();
    glPopMatrix();

    glEndList();
    return id;
}

}  // namespace pelagora::plants
