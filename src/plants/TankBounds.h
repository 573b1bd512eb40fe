#pragma once

// A copy of the tank bounds kept at layout, with headroom added above and
// below; nothing reads it.
class CTankBounds {
public:
    virtual ~CTankBounds() = default;
    int Set(int ignored, float xMin, float xMax, float top, float bottom, float zFar, float zNear);

    float m_fXMin = 0, m_fXMax = 0, m_fTop = 0, m_fBottom = 0, m_fZFar = 0, m_fZNear = 0;
};
