#pragma once
#include <GL/gl.h>
#include "plants/Namespace.h"

namespace pelagora::plants {

// What the decorations set up at layout keep of it: the scale and rotation
// they were set up with, their lists (0: their own, 1 to 3: the colour
// layers) and the layout's draws they were set up from.
class CPlantPlacement {
public:
    explicit CPlantPlacement(float scale = 10.0f) : m_scale{scale, scale, scale} {}

    void StorePlacement(float sx, float sy, float sz, float rx, float ry, float rz)
    {
        m_scale[0] = sx;
        m_scale[1] = sy;
        m_scale[2] = sz;
        m_rotation[0] = rx;
        m_rotation[1] = ry;
        m_rotation[2] = rz;
    }

    float m_scale[3];
    float m_rotation[3] = {10.0f, 10.0f, 10.0f};
    GLuint m_lists[4] = {};
    float m_layoutScale[3] = {};
    float m_layoutRotation[3] = {};
};

}  // namespace pelagora::plants
