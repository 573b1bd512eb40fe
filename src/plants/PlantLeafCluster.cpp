/*
 * Compiles five copies of a shared leaf mesh into one display list and adds the three colour-layer
 * lists. Init stores the placement, puts the cluster list in m_lists[0] and the layer lists in
 * m_lists[1..3]. DrawClusterMesh draws the static mesh with the stored scale and rotation, and
 * DrawList replays slot 0.
 */
#include "plants/PlantLeafCluster.h"

#include "plants/PlantLayerLists.h"
#include "plants/PlantMeshShapes.h"
#include "plants/Namespace.h"

namespace pelagora::plants {

const CIndexedMesh& CPlantLeafCluster::Mesh()
{
    // Built on first call and shared by all instances.
    static const CIndexedMesh mesh = MakeLeafClusterMesh();
    return mesh;
}

void CPlantLeafCluster::Init(float sx, float sy, float sz, float rx, float ry, float rz)
{
    StorePlacement(sx, sy, sz, rx, ry, rz);
    m_lists[0] = BuildClusterList();
    CPlantLayerLists::BuildLayerLists(m_lists);
}

void CPlantLeafCluster::DrawClusterMesh() { Mesh().Draw(m_scale, m_rotation); }

GLuint CPlantLeafCluster::BuildClusterList()
{
    struct Copy {
        bool placed;
        float tx, ty, tz, yaw, sx, sy, sz;
    };
    // The first copy sits untouched at the origin. Each other copy is moved, turned about y, then
    // scaled; because the scale is applied last, it acts in the copy's own turned frame.
    static const Copy kCopies[5] = {
        {false, 0, 0, 0, 0, 1, 1, 1},
        {true, -2.5f, 0, 0.5f, 270, 0.6f, 0.7f, 1},
        {true, -2.1f, 2, 0.5f, -45, 0.6f, 0.7f, 1},
        {true, 3, 3, 0.5f, 45, 0.6f, 0.7f, 1},
        {true, 5.5f, -1, 0.5f, 135, 0.6f, 0.5f, 1},
    };
    const GLuint id = glGenLists(1);
    glNewList(id, GL_COMPILE);
    // Turns all five copies, and stays on the caller's matrix until it pops.
    glRotatef(-15, 0, 0, 1);
    for (const Copy& c : kCopies) {
        glPushMatrix();
        if (c.placed) {
            glTranslatef(c.tx, c.ty, c.tz);
            glRotatef(c.yaw, 0, 1, 0);
            glScalef(c.sx, c.sy, c.sz);
        }
        DrawClusterMesh();
        glPopMatrix();
    }
    glEndList();
    return id;
}

}  // namespace pelagora::plants
