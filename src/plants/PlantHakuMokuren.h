#pragma once
#include <GL/gl.h>
#include "plants/Namespace.h"

namespace pelagora::plants {

// Three magnolia model lists compiled at layout. Their models carry no
// faces, so the lists hold empty runs of triangles, and nothing calls them.
class CPlantHakuMokuren {
public:
    virtual ~CPlantHakuMokuren() = default;

    // The tank bounds it is handed are not used.
    void BuildLists(float left, float right, float top, float bottom, float back, float front);
    GLuint BuildList1();
    GLuint BuildList2();
    GLuint BuildList3();

    GLuint m_lists[3] = {};
};

}  // namespace pelagora::plants
