#include "res/UserPicture.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <new>
#include <vector>
#include <jpeglib.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include "res/Namespace.h"

namespace pelagora::res {

namespace {

bool Fail(std::string* why, const std::string& text)
{
    if (why) *why = text;
    return false;
}

uint32_t Be32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }
int Be16(const uint8_t* p) { return p[0] << 8 | p[1]; }
int32_t Le32(const uint8_t* p) { return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24); }
int Le16(const uint8_t* p) { return p[0] | p[1] << 8; }

// Decoded pixels, left unfilled when sized: the decoders write every byte
// row by row, checking for a stop as they go, where a fill first would touch
// the whole picture's memory before the first check.
template <class T>
struct Unfilled : std::allocator<T> {
    using std::allocator<T>::allocator;
    template <class U>
    struct rebind {
        using other = Unfilled<U>;
    };
    template <class U>
    void construct(U* p) noexcept
    {
        ::new (static_cast<void*>(p)) U;
    }
};
using Pixels = std::vector<uint8_t, Unfilled<uint8_t>>;

struct JpegLayout {
    size_t frame = 0;  // the first frame header's marker, 0 for none
    size_t scan = 0;   // the first scan's marker, 0 for none
};

JpegLayout WalkJpeg(const uint8_t* d, size_t size)
{
    JpegLayout out;
    size_t i = 2;
    while (i + 4 <= size && d[i] == 0xFF) {
        const uint8_t m = d[i + 1];
        if (m == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        if (m == 0x01 || (m >= 0xD0 && m <= 0xD8)) {  // markers without a length
            i += 2;
            continue;
        }
        if (m == 0xDA) {
            out.scan = i;
            break;
        }
        if (m == 0xD9) break;
        if (!out.frame && m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC) out.frame = i;
        i += 2 + static_cast<size_t>(Be16(d + i + 2));
    }
    return out;
}

// Whether the PNG's chunks run whole from its signature to its end chunk.
bool PngComplete(const uint8_t* d, size_t size)
{
    size_t i = 8;
    while (i + 12 <= size) {
        const uint64_t length = Be32(d + i);
        if (std::memcmp(d + i + 4, "IEND", 4) == 0) return true;
        i += 12 + length;
    }
    return false;
}

// Whether an uncompressed BMP holds all the rows its header promises.
bool BmpComplete(const uint8_t* d, size_t size, int width, int height)
{
    if (size < 30) return false;
    const uint32_t header = static_cast<uint32_t>(Le32(d + 14));
    const int bits = header == 12 ? Le16(d + 24) : Le16(d + 28);
    const uint32_t compression = header >= 40 && size >= 34 ? static_cast<uint32_t>(Le32(d + 30)) : 0;
    if (compression != 0 && compression != 3) return true;  // run-length rows: the decoder's own checks
    const uint64_t stride = (uint64_t(width) * bits + 31) / 32 * 4;
    return uint64_t(static_cast<uint32_t>(Le32(d + 10))) + stride * uint64_t(height) <= size;
}

// JPEG goes to libjpeg itself rather than through wxImage: only its progress
// calls let a load count the scans and stop in the middle of the decoding.
struct JpegReader {
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    jpeg_progress_mgr progress;
    std::jmp_buf bail;
    const std::atomic<bool>* stop = nullptr;
    const std::function<bool()>* giveWay = nullptr;
    bool reading = false;  // the rows, after every scan was taken in
    const char* why = nullptr;
};

[[noreturn]] void JpegBail(j_common_ptr common, const char* why)
{
    JpegReader* r = static_cast<JpegReader*>(common->client_data);
    r->why = why;
    std::longjmp(r->bail, 1);
}

void JpegError(j_common_ptr common) { JpegBail(common, "picture cannot be decoded"); }

// Warnings (a damaged or short scan) leave grey blocks, as wxImage did; the
// load says nothing of them on stderr.
void JpegQuiet(j_common_ptr) {}

// Called by libjpeg for each band of blocks it decodes, in every scan and in
// the output pass.
void JpegProgress(j_common_ptr common)
{
    JpegReader* r = static_cast<JpegReader*>(common->client_data);
    if (r->info.input_scan_number > CUserPicture::kMaxJpegScans) JpegBail(common, "JPEG picture has too many scans");
    if (r->stop && r->stop->load(std::memory_order_relaxed)) JpegBail(common, "stopped");
    // Giving way throws the work done away: worth it only while most is ahead.
    const bool mostAhead = !r->reading || r->info.output_scanline < r->info.output_height / 2;
    if (mostAhead && *r->giveWay && (*r->giveWay)()) JpegBail(common, "gave way");
}

// Adobe's CMYK, which JPEG files store inverted.
void CmykToRgb(const uint8_t* cmyk, uint8_t* rgb, int width)
{
    for (int x = 0; x < width; ++x, cmyk += 4, rgb += 3)
        for (int c = 0; c < 3; ++c) rgb[c] = static_cast<uint8_t>(cmyk[c] * cmyk[3] / 255);
}

// The JPEG's pixels as RGB rows, top first, into rgb; false, with *why, when
// it cannot be decoded, is not of the sides its header gave or a check
// stopped it. An error leaves libjpeg by longjmp to here: this frame holds
// nothing of its own that the jump could leave behind or find changed.
bool DecodeJpegWith(JpegReader& r, const uint8_t* data, size_t size, int width, int height,
                    Pixels& rgb, std::string* why)
{
    r.info.err = jpeg_std_error(&r.errors);
    r.errors.error_exit = JpegError;
    r.errors.output_message = JpegQuiet;
    r.progress.progress_monitor = JpegProgress;
    if (setjmp(r.bail)) {
        jpeg_destroy_decompress(&r.info);
        rgb.clear();
        return Fail(why, r.why);
    }
    jpeg_create_decompress(&r.info);
    r.info.client_data = &r;
    r.info.progress = &r.progress;
    jpeg_mem_src(&r.info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&r.info, TRUE);
    const bool cmyk = r.info.jpeg_color_space == JCS_CMYK || r.info.jpeg_color_space == JCS_YCCK;
    r.info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&r.info);
    r.reading = true;
    if (int(r.info.output_width) != width || int(r.info.output_height) != height)
        JpegBail(reinterpret_cast<j_common_ptr>(&r.info), "picture size differs from its header");
    // The rows are sized here for the samples asked for.
    if (r.info.output_components != (cmyk ? 4 : 3))
        JpegBail(reinterpret_cast<j_common_ptr>(&r.info), "picture cannot be decoded");
    rgb.resize(size_t(width) * height * 3);
    JSAMPARRAY cmykRow = cmyk ? (*r.info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&r.info), JPOOL_IMAGE,
                                                             JDIMENSION(width) * 4, 1)
                              : nullptr;
    while (r.info.output_scanline < r.info.output_height) {
        uint8_t* line = &rgb[size_t(r.info.output_scanline) * width * 3];
        JSAMPROW row = cmyk ? cmykRow[0] : line;
        if (jpeg_read_scanlines(&r.info, &row, 1) != 1) break;
        if (cmyk) CmykToRgb(cmykRow[0], line, width);
    }
    std::fill(rgb.begin() + static_cast<long>(size_t(r.info.output_scanline) * width * 3), rgb.end(), 0);
    jpeg_destroy_decompress(&r.info);
    return true;
}

