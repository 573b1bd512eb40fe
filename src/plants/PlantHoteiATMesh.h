#pragma once
#include <GL/gl.h>

#include "plants/IndexedMesh.h"
#include "plants/PlantPlacement.h"
#include "plants/Namespace.h"

namespace pelagora::plants {

// The HoteiAT's indexed mesh compiled into a list at layout; nothing calls it.
class CPlantHoteiATMesh : public CPlantPlacement {
public:
    CPlantHoteiATMesh() : CPlantPlacement(50.0f) {}
    virtual ~CPlantHoteiATMesh() = default;

    void Init(float sx, float sy, float sz, float rx, float ry, float rz);
    GLuint BuildMeshList();
    void DrawMesh();

    // The leaf model every copy draws.
    static const CIndexedMesh& Mesh();
};

}  // namespace pelagora::plants
