#pragma once
#include <GL/gl.h>

#include "plants/IndexedMesh.h"

// Four copies of a decoration mesh compiled into one list (plant kind 9).
// Its mesh carries no data, so it shows nothing.
class CDecorQuad {
public:
    virtual ~CDecorQuad() = default;

    void Init(float sx, float sy, float sz, float rx, float ry, float rz);
    void DrawList() const { glCallList(m_lists[0]); }
    GLuint BuildQuadList();
    void DrawQuadMesh();

    static const IndexedMeshTables s_mesh;

    float m_scale[3] = {10.0f, 10.0f, 10.0f};
    float m_rotation[3] = {10.0f, 10.0f, 10.0f};
    GLuint m_lists[4] = {};
    float m_layoutScale[3] = {};
    float m_layoutRotation[3] = {};
};