bool DecodeJpeg(const uint8_t* data, size_t size, int width, int height, Pixels& rgb,
                std::string* why, const std::atomic<bool>* stop, const std::function<bool()>& giveWay)
{
    JpegReader r;
    r.stop = stop;
    r.giveWay = &giveWay;
    return DecodeJpegWith(r, data, size, width, height, rgb, why);
}

// Along one axis, which source samples make each destination sample and by
// how much: the average of the span it covers when shrinking, the two nearest
// when growing, the sample itself at the same size.
struct AxisTaps {
    std::vector<int> first, count, offset;
    std::vector<float> weight;
    int widest = 1;
};

AxisTaps TapsFor(int src, int dst)
{
    AxisTaps t;
    t.first.resize(dst);
    t.count.resize(dst);
    t.offset.resize(dst);
    const double scale = double(src) / dst;
    for (int d = 0; d < dst; ++d) {
        t.offset[d] = static_cast<int>(t.weight.size());
        if (dst >= src) {
            double s = (d + 0.5) * scale - 0.5;
            int i = static_cast<int>(std::floor(s));
            double f = s - i;
            if (i < 0) i = 0, f = 0;
            if (i >= src - 1) i = src - 1, f = 0;
            t.first[d] = i;
            t.weight.push_back(static_cast<float>(1 - f));
            if (f > 0) t.weight.push_back(static_cast<float>(f));
        } else {
            const double a = d * scale, b = (d + 1) * scale;
            const int from = static_cast<int>(std::floor(a));
            const int to = std::min(src, static_cast<int>(std::ceil(b)));
            t.first[d] = from;
            for (int i = from; i < to; ++i)
                t.weight.push_back(static_cast<float>((std::min(b, i + 1.0) - std::max(a, double(i))) / scale));
        }
        t.count[d] = static_cast<int>(t.weight.size()) - t.offset[d];
        t.widest = std::max(t.widest, t.count[d]);
    }
    return t;
}

uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

bool Stopped(const std::atomic<bool>* stop) { return stop && stop->load(std::memory_order_relaxed); }

// PNG goes to libpng itself too: wxImage's reader takes no notice of a read
// that comes back short, so libpng would go on decoding stale bytes after a
// stop. With reads of its own a load stops at the next read or row. The
// transforms are wxImage's, and so are the pixels.
struct PngReader {
    png_structp png = nullptr;
    png_infop info = nullptr;
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t read = 0;
    const std::atomic<bool>* stop = nullptr;
    const std::function<void(size_t)>* reading = nullptr;
    std::vector<png_bytep> lines;
    std::jmp_buf bail;
    const char* why = nullptr;

    ~PngReader()
    {
        if (png) png_destroy_read_struct(&png, &info, nullptr);
    }
};

[[noreturn]] void PngBail(PngReader& r, const char* why)
{
    r.why = why;
    std::longjmp(r.bail, 1);
}

void PngError(png_structp png, png_const_charp)
{
    PngBail(*static_cast<PngReader*>(png_get_error_ptr(png)), "picture cannot be decoded");
}

void PngQuiet(png_structp, png_const_charp) {}

// libpng reads the image data a few kilobytes at a time.
void PngRead(png_structp png, png_bytep out, png_size_t length)
{
    PngReader& r = *static_cast<PngReader*>(png_get_io_ptr(png));
    if (*r.reading) (*r.reading)(r.read);
    if (Stopped(r.stop)) PngBail(r, "stopped");
    if (length > r.size - r.read) PngBail(r, "picture cannot be decoded");
    std::memcpy(out, r.data + r.read, length);
    r.read += length;
}

// A highly compressed piece may hold many rows.
void PngRow(png_structp png, png_uint_32, int)
{
    PngReader& r = *static_cast<PngReader*>(png_get_io_ptr(png));
    if (Stopped(r.stop)) PngBail(r, "stopped");
}

// The PNG's pixels as RGB rows, top first, into rgb, and their alpha into
// alpha when any pixel is less than opaque (empty otherwise); false, with
// *why, when it cannot be decoded, is not of the sides its header gave or a
// check stopped it. Errors leave libpng by longjmp to here: this frame holds
// nothing of its own that the jump could leave behind or find changed.
bool DecodePngWith(PngReader& r, int width, int height, Pixels& rgb, Pixels& alpha,
                   std::string* why)
{
    if (setjmp(r.bail)) {
        rgb.clear();
        alpha.clear();
        return Fail(why, r.why);
    }
    r.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &r, PngError, PngQuiet);
    if (r.png) r.info = png_create_info_struct(r.png);
    if (!r.info) return Fail(why, "picture cannot be decoded");
    png_set_read_fn(r.png, &r, PngRead);
    png_set_read_status_fn(r.png, PngRow);
    png_read_info(r.png, r.info);
    if (png_get_image_width(r.png, r.info) != png_uint_32(width) ||
        png_get_image_height(r.png, r.info) != png_uint_32(height))
        PngBail(r, "picture size differs from its header");
    const int type = png_get_color_type(r.png, r.info);
    png_set_expand(r.png);
    png_set_gray_to_rgb(r.png);
    png_set_strip_16(r.png);
    png_set_packing(r.png);
    const bool withAlpha = (type & PNG_COLOR_MASK_ALPHA) || png_get_valid(r.png, r.info, PNG_INFO_tRNS);
    const size_t pixels = size_t(width) * height, stride = size_t(width) * (withAlpha ? 4 : 3);
    // The rows are sized here: libpng must agree on what it will write into them.
    png_set_interlace_handling(r.png);
    png_read_update_info(r.png, r.info);
    if (png_get_rowbytes(r.png, r.info) != stride) PngBail(r, "picture cannot be decoded");
    rgb.resize(stride * height);
    r.lines.resize(height);
    for (int y = 0; y < height; ++y) r.lines[y] = &rgb[stride * y];
    png_read_image(r.png, r.lines.data());
    png_read_end(r.png, r.info);
    if (!withAlpha) return true;
    // Alpha only when some pixel is less than opaque, as wxImage keeps it;
    // the colours move down in place to three bytes a pixel.
    size_t firstClear = 0;
    while (firstClear < pixels && rgb[firstClear * 4 + 3] == 255) ++firstClear;
    if (firstClear < pixels) {
        alpha.resize(pixels);
        for (size_t i = 0; i < pixels; ++i) alpha[i] = rgb[i * 4 + 3];
    }
    for (size_t i = 0; i < pixels; ++i)
        for (int c = 0; c < 3; ++c) rgb[i * 3 + c] = rgb[i * 4 + c];
    rgb.resize(pixels * 3);
    return true;
}

