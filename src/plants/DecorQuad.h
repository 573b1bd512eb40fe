#pragma once
#include <GL/gl.h>

#include "plants/IndexedMesh.h"
#include "plants/PlantPlacement.h"
#include "plants/Namespace.h"

namespace pelagora::plants {

// Four copies of a driftwood mesh compiled into one list (plant kind 9).
class CDecorQuad : public CPlantPlacement {
public:
    virtual ~CDecorQuad() = default;

    void Init(float sx, float sy, float sz, float rx, float ry, float rz);
    void DrawList() const { glCallList(m_lists[0]); }
    GLuint BuildQuadList();
    void DrawQuadMesh();

    // Its model, made once.
    static const CIndexedMesh& Mesh();
};

}  // namespace pelagora::plants
