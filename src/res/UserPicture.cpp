#include "res/UserPicture.h"

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <jpeglib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>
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

// A decoder of its own for each load: the shared ones of wxImage belong to
// the main thread, which may take them down while a load still runs.
std::unique_ptr<wxImageHandler> MakeHandler(CUserPicture::Format f)
{
    if (f == CUserPicture::Format::Png) return std::make_unique<wxPNGHandler>();
    return std::make_unique<wxBMPHandler>();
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
                    std::vector<uint8_t>& rgb, std::string* why)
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
    rgb.assign(size_t(width) * height * 3, 0);
    JSAMPARRAY cmykRow = cmyk ? (*r.info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&r.info), JPOOL_IMAGE,
                                                             JDIMENSION(width) * 4, 1)
                              : nullptr;
    while (r.info.output_scanline < r.info.output_height) {
        uint8_t* line = &rgb[size_t(r.info.output_scanline) * width * 3];
        JSAMPROW row = cmyk ? cmykRow[0] : line;
        if (jpeg_read_scanlines(&r.info, &row, 1) != 1) break;
        if (cmyk) CmykToRgb(cmykRow[0], line, width);
    }
    jpeg_destroy_decompress(&r.info);
    return true;
}

bool DecodeJpeg(const uint8_t* data, size_t size, int width, int height, std::vector<uint8_t>& rgb,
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
    wxImage image;
    std::vector<uint8_t> jpeg;
    if (format == Format::Jpeg) {
        if (!DecodeJpeg(data, size, w, h, jpeg, why, stop, giveWay)) return false;
    } else {
        const std::unique_ptr<wxImageHandler> handler = MakeHandler(format);
        wxLogNull quiet;  // the decoders' complaints are ours to report, not wx's boxes
        wxMemoryInputStream in(data, size);
        if (!handler->LoadFile(&image, in, false) || !image.IsOk()) return Fail(why, "picture cannot be decoded");
        if (image.GetWidth() != w || image.GetHeight() != h) return Fail(why, "picture size differs from its header");
        if (image.HasMask() && !image.HasAlpha()) image.InitAlpha();
    }
    if (Stopped(stop)) return Fail(why, "stopped");
    const int tw = TextureSide(w, maxTextureSize), th = TextureSide(h, maxTextureSize);

    // One pass from the decoded picture to the texture's size: scaled, turned
    // bottom row first and made television-safe, with no picture in between.
    const uint8_t* rgb = image.IsOk() ? image.GetData() : jpeg.data();
    const uint8_t* alpha = image.IsOk() && image.HasAlpha() ? image.GetAlpha() : nullptr;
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
