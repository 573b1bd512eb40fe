#pragma once
#include <GL/gl.h>

#include "plants/IndexedMesh.h"
#include "plants/PlantPlacement.h"
#include "plants/Namespace.h"

namespace pelagora::plants {

// Five copies of one textured leaf mesh near the floor, compiled once into a
// list (plant kind 12).
class CPlantLeafCluster : public CPlantPlacement {
public:
    virtual ~CPlantLeafCluster() = default;

    void Init(float sx, float sy, float sz, float rx, float ry, float rz);
    void DrawList() const { glCallList(m_lists[0]); }
    GLuint BuildClusterList();
    void DrawClusterMesh();

    // The leaf model every copy draws.
    static const CIndexedMesh& Mesh();
};

}  // namespace pelagora::plants