bool DecodePng(const uint8_t* data, size_t size, int width, int height, Pixels& rgb, Pixels& alpha, std::string* why, const std::atomic<bool>* stop,
               const std::function<void(size_t)>& reading)
{
    PngReader r;
    r.data = data;
    r.size = size;
    r.stop = stop;
    r.reading = &reading;
    return DecodePngWith(r, width, height, rgb, alpha, why);
}

// BMP is read here rather than by wxImage: its decoder clears the whole
// picture before the first row, where no stop reaches it, and a damaged
// run-length file steers its writes outside the picture. This reads a row at
// a time and bounds every read by the file's end. Positions in the picture
// are held within it (a row never past the last, a column never past the
// width), so no count of runs or moves in a file can take a write outside.
class BmpReader {
public:
    BmpReader(const uint8_t* data, size_t size, int width, int height, Pixels& rgb, Pixels& alpha, std::string* why,
              const std::atomic<bool>* stop, const std::function<void(size_t)>& reading)
        : d(data), size(size), w(width), h(height), rgb(rgb), alpha(alpha), why(why), stop(stop), reading(reading)
    {
    }

    bool Decode()
    {
        const uint32_t headerSize = Le32u(14);
        const bool core = headerSize == 12;  // the oldest header: 16-bit sides, 3-byte palette entries
        if (size < (core ? 26u : 54u)) return CutShort();
        int width, fileHeight;
        uint32_t count = 0;
        if (core) {
            width = int16_t(Le16(d + 18));
            fileHeight = int16_t(Le16(d + 20));
            bpp = Le16(d + 24);
        } else {
            width = Le32(d + 18);
            fileHeight = Le32(d + 22);
            bpp = Le16(d + 28);
            compression = Le32(d + 30);
            count = Le32u(46);
        }
        topFirst = fileHeight < 0;
        if (width != w || (topFirst ? -int64_t(fileHeight) : fileHeight) != h)
            return Fail(why, "picture size differs from its header");
        if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return Cannot();
        const bool fits = compression == kRgb || (compression == kRle8 && bpp == 8) ||
                          (compression == kRle4 && bpp == 4) || (compression == kBitfields && (bpp == 16 || bpp == 32));
        if (!fits) return Cannot();

        uint64_t at = core ? 26 : 14 + uint64_t(std::max<uint32_t>(headerSize, 40));
        if (compression == kBitfields) {
            // The three masks follow the 40-byte header, inside any longer
            // one; a header of 56 bytes or more holds an alpha mask after them.
            if (size < 66) return CutShort();
            for (int c = 0; c < 3; ++c) field[c] = Field::Of(Le32u(54 + 4 * c), bpp);
            if (bpp == 32 && headerSize >= 56) {
                if (size < 70) return CutShort();
                field[3] = Field::Of(Le32u(66), bpp);
            }
            at = std::max<uint64_t>(at, 66);
        } else if (bpp == 16) {
            field[0] = Field::Of(0x7C00, 16), field[1] = Field::Of(0x03E0, 16), field[2] = Field::Of(0x001F, 16);
        } else if (bpp == 32) {
            field[0] = Field::Of(0x00FF0000, 32), field[1] = Field::Of(0x0000FF00, 32);
            field[2] = Field::Of(0x000000FF, 32), field[3] = Field::Of(0xFF000000, 32);
        }

        // A palette of more than 256 colours gives its first 256. With no
        // count it has as many as the depth holds, or fewer where the pixels
        // are said to begin sooner.
        const uint64_t entry = core ? 3 : 4, offset = Le32u(10);
        uint64_t colours = std::min<uint64_t>(count, 256);
        if (count == 0 && bpp <= 8) {
            colours = uint64_t(1) << bpp;
            if (offset > at && offset < at + entry * colours) colours = (offset - at) / entry;
        }
        if (at + entry * colours > size) return CutShort();
        // Indexes past the file's palette are black.
        for (uint64_t i = 0; i < colours; ++i)
            for (int c = 0; c < 3; ++c) palette[i][c] = d[at + entry * i + 2 - uint64_t(c)];
        at += entry * colours;
        pos = std::max(at, offset);  // a gap before the pixels is skipped
        if (pos > size) return CutShort();

        rgb.resize(size_t(w) * h * 3);
        const bool withAlpha = field[3].bits > 0;
        if (withAlpha) alpha.resize(size_t(w) * h);
        if (!(compression == kRle8 || compression == kRle4 ? RunLengthRows() : PlainRows())) return false;
        if (withAlpha && !anyAlpha) alpha.clear();  // all clear is taken for no alpha at all
        return true;
    }

private:
    enum { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitfields = 3 };

