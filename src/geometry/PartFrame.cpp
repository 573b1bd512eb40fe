/*
 * Implements CPartFrame: SetPartFrame stores a matrix from BuildRotationMatrix, Transform applies
 * it to a position, and EmitPartVertex sends one immediate-mode GL vertex.
 */
#include "geometry/PartFrame.h"

#include <GL/gl.h>

#include "geometry/MatrixHelpers.h"
#include "geometry/Namespace.h"

namespace pelagora::geometry {

void CPartFrame::SetPartFrame(float angleDegrees, float x, float y, float z)
{
    const float radians = static_cast<float>(angleDegrees * 0.017453292519943295);
    BuildRotationMatrix(m_partMatrix, radians, x, y, z);
}

void CPartFrame::Transform(const float in[3], float out[3]) const
{
    const float* m = m_partMatrix;
    // Column-major: m[4 * c + r] is row r, column c, and m[12..14] add the translation column.
    out[0] = m[0] * in[0] + m[4] * in[1] + m[8] * in[2] + m[12];
    out[1] = m[1] * in[0] + m[5] * in[1] + m[9] * in[2] + m[13];
    out[2] = m[2] * in[0] + m[6] * in[1] + m[10] * in[2] + m[14];
}

void CPartFrame::EmitPartVertex(float x, float y, float z, float nx, float ny, float nz, float s, float t) const
{
    const float in[3] = {x, y, z};
    float out[3];
    Transform(in, out);
    // glVertex takes the current normal and texture coordinate, so both must be set before it.
    glNormal3f(nx, ny, nz);
    glTexCoord2f(s, t);
    glVertex3fv(out);
}

}  // namespace pelagora::geometry
