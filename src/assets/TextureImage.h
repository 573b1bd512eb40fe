#pragma once
#include <GL/gl.h>

#include <string>
#include <vector>

#include "assets/BitmapFile.h"
#include "assets/Namespace.h"

namespace pelagora::assets {

// A picture made ready for glTexImage2D: its sides powers of two within the cap.
struct TextureImage {
    GLenum format = 0;     // GL_BGR or GL_BGRA; 0 while there is nothing to upload
    GLint components = 0;  // 3 or 4
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels; // rows padded to four bytes; empty when the picture goes up as it is
};

// Sides larger than this are scaled down (or the implementation's maximum, if smaller).
constexpr int kTextureSizeCap = 512;

// True when it made a new, scaled buffer in image; false when the picture is to be
// uploaded in its own size and layout (format set), or cannot be (format 0).
bool ScaleToPowerOfTwo(const BitmapFile& file, TextureImage& image);

// Loads the BMP file into the bound texture with linear filters; a file that cannot
// be read leaves the texture without an image.
void LoadTextureFile(const std::string& path);
// The same for a BMP already read.
void LoadTextureBitmap(const BitmapFile& file);
// A new texture name (bound) filled from the BMP file by LoadTextureFile.
void CreateBmpTexture(const std::string& path, GLuint* texture);
// A new texture name (bound) with mipmaps of the BMP file in RGBA, pure black
// transparent; repeat wrap, linear magnification, nearest-mipmap minification.
void CreateMipmapTexture(const std::string& path, GLuint* texture);
// A new texture name holding 128 x 128 transparent black texels, linear filters.
GLuint CreateBlankTexture();

}  // namespace pelagora::assets