    // One colour's bits in a 16- or 32-bit pixel, made a byte: a wider field
    // keeps its top 8 bits, a narrower one is scaled so that its full value
    // is 255.
    struct Field {
        uint32_t mask = 0;
        int shift = 0, bits = 0;

        static Field Of(uint32_t m, int bpp)
        {
            if (bpp < 32) m &= (uint32_t(1) << bpp) - 1;
            Field f;
            f.mask = m;
            if (!m) return f;
            f.shift = std::countr_zero(m);
            f.bits = 32 - std::countl_zero(m) - f.shift;
            return f;
        }

        uint8_t From(uint32_t v) const
        {
            const uint64_t value = (v & mask) >> shift;
            if (bits >= 8) return uint8_t(value >> (bits - 8));
            const uint64_t full = (uint64_t(1) << bits) - 1;
            return bits ? uint8_t((value * 255 + full / 2) / full) : 0;
        }
    };

    bool Cannot() { return Fail(why, "picture cannot be decoded"); }
    bool CutShort() { return Fail(why, "BMP picture cut short"); }

    uint32_t Le32u(size_t at) const { return static_cast<uint32_t>(Le32(d + at)); }

    // Called before each row, and every so many bytes of a long run-length row.
    bool GoOn()
    {
        if (reading) reading(static_cast<size_t>(pos));
        return !Stopped(stop);
    }

    // The picture's line, top first, that the file's row is.
    size_t LineOf(int row) const { return size_t(topFirst ? row : h - 1 - row); }
    uint8_t* Line(int row) { return &rgb[LineOf(row) * w * 3]; }

    void Put(uint8_t* line, int x, int index) { std::memcpy(line + size_t(x) * 3, palette[index], 3); }

    bool PlainRows()
    {
        const uint64_t stride = (uint64_t(w) * bpp + 31) / 32 * 4, used = (uint64_t(w) * bpp + 7) / 8;
        for (int row = 0; row < h; ++row, pos += stride) {
            if (!GoOn()) return Fail(why, "stopped");
            // The last row's padding may be missing.
            if (pos + used > size) return CutShort();
            const uint8_t* in = d + pos;
            uint8_t* out = Line(row);
            for (int x = 0; x < w; ++x) {
                uint8_t* px = out + size_t(x) * 3;
                switch (bpp) {
                case 1: Put(out, x, in[x >> 3] >> (7 - (x & 7)) & 1); break;
                case 4: Put(out, x, x & 1 ? in[x >> 1] & 15 : in[x >> 1] >> 4); break;
                case 8: Put(out, x, in[x]); break;
                case 16: {
                    const uint32_t v = uint32_t(in[2 * x]) | uint32_t(in[2 * x + 1]) << 8;
                    for (int c = 0; c < 3; ++c) px[c] = field[c].From(v);
                    break;
                }
                case 24: px[0] = in[3 * x + 2], px[1] = in[3 * x + 1], px[2] = in[3 * x]; break;
                default: {
                    const uint32_t v = static_cast<uint32_t>(Le32(in + 4 * x));
                    for (int c = 0; c < 3; ++c) px[c] = field[c].From(v);
                    if (field[3].bits) {
                        const uint8_t a = field[3].From(v);
                        alpha[LineOf(row) * w + x] = a;
                        anyAlpha = anyAlpha || a != 0;
                    }
                }
                }
            }
        }
        return true;
    }

