#pragma once
#include "plants/Namespace.h"

namespace pelagora::plants {

// The per-axis size that the bending plant meshes multiply their stored
// positions by before they emit them; kept beside the part frame.
class CPartScale {
public:
    void SetPartScale(float sx, float sy, float sz)
    {
        m_partScale[0] = sx;
        m_partScale[1] = sy;
        m_partScale[2] = sz;
    }

    float m_partScale[3] = {5.0f, 5.0f, 5.0f};
};

}  // namespace pelagora::plants
