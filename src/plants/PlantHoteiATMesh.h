#pragma once
#include <GL/gl.h>

#include "plants/IndexedMesh.h"

// The HoteiAT's indexed mesh compiled into a list at layout; nothing calls it.
class CPlantHoteiATMesh {
public:
    virtual ~CPlantHoteiATMesh() = default;

    void Init(float sx, float sy, float sz, float rx, float ry, float rz);
    GLuint BuildMeshList();
    void DrawMesh();

    static const IndexedMeshTables s_mesh;

    float m_scale[3] = {50.0f, 50.0f, 50.0f};
    float m_rotation[3] = {10.0f, 10.0f, 10.0f};
    GLuint m_lists[4] = {};
    float m_layoutScale[3] = {};
    float m_layoutRotation[3] = {};
};
