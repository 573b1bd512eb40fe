#pragma once
#include <GL/gl.h>

// Holder of the three colour-layer lists. The builders are shared by every
// decoration that compiles the same three lists in its own set-up.
class CPlantLayerLists {
public:
    virtual ~CPlantLayerLists() = default;

    void Init(float sx, float sy, float sz, float rx, float ry, float rz);

    static GLuint BuildLayerList1();
    static GLuint BuildLayerList2();
    static GLuint BuildLayerList3();
    // Compiles lists 1 to 3 into lists[1..3], in that order.
    static void BuildLayerLists(GLuint lists[4]);
    static void DrawLayer(int) {}

    float m_scale[3] = {10.0f, 10.0f, 10.0f};
    float m_rotation[3] = {10.0f, 10.0f, 10.0f};
    GLuint m_lists[4] = {};
    int m_nSpare[3] = {50, 50, 50};
    float m_layoutScale[3] = {};
    float m_layoutRotation[3] = {};
};
