/*
 * Builds mipmap chains for pictures and uploads them as OpenGL textures. CPictureLevelsBuilder
 * takes rows one at a time and holds one batch of raw rows; each full batch is compressed into DXT
 * blocks with stb_dxt, or copied, into the top level, and halved into its share of the second
 * level. Finish then halves the second level again and again down to 1x1, compressing each level
 * when asked. CPictureLevels::Build feeds a whole picture through the builder, and
 * CreatePictureTexture checks the size limit and whether S3TC is offered before building and
 * uploading. The GL calls need a current context.
 */
#include "assets/PictureTexture.h"

#include <GL/glext.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <thread>

#include <stb_dxt.h>
#include "assets/Namespace.h"

namespace pelagora::assets {

namespace {

bool HasExtension(const char* name)
{
    const char* list = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (!list) return false;
    const size_t n = std::strlen(name);
    // A hit counts only as a whole word of the space-separated list, so a name that begins a
    // longer one, as "GL_X" within "GL_X_Y", does not match there and the search moves on.
    for (const char* p = std::strstr(list, name); p; p = std::strstr(p + 1, name))
        if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
    return false;
}

bool PowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }

bool Stopped(const std::atomic<bool>* stop) { return stop && stop->load(std::memory_order_relaxed); }

// The next level down: each texel the average of the two or four above it.
std::vector<uint8_t> HalfLevel(const std::vector<uint8_t>& from, int w, int h, int ch, int& nw, int& nh)
{
    nw = std::max(1, w / 2);
    nh = std::max(1, h / 2);
    std::vector<uint8_t> out(size_t(nw) * nh * ch);
    // A side of one is not halved: a 4x1 level becomes 2x1, each texel the average of two rather
    // than four.
    const int sx = w > 1 ? 2 : 1, sy = h > 1 ? 2 : 1;
    for (int y = 0; y < nh; ++y)
        for (int x = 0; x < nw; ++x)
            for (int c = 0; c < ch; ++c) {
                int sum = 0;
                for (int dy = 0; dy < sy; ++dy)
                    for (int dx = 0; dx < sx; ++dx) sum += from[(size_t(y * sy + dy) * w + x * sx + dx) * ch + c];
                const int n = sx * sy;
                // Rounds to nearest: two texels of 1 and 2 give (3 + 1) / 2 = 2.
                out[(size_t(y) * nw + x) * ch + c] = static_cast<uint8_t>((sum + n / 2) / n);
            }
    return out;
}

// Block rows [from, to) of a picture into out: 4 x 4 blocks, the edge texels
// repeated where a side is below 4.
void CompressRows(const uint8_t* texels, int w, int h, int ch, int from, int to, uint8_t* out)
{
    const int bw = (w + 3) / 4;
    const int blockBytes = ch == 4 ? 16 : 8;
    unsigned char block[64];
    for (int by = from; by < to; ++by)
        for (int bx = 0; bx < bw; ++bx) {
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 4; ++x) {
                    // Clamping repeats the last column and row: with w of 2, columns 2 and 3 of a
                    // block read column 1.
                    const int sx = std::min(bx * 4 + x, w - 1), sy = std::min(by * 4 + y, h - 1);
                    const uint8_t* p = &texels[(size_t(sy) * w + sx) * ch];
                    unsigned char* q = &block[(y * 4 + x) * 4];
                    q[0] = p[0], q[1] = p[1], q[2] = p[2], q[3] = ch == 4 ? p[3] : 255;
                }
            // Blocks lie row by row, bw to a block row; four channels give DXT5 with alpha, three
            // give DXT1 with alpha set to 255 above.
            stb_compress_dxt_block(&out[(size_t(by) * bw + bx) * blockBytes], block, ch == 4 ? 1 : 0, STB_DXT_NORMAL);
        }
}

