#include "plants/PlantHakuMokuren.h"

#include "plants/IndexedMesh.h"

namespace {
GLuint BuildModelList(int faceCount, float factor)
{
    const IndexedMeshTables zeroTables = {nullptr, faceCount, nullptr, nullptr, nullptr};
    const GLuint id = glGenLists(1);
    glNewList(id, GL_COMPILE);
    glBegin(GL_TRIANGLES);
    CIndexedMesh::EmitTriangles(zeroTables, factor);
    glEnd();
    glEndList();
    return id;
}
}  // namespace

void CPlantHakuMokuren::BuildLists(float, float, float, float, float, float)
{
    m_lists[0] = BuildList1();
    m_lists[1] = BuildList2();
    m_lists[2] = BuildList3();
}

GLuint CPlantHakuMokuren::BuildList1() { return BuildModelList(901, 50); }

GLuint CPlantHakuMokuren::BuildList2() { return BuildModelList(840, 50); }

GLuint CPlantHakuMokuren::BuildList3() { return BuildModelList(820, 40); }
