#pragma once
#include "geometry/Namespace.h"

namespace pelagora::geometry {

// The rotation frame through which every model part (fish and plant) emits its
// vertices: a pure rotation kept as a column-major 4 x 4 matrix.
class CPartFrame {
public:
    // Rotation by the angle (degrees, converted with pi/180 in double precision)
    // about the axis; a zero axis gives the identity.
    void SetPartFrame(float angleDegrees, float x, float y, float z);
    // Emits one vertex: the position turned by the frame, the normal and the
    // texture coordinate as given (the normal is not turned).
    void EmitPartVertex(float x, float y, float z, float nx, float ny, float nz, float s, float t) const;
    // Turns a position by the frame without emitting it.
    void Transform(const float in[3], float out[3]) const;

    float m_partMatrix[16] = {};
};

}  // namespace pelagora::geometry
