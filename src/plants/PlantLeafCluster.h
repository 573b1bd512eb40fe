#pragma once
#include <GL/gl.h>

#include "plants/IndexedMesh.h"

// Five copies of one textured leaf mesh near the floor, compiled once into a
// list (plant kind 12).
class CPlantLeafCluster {
public:
    virtual ~CPlantLeafCluster() = default;

    void Init(float sx, float sy, float sz, float rx, float ry, float rz);
    void DrawList() const { glCallList(m_lists[0]); }
    GLuint BuildClusterList();
    void DrawClusterMesh();

    static const IndexedMeshTables s_mesh;

    float m_scale[3] = {10.0f, 10.0f, 10.0f};
    float m_rotation[3] = {10.0f, 10.0f, 10.0f};
    GLuint m_lists[4] = {};
    float m_layoutScale[3] = {};
    float m_layoutRotation[3] = {};
};