// Runs work over [0, n) in a few threads at once: compression is most of the
// time a large picture takes, and the machine has cores to spare for it.
void ParallelFor(int n, const std::function<void(int from, int to)>& work)
{
    // Half the reported hardware threads, kept between 1 and 4; a report of 0 gives one thread.
    const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency() / 2), 1, 4);
    const int parts = std::min(threads, n);
    if (parts <= 1) {
        if (n > 0) work(0, n);
        return;
    }
    std::vector<std::thread> helpers;
    // Part i covers [n*i/parts, n*(i+1)/parts): n of 10 in 3 parts gives [0,3), [3,6), [6,10), and
    // the calling thread does the first.
    for (int i = 1; i < parts; ++i) helpers.emplace_back(work, n * i / parts, n * (i + 1) / parts);
    work(0, n / parts);
    for (std::thread& t : helpers) t.join();
}

std::vector<uint8_t> Compress(const std::vector<uint8_t>& texels, int w, int h, int ch)
{
    const int bh = (h + 3) / 4;
    std::vector<uint8_t> out(size_t((w + 3) / 4) * bh * (ch == 4 ? 16 : 8));
    ParallelFor(bh, [&](int from, int to) { CompressRows(texels.data(), w, h, ch, from, to, out.data()); });
    return out;
}

}  // namespace

bool CPictureLevelsBuilder::Begin(int width, int height, int channels, bool compress)
{
    *this = CPictureLevelsBuilder();
    if (!PowerOfTwo(width) || !PowerOfTwo(height) || (channels != 3 && channels != 4)) return false;
    m_width = width;
    m_height = height;
    m_channels = channels;
    m_compress = compress;
    // Below four rows the only strip is the whole picture: a height of 2 makes strips and batches
    // of 2 rows.
    m_stripRows = std::min(height, 4);
    m_batchRows = std::min(height, m_stripRows * kBatchStrips);
    m_rows.resize(size_t(width) * m_batchRows * channels);
    const int blockBytes = channels == 4 ? 16 : 8;
    m_top.resize(compress ? size_t((width + 3) / 4) * ((height + 3) / 4) * blockBytes
                          : size_t(width) * height * channels);
    // A 1x1 picture has no second level, so Finish gives it one level only.
    if (width > 1 || height > 1) m_next.resize(size_t(std::max(1, width / 2)) * std::max(1, height / 2) * channels);
    return true;
}

void CPictureLevelsBuilder::Row(int y, const uint8_t* texels)
{
    if (y < 0 || y >= m_height || m_width == 0) return;
    // Rows must come batch by batch; a row of a new batch restarts the count, and EndBatch runs
    // once m_batchRows rows of the batch have arrived.
    if (y / m_batchRows != m_batch) {
        m_batch = y / m_batchRows;
        m_held = 0;
    }
    const size_t rowBytes = size_t(m_width) * m_channels;
    std::copy(texels, texels + rowBytes, m_rows.begin() + static_cast<long>(size_t(y % m_batchRows) * rowBytes));
    if (++m_held == m_batchRows) EndBatch();
}

void CPictureLevelsBuilder::EndBatch()
{
    const int w = m_width, ch = m_channels;
    const size_t rowBytes = size_t(w) * ch;
    const int strips = m_batchRows / m_stripRows;
    const int firstStrip = m_batch * strips;
    if (m_compress) {
        const size_t stripBytes = size_t((w + 3) / 4) * (ch == 4 ? 16 : 8);
        ParallelFor(strips, [&](int from, int to) {
            // Strips are numbered within the batch, so the output is moved to the batch's first
            // strip; the strips write disjoint blocks and can run in parallel.
            CompressRows(m_rows.data(), w, m_batchRows, ch, from, to, m_top.data() + stripBytes * firstStrip);
        });
    } else {
        std::copy(m_rows.begin(), m_rows.end(), m_top.begin() + static_cast<long>(rowBytes * m_batchRows * m_batch));
    }
    if (!m_next.empty()) {
        int nw = 0, nh = 0;
        // Each strip of four rows makes two rows of the next level; a picture
        // of one or two rows is a strip of its own.
        const std::vector<uint8_t> half = HalfLevel(m_rows, w, m_batchRows, ch, nw, nh);
        // Each batch fills its own slice of the second level: width 8 with 4 channels and 16-row
        // batches makes 128-byte halves, so batch 2 starts at byte 256.
        std::copy(half.begin(), half.end(), m_next.begin() + static_cast<long>(half.size() * m_batch));
    }
    m_rowsDone += m_batchRows;
}