    bool Next(uint8_t& b)
    {
        if (pos >= size) return false;
        b = d[pos++];
        return true;
    }

    // A row ends at its end-of-row marker, at the picture's end or at a move
    // to a row above; what runs past the width is dropped, and a move past the
    // last row ends what is drawn.
    bool RunLengthRows()
    {
        // What no run reaches keeps the palette's first colour.
        for (int row = 0; row < h; ++row) {
            if (!GoOn()) return Fail(why, "stopped");
            uint8_t* line = Line(row);
            for (int x = 0; x < w; ++x) Put(line, x, 0);
        }
        const bool four = compression == kRle4;
        int row = 0, column = 0;  // 0 <= row < h, 0 <= column <= w
        uint64_t checked = pos;
        if (!GoOn()) return Fail(why, "stopped");
        const auto index = [four](int k, uint8_t b) { return four ? (k & 1 ? b & 15 : b >> 4) : b; };
        while (true) {
            if (pos - checked > (64 << 10)) {
                if (!GoOn()) return Fail(why, "stopped");
                checked = pos;
            }
            uint8_t first, second;
            if (!Next(first) || !Next(second)) {
                // A file may end with its last row full and no marker after it.
                return row == h - 1 && column == w ? true : CutShort();
            }
            if (first > 0) {  // a run of one index, or of two alternating nibbles
                const int n = std::min<int>(first, w - column);
                uint8_t* line = Line(row);
                for (int k = 0; k < n; ++k) Put(line, column + k, index(k, second));
                column += n;
            } else if (second == 0 || second == 2) {  // the row's end, or a move right and up
                int up = 1, right = 0;
                if (second == 2) {
                    uint8_t dx, dy;
                    if (!Next(dx) || !Next(dy)) return CutShort();
                    up = dy, right = dx;
                }
                if (up >= h - row) return true;
                if (up > 0) {
                    row += up;
                    if (second == 0) column = 0;
                    if (!GoOn()) return Fail(why, "stopped");
                    checked = pos;
                }
                column = std::min(column + right, w);
            } else if (second == 1) {  // the picture's end
                return true;
            } else {  // indexes as they stand, to a whole number of 16-bit words
                const uint64_t bytes = four ? (second + 1) / 2 : second;
                if (bytes + (bytes & 1) > size - pos) return CutShort();
                const int n = std::min<int>(second, w - column);
                uint8_t* line = Line(row);
                for (int k = 0; k < n; ++k) Put(line, column + k, index(k, d[pos + uint64_t(four ? k / 2 : k)]));
                column += n;
                pos += bytes + (bytes & 1);
            }
        }
    }

    const uint8_t* d;
    size_t size;
    int w, h;
    Pixels& rgb;
    Pixels& alpha;
    std::string* why;
    const std::atomic<bool>* stop;
    const std::function<void(size_t)>& reading;
    int bpp = 0;
    int compression = kRgb;
    bool topFirst = false;
    uint64_t pos = 0;
    uint8_t palette[256][3] = {};
    Field field[4];  // red, green, blue, alpha
    bool anyAlpha = false;
};

}  // namespace

CUserPicture::Format CUserPicture::Sniff(const uint8_t* d, size_t size, int& width, int& height)
{
    width = height = 0;
    static const uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (size >= 24 && std::memcmp(d, kPng, 8) == 0 && std::memcmp(d + 12, "IHDR", 4) == 0) {
        const uint32_t w = Be32(d + 16), h = Be32(d + 20);
        width = w > uint32_t(INT32_MAX) ? INT32_MAX : int(w);
        height = h > uint32_t(INT32_MAX) ? INT32_MAX : int(h);
        return Format::Png;
    }
    if (size >= 4 && d[0] == 0xFF && d[1] == 0xD8) {
        const size_t frame = WalkJpeg(d, size).frame;
        if (!frame || frame + 9 > size) return Format::Unknown;
        height = Be16(d + frame + 5);
        width = Be16(d + frame + 7);
        return Format::Jpeg;
    }
    if (size >= 26 && d[0] == 'B' && d[1] == 'M') {
        const uint32_t header = static_cast<uint32_t>(Le32(d + 14));
        if (header == 12) {
            width = Le16(d + 18);
            height = Le16(d + 20);
        } else {
            const int32_t w = Le32(d + 18), h = Le32(d + 22);
            // A negative height stores the rows top first.
            width = w;
            height = h == INT32_MIN ? INT32_MAX : (h < 0 ? -h : h);
        }
        return Format::Bmp;
    }
    return Format::Unknown;
}

