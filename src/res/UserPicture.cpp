#include "res/UserPicture.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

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

wxBitmapType WxType(CUserPicture::Format f)
{
    switch (f) {
    case CUserPicture::Format::Png: return wxBITMAP_TYPE_PNG;
    case CUserPicture::Format::Jpeg: return wxBITMAP_TYPE_JPEG;
    default: return wxBITMAP_TYPE_BMP;
    }
}

bool HaveHandler(wxBitmapType type)
{
    if (wxImage::FindHandler(type)) return true;
    if (type == wxBITMAP_TYPE_PNG) wxImage::AddHandler(new wxPNGHandler);
    else if (type == wxBITMAP_TYPE_JPEG) wxImage::AddHandler(new wxJPEGHandler);
    else wxImage::AddHandler(new wxBMPHandler);
    return wxImage::FindHandler(type) != nullptr;
}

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

bool CUserPicture::Load(const std::string& path, int maxTextureSize, std::string* why)
{
    // Not blocking: a FIFO must not hang the program until someone writes to it.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return Fail(why, std::strerror(errno));
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return Fail(why, "not a regular file");
    }
    if (st.st_size <= 0 || static_cast<unsigned long long>(st.st_size) > kMaxFileBytes) {
        close(fd);
        return Fail(why, st.st_size <= 0 ? "empty file" : "file too large");
    }
    std::vector<uint8_t> data(static_cast<size_t>(st.st_size));
    size_t got = 0;
    while (got < data.size()) {
        const ssize_t n = read(fd, data.data() + got, data.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    close(fd);
    if (got != data.size()) return Fail(why, "cannot be read whole");
    return Decode(data.data(), data.size(), maxTextureSize, why);
}

bool CUserPicture::Decode(const uint8_t* data, size_t size, int maxTextureSize, std::string* why)
{
    *this = CUserPicture();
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
    const wxBitmapType type = WxType(format);
    if (!HaveHandler(type)) return Fail(why, "no decoder");
    wxImage image;
    {
        wxLogNull quiet;  // the decoders' complaints are ours to report, not wx's boxes
        wxMemoryInputStream in(data, size);
        if (!image.LoadFile(in, type) || !image.IsOk()) return Fail(why, "picture cannot be decoded");
    }
    if (image.GetWidth() != w || image.GetHeight() != h) return Fail(why, "picture size differs from its header");
    if (image.HasMask() && !image.HasAlpha()) image.InitAlpha();
    const int tw = TextureSide(w, maxTextureSize), th = TextureSide(h, maxTextureSize);
    if (tw != w || th != h) image.Rescale(tw, th, wxIMAGE_QUALITY_HIGH);

    width = tw;
    height = th;
    channels = image.HasAlpha() ? 4 : 3;
    texels.resize(size_t(tw) * th * channels);
    const uint8_t* rgb = image.GetData();
    const uint8_t* alpha = image.HasAlpha() ? image.GetAlpha() : nullptr;
    for (int y = 0; y < th; ++y) {
        const size_t from = size_t(y) * tw;
        uint8_t* out = texels.data() + size_t(th - 1 - y) * tw * channels;
        for (int x = 0; x < tw; ++x) {
            for (int c = 0; c < 3; ++c) *out++ = TelevisionSafe(rgb[(from + x) * 3 + c]);
            if (alpha) *out++ = alpha[from + x];
        }
    }
    return true;
}