bool CPictureLevelsBuilder::Finish(CPictureLevels& out, const std::atomic<bool>* stop)
{
    out = CPictureLevels();
    // Unless every row arrived, or when a stop came, nothing is built.
    if (m_width == 0 || m_rowsDone != m_height || Stopped(stop)) return false;
    out.channels = m_channels;
    out.compressed = m_compress;
    out.levels.push_back({m_width, m_height, std::move(m_top)});
    int w = std::max(1, m_width / 2), h = std::max(1, m_height / 2);
    std::vector<uint8_t> texels = std::move(m_next);
    while (!texels.empty()) {
        if (Stopped(stop)) {
            out.levels.clear();
            return false;
        }
        const bool last = w == 1 && h == 1;
        int nw = w, nh = h;
        std::vector<uint8_t> next = last ? std::vector<uint8_t>() : HalfLevel(texels, w, h, m_channels, nw, nh);
        // Lower levels are compressed whole, so one below 4x4 still takes one block; a 256x256
        // picture ends with nine levels, down to 1x1.
        out.levels.push_back({w, h, m_compress ? Compress(texels, w, h, m_channels) : std::move(texels)});
        texels = std::move(next);
        w = nw;
        h = nh;
    }
    return true;
}

bool CPictureLevels::Build(int width, int height, int ch, std::vector<uint8_t> texels, bool compress,
                           const std::atomic<bool>* stop)
{
    *this = CPictureLevels();
    CPictureLevelsBuilder builder;
    if (!builder.Begin(width, height, ch, compress) || texels.size() != size_t(width) * height * ch) return false;
    for (int y = 0; y < height; ++y) builder.Row(y, &texels[size_t(y) * width * ch]);
    // The source goes before the lower levels are made.
    texels = std::vector<uint8_t>();
    return builder.Finish(*this, stop);
}

bool PictureCompressionOffered() { return HasExtension("GL_EXT_texture_compression_s3tc"); }

GLuint UploadPictureLevels(const CPictureLevels& picture)
{
    if (picture.levels.empty() || (picture.channels != 3 && picture.channels != 4)) return 0;
    // Pending errors are drained so that the check below tells only of this upload.
    while (glGetError() != GL_NO_ERROR) {
    }
    const GLenum format = picture.channels == 4 ? GL_RGBA : GL_RGB;
    const GLenum dxt = picture.channels == 4 ? GL_COMPRESSED_RGBA_S3TC_DXT5_EXT : GL_COMPRESSED_RGB_S3TC_DXT1_EXT;
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    GLint alignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    // Rows of three-channel texels need not be a multiple of four bytes, 6 bytes for width 2; the
    // old alignment is put back after.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (size_t i = 0; i < picture.levels.size(); ++i) {
        const CPictureLevels::Level& l = picture.levels[i];
        if (picture.compressed)
            glCompressedTexImage2D(GL_TEXTURE_2D, GLint(i), dxt, l.width, l.height, 0, GLsizei(l.bytes.size()),
                                   l.bytes.data());
        else
            glTexImage2D(GL_TEXTURE_2D, GLint(i), picture.channels, l.width, l.height, 0, format, GL_UNSIGNED_BYTE,
                         l.bytes.data());
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
    // A minifying filter with mipmaps needs the full chain, which Finish always carries down to
    // 1x1.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Any error frees the texture; 0 is the failure value.
    if (glGetError() != GL_NO_ERROR) {
        glDeleteTextures(1, &texture);
        return 0;
    }
    return texture;
}

GLuint CreatePictureTexture(int width, int height, int channels, const uint8_t* texels)
{
    if (width <= 0 || height <= 0 || (channels != 3 && channels != 4) || !texels) return 0;
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (width > maxSize || height > maxSize) return 0;
    CPictureLevels picture;
    if (!picture.Build(width, height, channels,
                       std::vector<uint8_t>(texels, texels + size_t(width) * height * channels),
                       PictureCompressionOffered()))
        return 0;
    return UploadPictureLevels(picture);
}

}  // namespace pelagora::assets
