#pragma once
#include <GL/gl.h>

#include <atomic>
#include <cstdint>
#include <vector>

// A picture made ready for a texture away from the GL thread: every mipmap
// level down to 1 x 1, each a box average of the one above, compressed where
// asked (DXT1 without alpha, DXT5 with). Only the upload needs the context.
struct CPictureLevels {
    struct Level {
        int width = 0, height = 0;
        std::vector<uint8_t> bytes;
    };
    int channels = 0;
    bool compressed = false;
    std::vector<Level> levels;

    // From texels (width x height, 3 or 4 channels, bottom row first, sides
    // powers of two), which it consumes. False on bad sizes, or when stop was set.
    bool Build(int width, int height, int channels, std::vector<uint8_t> texels, bool compress,
               const std::atomic<bool>* stop = nullptr);
};

// Whether the context takes DXT-compressed textures; asked on the GL thread.
bool PictureCompressionOffered();

// A new texture name holding the levels, trilinear minification, linear
// magnification, edges clamped; 0, with no texture left behind, when GL does
// not take them.
GLuint UploadPictureLevels(const CPictureLevels& picture);

// Both at once on the GL thread: the texels (sides powers of two within the
// implementation's maximum) with all their mipmaps, compressed where the
// driver offers it.
GLuint CreatePictureTexture(int width, int height, int channels, const uint8_t* texels);
