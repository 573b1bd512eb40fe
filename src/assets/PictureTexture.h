#pragma once
#include <GL/gl.h>

#include <cstdint>

// A new texture name holding the texels (width x height, 3 or 4 channels, bottom
// row first, sides powers of two within the implementation's maximum) with all
// their mipmaps; compressed where the driver offers it (DXT1 without alpha,
// DXT5 with), trilinear minification, linear magnification, edges clamped.
// 0, with no texture left behind, when GL does not take the picture.
GLuint CreatePictureTexture(int width, int height, int channels, const uint8_t* texels);
