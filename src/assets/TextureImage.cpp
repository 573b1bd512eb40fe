/*
 * Turns BMP pictures into GL textures. ScaleToPowerOfTwo decides whether a picture goes up as it
 * is or through a resized copy, LoadTextureBitmap uploads the result into whatever texture is
 * bound, and the Create functions generate and bind a new name first. Every call needs a current
 * GL context, and none of them unbinds the texture.
 */
#include "assets/TextureImage.h"

#include <GL/glu.h>

#include <algorithm>
#include "assets/Namespace.h"

namespace pelagora::assets {

namespace {

// Smallest power of two at least the side, after the side is held to cap, and never below 2: side
// 300 with cap 512 gives 512, side 1 gives 2.
int PowerOfTwoTarget(int side, int cap)
{
    int m = std::min(side, cap), t = 1;
    while (t < m) t *= 2;
    return std::max(t, 2);
}

// Palette indices to rows of blue-green-red bytes, each row padded to four bytes.
std::vector<unsigned char> ExpandPalette(const BitmapFile& file)
{
    int w = file.info.width, h = file.info.height;
    size_t inStride = static_cast<size_t>(DibRowStride(8, w)), outStride = static_cast<size_t>(DibRowStride(24, w));
    std::vector<unsigned char> out(outStride * static_cast<size_t>(h), 0);
    for (int y = 0; y < h; ++y) {
        const uint8_t* in = file.bits + y * inStride;
        unsigned char* row = out.data() + y * outStride;
        for (int x = 0; x < w; ++x) {
            // An index past the palette's entries takes entry 0; entries are four bytes apart, and
            // only their first three bytes are copied.
            int index = in[x] < file.paletteEntries ? in[x] : 0;
            const uint8_t* entry = file.palette + index * 4;
            row[x * 3] = entry[0];
            row[x * 3 + 1] = entry[1];
            row[x * 3 + 2] = entry[2];
        }
    }
    return out;
}

} // namespace

bool ScaleToPowerOfTwo(const BitmapFile& file, TextureImage& image)
{
    image = TextureImage{};
    const BmpInfoHeader& info = file.info;
    // Any return before format is set leaves format 0, so the caller uploads nothing.
    if (!file.bits || info.width <= 0 || info.height <= 0) return false;
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    // A maximum of 0 or less falls back to kTextureSizeCap, and the cap never exceeds it.
    int cap = std::min<int>(maxSize > 0 ? maxSize : kTextureSizeCap, kTextureSizeCap);
    int tw = PowerOfTwoTarget(info.width, cap), th = PowerOfTwoTarget(info.height, cap);
    bool fourBytes = info.bitCount == 32;
    // Only 24- and 32-bit pictures already of the target size go up unchanged; an 8-bit one is
    // always expanded and passed through the scaler, even at the same size.
    if (tw == info.width && th == info.height && (info.bitCount == 24 || fourBytes)) {
        image.format = fourBytes ? GL_BGRA : GL_BGR;
        image.components = fourBytes ? 4 : 3;
        return false;
    }
    std::vector<unsigned char> expanded;
    const void* source = file.bits;
    if (info.bitCount == 8) {
        if (!file.palette) return false;
        expanded = ExpandPalette(file);
        source = expanded.data();
    }
    GLenum format = fourBytes ? GL_BGRA : GL_BGR;
    GLint components = fourBytes ? 4 : 3;
    // Rows of the scaled picture are padded to four bytes, as glTexImage2D reads them.
    std::vector<unsigned char> scaled(static_cast<size_t>(DibRowStride(components * 8, tw)) * th);
    GLenum scaleFormat = fourBytes ? GL_BGRA : GL_RGB;
    // gluScaleImage returns 0 on success; any GLU error leaves image with format 0.
    if (gluScaleImage(scaleFormat, info.width, info.height, GL_UNSIGNED_BYTE, source, tw, th, GL_UNSIGNED_BYTE,
                      scaled.data()) != 0)
        return false;
    image.format = format;
    image.components = components;
    image.width = tw;
    image.height = th;
    image.pixels = std::move(scaled);
    return true;
}

void LoadTextureFile(const std::string& path)
{
    BitmapFile file;
    if (LoadBitmapFile(path, file)) LoadTextureBitmap(file);
}

void LoadTextureBitmap(const BitmapFile& file)
{
    if (!file.bits) return;
    // Linear filters without mipmaps let the single level make the texture complete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    TextureImage image;
    // DIB rows, like the scaled rows, are padded to four bytes, matching GL's default unpack
    // alignment of 4.
    if (ScaleToPowerOfTwo(file, image))
        glTexImage2D(GL_TEXTURE_2D, 0, image.components, image.width, image.height, 0, image.format, GL_UNSIGNED_BYTE,
                     image.pixels.data());
    else if (image.format != 0)
        glTexImage2D(GL_TEXTURE_2D, 0, image.components, file.info.width, file.info.height, 0, image.format,
                     GL_UNSIGNED_BYTE, file.bits);
}

void CreateBmpTexture(const std::string& path, GLuint* texture)
{
    glGenTextures(1, texture);
    glBindTexture(GL_TEXTURE_2D, *texture);
    LoadTextureFile(path);
}

void CreateMipmapTexture(const std::string& path, GLuint* texture)
{
    glGenTextures(1, texture);
    glBindTexture(GL_TEXTURE_2D, *texture);
    BmpInfoHeader info;
    // gluBuild2DMipmaps scales to power-of-two sides itself and builds every level; the parameters
    // below are set even when the file gave no pixels.
    std::vector<uint8_t> rgba = LoadBmpRgba(path, info);
    if (!rgba.empty())
        gluBuild2DMipmaps(GL_TEXTURE_2D, 4, info.width, info.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

GLuint CreateBlankTexture()
{
    GLuint texture = 0;
    // 128 x 128 x 4 = 65536 zero bytes: every texel black with alpha 0.
    std::vector<unsigned char> zeros(128 * 128 * 4, 0);
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, 4, 128, 128, 0, GL_RGBA, GL_UNSIGNED_BYTE, zeros.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return texture;
}

}  // namespace pelagora::assets
