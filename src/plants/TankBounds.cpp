/*
 * Stores the bounds given, the top raised by 10 and the bottom by 5, and answers 1.
 */
#include "plants/TankBounds.h"

int CTankBounds::Set(int, float xMin, float xMax, float top, float bottom, float zFar, float zNear)
{
    m_fXMin = xMin;
    m_fXMax = xMax;
    m_fTop = top + 10.0f;
    m_fBottom = bottom + 5.0f;
    m_fZFar = zFar;
    m_fZNear = zNear;
    return 1;
}
