#pragma once
#include "geometry/Namespace.h"

namespace pelagora::geometry {

// 4 x 4 matrices are 16 floats in column-major order, as OpenGL keeps them:
// element (row i, column j) is entry j * 4 + i.

// degrees * (float(3.1415925) / 180): a little below pi/180, as the bounding
// boxes have always used.
double DegToRad(double degrees);

void LoadIdentityMatrix(float m[16]);

// out = a * b. out may be a, but not b.
void MultiplyMatrix(float out[16], const float a[16], const float b[16]);

// The rotation by the angle (radians) about the axis, laid out as glRotatef's.
// A zero axis gives the identity.
float* BuildRotationMatrix(float m[16], float angle, float x, float y, float z);

}  // namespace pelagora::geometry
