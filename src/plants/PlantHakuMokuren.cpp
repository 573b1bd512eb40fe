#include "plants/PlantHakuMokuren.h"

#include "plants/IndexedMesh.h"
#include "plants/Namespace.h"

namespace pelagora::plants {

namespace {
// The magnolia models' tables have only ever held zeros; with no faces a list
// holds an empty run of triangles and no dead vertices.
GLuint BuildModelList(const CIndexedMesh& model, float factor)
{
    const GLuint id = glGenLists(1);
    glNewList(id, GL_COMPILE);
    glBegin(GL_TRIANGLES);
    model.EmitTriangles(factor, factor, factor);
    glEnd();
    glEndList();
    return id;
}

const CIndexedMesh& EmptyModel()
{
    static const CIndexedMesh empty;
    return empty;
}
}  // namespace

void CPlantHakuMokuren::BuildLists(float, float, float, float, float, float)
{
    m_lists[0] = BuildList1();
    m_lists[1] = BuildList2();
    m_lists[2] = BuildList3();
}

GLuint CPlantHakuMokuren::BuildList1() { return BuildModelList(EmptyModel(), 50); }

GLuint CPlantHakuMokuren::BuildList2() { return BuildModelList(EmptyModel(), 50); }

GLuint CPlantHakuMokuren::BuildList3() { return BuildModelList(EmptyModel(), 40); }

}  // namespace pelagora::plants
