#pragma once
#include <GL/gl.h>

#include <atomic>
#include <cstdint>
#include <vector>
#include "assets/Namespace.h"

namespace pelagora::assets {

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

// Builds CPictureLevels from rows as they come, so that the largest level is
// never held whole when it is compressed: each batch of rows is compressed
// and halved into the next level as soon as it is complete.
class CPictureLevelsBuilder {
public:
    // Sides powers of two, 3 or 4 channels; false otherwise.
    bool Begin(int width, int height, int channels, bool compress);
    // Row y (0 the bottom) of width x channels texels; rows come batch by batch
    // (top first or bottom first).
    void Row(int y, const uint8_t* texels);
    // The levels, once every row has come; false when one was missing or stop was set.
    bool Finish(CPictureLevels& out, const std::atomic<bool>* stop = nullptr);

private:
    static constexpr int kBatchStrips = 32;
    void EndBatch();

    int m_width = 0, m_height = 0, m_channels = 0;
    bool m_compress = false;
    int m_stripRows = 0;  // rows of a block: 4, or the height when smaller
    int m_batchRows = 0;  // rows compressed at once: a whole number of strips
    int m_batch = -1;     // the batch whose rows are held
    int m_held = 0;
    long long m_rowsDone = 0;
    std::vector<uint8_t> m_rows;     // the batch's rows
    std::vector<uint8_t> m_top;      // the largest level: blocks, or texels when not compressed
    std::vector<uint8_t> m_next;     // the next level's texels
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

}  // namespace pelagora::assets
