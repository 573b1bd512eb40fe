/*
 * Column-major 4 x 4 helpers in the OpenGL layout: degrees to radians, identity, product and
 * axis-angle rotation.
 */
#include "geometry/MatrixHelpers.h"

#include <cmath>
#include <cstring>
#include "geometry/Namespace.h"

namespace pelagora::geometry {

namespace {
// The identity matrix; its layout is the same in row-major and column-major order.
const float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
}

double DegToRad(double degrees) { return degrees * 0.017453291681077746; }

void LoadIdentityMatrix(float m[16]) { std::memcpy(m, kIdentity, sizeof kIdentity); }

// Row i of a is copied into locals before column entries of row i of out are written. Later rows
// read only their own, unwritten, entries of a, so out may be a. Each row reads all of b, so
// writing into b would corrupt later rows.
void MultiplyMatrix(float out[16], const float a[16], const float b[16])
{
    for (int i = 0; i < 4; ++i) {
        const float ai0 = a[i], ai1 = a[4 + i], ai2 = a[8 + i], ai3 = a[12 + i];
        for (int j = 0; j < 4; ++j)
            out[j * 4 + i] = ai0 * b[j * 4] + ai1 * b[j * 4 + 1] + ai2 * b[j * 4 + 2] + ai3 * b[j * 4 + 3];
    }
}

// Normalises the axis first, so its length does not scale the result. It then fills the standard
// axis-angle rotation, with element (row, column) at column * 4 + row.
float* BuildRotationMatrix(float m[16], float angle, float x, float y, float z)
{
    const float sn = static_cast<float>(std::sin(static_cast<double>(angle)));
    const float cs = static_cast<float>(std::cos(static_cast<double>(angle)));
    const float len = static_cast<float>(std::sqrt(x * x + y * y + z * z));
    if (len == 0.0f) {
        LoadIdentityMatrix(m);
        return m;
    }
    x /= len;
    y /= len;
    z /= len;
    // No translation and a bottom row of 0, 0, 0, 1 make this a pure rotation.
    m[3] = m[7] = m[11] = m[12] = m[13] = m[14] = 0.0f;
    m[15] = 1.0f;
    const float t = 1.0f - cs;
    m[0] = x * x * t + cs;
    m[1] = x * y * t + z * sn;
    m[2] = x * z * t - y * sn;
    m[4] = x * y * t - z * sn;
    m[5] = y * y * t + cs;
    m[6] = y * z * t + x * sn;
    m[8] = x * z * t + y * sn;
    m[9] = y * z * t - x * sn;
    m[10] = z * z * t + cs;
    return m;
}

}  // namespace pelagora::geometry