int CUserPicture::TextureSide(int side, int maxTextureSize)
{
    const int cap = std::max(maxTextureSize, 1);
    int p = 1;
    while (p < side && p < (1 << 30)) p <<= 1;
    while (p > cap) p >>= 1;
    return p;
}

namespace {

// The file opened for reading when it can be a picture; -1, with *why set, when not.
int OpenPictureFile(const std::string& path, std::string* why, size_t& size)
{
    // Not blocking: a FIFO must not hang the program until someone writes to it.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        Fail(why, std::strerror(errno));
        return -1;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        Fail(why, "not a regular file");
        return -1;
    }
    if (st.st_size <= 0 || static_cast<unsigned long long>(st.st_size) > CUserPicture::kMaxFileBytes) {
        close(fd);
        Fail(why, st.st_size <= 0 ? "empty file" : "file too large");
        return -1;
    }
    size = static_cast<size_t>(st.st_size);
    return fd;
}

}  // namespace

bool CUserPicture::IsLoadableFile(const std::string& path, std::string* why)
{
    size_t size = 0;
    const int fd = OpenPictureFile(path, why, size);
    if (fd < 0) return false;
    close(fd);
    return true;
}

bool CUserPicture::LoadRows(const std::string& path, int maxTextureSize, const RowSink& sink, std::string* why,
                            const std::atomic<bool>* stop, const std::function<bool()>& giveWay)
{
    size_t size = 0;
    const int fd = OpenPictureFile(path, why, size);
    if (fd < 0) return false;
    std::vector<uint8_t> data(size);
    size_t got = 0;
    while (got < data.size() && !Stopped(stop)) {
        const ssize_t n = read(fd, data.data() + got, data.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    close(fd);
    if (Stopped(stop)) return Fail(why, "stopped");
    if (got != data.size()) return Fail(why, "cannot be read whole");
    return DecodeRows(data.data(), data.size(), maxTextureSize, sink, why, stop, giveWay);
}

CUserPicture::RowSink CUserPicture::Keeper()
{
    RowSink sink;
    sink.begin = [this](int w, int h, int ch) {
        width = w;
        height = h;
        channels = ch;
        texels.assign(size_t(w) * h * ch, 0);
        return true;
    };
    sink.row = [this](int y, const uint8_t* row) {
        const size_t bytes = size_t(width) * channels;
        std::copy(row, row + bytes, texels.begin() + static_cast<long>(bytes * y));
    };
    return sink;
}

bool CUserPicture::Load(const std::string& path, int maxTextureSize, std::string* why, const std::atomic<bool>* stop)
{
    *this = CUserPicture();
    if (LoadRows(path, maxTextureSize, Keeper(), why, stop)) return true;
    *this = CUserPicture();
    return false;
}

bool CUserPicture::Decode(const uint8_t* data, size_t size, int maxTextureSize, std::string* why,
                          const std::atomic<bool>* stop)
{
    *this = CUserPicture();
    if (DecodeRows(data, size, maxTextureSize, Keeper(), why, stop)) return true;
    *this = CUserPicture();
    return false;
}

bool CUserPicture::DecodeRows(const uint8_t* data, size_t size, int maxTextureSize, const RowSink& sink,
                              std::string* why, const std::atomic<bool>* stop, const std::function<bool()>& giveWay)
{
    return DecodeRowsWatched(data, size, maxTextureSize, sink, why, stop, giveWay, {});
}

bool CUserPicture::DecodeRowsWatched(const uint8_t* data, size_t size, int maxTextureSize, const RowSink& sink,
                                     std::string* why, const std::atomic<bool>* stop,
                                     const std::function<bool()>& giveWay, const std::function<void(size_t)>& reading)
{
    int w = 0, h = 0;
    const Format format = Sniff(data, size, w, h);
    if (format == Format::Unknown) return Fail(why, "not a PNG, JPEG or BMP picture");
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide || int64_t(w) * h > kMaxPixels)
        return Fail(why, "picture size out of range");
    // The decoders read past a cut-off end without a word: a file must be whole.
    if (format == Format::Png && !PngComplete(data, size)) return Fail(why, "PNG picture cut short");
    if (format == Format::Bmp && !BmpComplete(data, size, w, h)) return Fail(why, "BMP picture cut short");
    if (format == Format::Jpeg) {
        // A JPEG cut short still decodes, padded with grey: its end marker must follow the first scan.
        const size_t scan = WalkJpeg(data, size).scan;
        bool end = false;
        for (size_t i = scan; scan && i + 1 < size && !end; ++i) end = data[i] == 0xFF && data[i + 1] == 0xD9;
        if (!end) return Fail(why, "JPEG picture cut short");
    }
    Pixels decoded, decodedAlpha;
    if (format == Format::Jpeg) {
        if (!DecodeJpeg(data, size, w, h, decoded, why, stop, giveWay)) return false;
    } else if (format == Format::Png) {
        if (!DecodePng(data, size, w, h, decoded, decodedAlpha, why, stop, reading)) return false;
    } else {
        BmpReader bmp(data, size, w, h, decoded, decodedAlpha, why, stop, reading);
        if (!bmp.Decode()) return false;
    }
    if (Stopped(stop)) return Fail(why, "stopped");
    const int tw = TextureSide(w, maxTextureSize), th = TextureSide(h, maxTextureSize);

    // One pass from the decoded picture to the texture's size: scaled, turned
    // bottom row first and made television-safe, with no picture in between.
    const uint8_t* rgb = decoded.data();
    const uint8_t* alpha = decodedAlpha.empty() ? nullptr : decodedAlpha.data();
    const int ch = alpha ? 4 : 3;
    const AxisTaps tx = TapsFor(w, tw), ty = TapsFor(h, th);
    // Source rows scaled across, kept while the next output rows still need them.
    const int slots = ty.widest + 1;
    std::vector<float> across(size_t(slots) * tw * ch);
    std::vector<int> heldRow(slots, -1);
    auto rowAcross = [&](int sy) -> const float* {
        float* out = &across[size_t(sy % slots) * tw * ch];
        if (heldRow[sy % slots] == sy) return out;
        heldRow[sy % slots] = sy;
        const uint8_t* line = rgb + size_t(sy) * w * 3;
        const uint8_t* lineAlpha = alpha ? alpha + size_t(sy) * w : nullptr;
        for (int x = 0; x < tw; ++x) {
            float sum[4] = {0, 0, 0, 0};
            const float* wt = &tx.weight[tx.offset[x]];
            for (int k = 0; k < tx.count[x]; ++k) {
                const int sx = tx.first[x] + k;
                for (int c = 0; c < 3; ++c) sum[c] += wt[k] * line[size_t(sx) * 3 + c];
                if (lineAlpha) sum[3] += wt[k] * lineAlpha[sx];
            }
            for (int c = 0; c < ch; ++c) out[size_t(x) * ch + c] = sum[c];
        }
        return out;
    };
    if (!sink.begin(tw, th, ch)) return Fail(why, "stopped");
    std::vector<uint8_t> out(size_t(tw) * ch);
    std::vector<float> sum(size_t(tw) * ch);
    for (int y = 0; y < th; ++y) {
        if (Stopped(stop)) return Fail(why, "stopped");
        std::fill(sum.begin(), sum.end(), 0.0f);
        for (int k = 0; k < ty.count[y]; ++k) {
            const float wt = ty.weight[ty.offset[y] + k];
            const float* row = rowAcross(ty.first[y] + k);
            for (size_t i = 0; i < sum.size(); ++i) sum[i] += wt * row[i];
        }
        for (int x = 0; x < tw; ++x)
            for (int c = 0; c < ch; ++c) {
                const uint8_t v = Byte(sum[size_t(x) * ch + c]);
                out[size_t(x) * ch + c] = c < 3 ? TelevisionSafe(v) : v;
            }
        sink.row(th - 1 - y, out.data());
    }
    return true;
}

}  // namespace pelagora::res
