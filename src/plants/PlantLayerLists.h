#pragma once
#include <GL/gl.h>

#include "plants/PlantPlacement.h"
#include "plants/Namespace.h"

namespace pelagora::plants {

// Holder of the three colour-layer lists. The builders are shared by every
// decoration that compiles the same three lists in its own set-up.
class CPlantLayerLists : public CPlantPlacement {
public:
    virtual ~CPlantLayerLists() = default;

    void Init(float sx, float sy, float sz, float rx, float ry, float rz);

    static GLuint BuildLayerList1();
    static GLuint BuildLayerList2();
    static GLuint BuildLayerList3();
    // Compiles lists 1 to 3 into lists[1..3], in that order.
    static void BuildLayerLists(GLuint lists[4]);
    static void DrawLayer(int) {}

    int m_nSpare[3] = {50, 50, 50};
};

}  // namespace pelagora::plants
