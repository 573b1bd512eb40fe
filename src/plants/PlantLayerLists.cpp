/*
 * Compiles three display lists, each drawing 45 layers. Each layer's colour is a start value plus
 * a per-layer step for red, green and blue. BuildLayerLists fills slots 1 to 3 of a caller's list
 * array and is shared with other decorations. Init stores the placement, sets slot 0 to 0 and
 * builds the three lists.
 */
#include "plants/PlantLayerLists.h"
#include "plants/Namespace.h"

namespace pelagora::plants {

namespace {
struct LayerColour {
    // Start value and per-layer step for each channel.
    int r0, dr, g0, dg, b0, db;
};

GLuint BuildLayerList(float sx, float sy, float sz, const LayerColour& c)
{
    const GLuint id = glGenLists(1);
    glNewList(id, GL_COMPILE);
    // Applied outside the layer pushes, so the scale stays on the caller's matrix after the list
    // runs.
    glScalef(sx, sy, sz);
    for (int i = 0; i < 45; ++i) {
        glPushMatrix();
        // Over layers 0 to 44 every channel stays within 0 to 255: list 1 ends at (182, 226, 182),
        // list 2 at (226, 182, 138) and list 3 at (68, 24, 92).
        glColor3ub(static_cast<GLubyte>(c.r0 + c.dr * i), static_cast<GLubyte>(c.g0 + c.dg * i),
                   static_cast<GLubyte>(c.b0 + c.db * i));
        CPlantLayerLists::DrawLayer(i);
        glPopMatrix();
    }
    glEndList();
    return id;
}
}  // namespace

GLuint CPlantLayerLists::BuildLayerList1() { return BuildLayerList(0.6f, 0.5f, 0.6f, {50, 3, 50, 4, 50, 3}); }

GLuint CPlantLayerLists::BuildLayerList2() { return BuildLayerList(0.5f, 0.5f, 0.5f, {50, 4, 50, 3, 50, 2}); }

GLuint CPlantLayerLists::BuildLayerList3() { return BuildLayerList(0.5f, 0.6f, 0.6f, {200, -3, 200, -4, 180, -2}); }

void CPlantLayerLists::BuildLayerLists(GLuint lists[4])
{
    lists[1] = BuildLayerList1();
    lists[2] = BuildLayerList2();
    lists[3] = BuildLayerList3();
}

void CPlantLayerLists::Init(float sx, float sy, float sz, float rx, float ry, float rz)
{
    StorePlacement(sx, sy, sz, rx, ry, rz);
    // This holder compiles no list of its own, so slot 0 stays 0.
    m_lists[0] = 0;
    BuildLayerLists(m_lists);
}

}  // namespace pelagora::plants
