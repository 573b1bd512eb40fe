/*
 * Turns a file name's bytes into UTF-8 text for showing. A name that is already well-formed UTF-8
 * comes back unchanged. Any other name is read in the file system's encoding, which is taken from
 * environment variables. When that encoding is UTF-8, or iconv cannot open it, each bad byte
 * becomes U+FFFD. Otherwise iconv converts the name, and each byte it rejects becomes U+FFFD.
 */
#include "platform/FileNameText.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iconv.h>
#include <langinfo.h>
#include <strings.h>
#include "platform/Namespace.h"

namespace pelagora::platform {

namespace {

const char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD

// The length of the well-formed UTF-8 sequence at p, 0 when there is none.
size_t Utf8Sequence(const unsigned char* p, size_t left)
{
    const unsigned char c = p[0];
    if (c < 0x80) return 1;
    size_t n = 0;
    unsigned int min = 0, cp = 0;
    // C0 and C1 are left out because they could only start overlong two-byte forms; stray
    // continuation bytes (80 to BF) and F5 to FF answer 0.
    if (c >= 0xC2 && c <= 0xDF) n = 2, min = 0x80, cp = c & 0x1F;
    else if (c >= 0xE0 && c <= 0xEF) n = 3, min = 0x800, cp = c & 0x0F;
    else if (c >= 0xF0 && c <= 0xF4) n = 4, min = 0x10000, cp = c & 0x07;
    else return 0;
    if (left < n) return 0;
    for (size_t i = 1; i < n; ++i) {
        if ((p[i] & 0xC0) != 0x80) return 0;
        cp = cp << 6 | (p[i] & 0x3F);
    }
    // Rejects overlong forms (E0 80 80 decodes to 0, below 0x800), anything past U+10FFFF, and
    // surrogates.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

std::string Utf8WithReplacement(const std::string& bytes)
{
    std::string out;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    for (size_t i = 0; i < bytes.size();) {
        const size_t n = Utf8Sequence(p + i, bytes.size() - i);
        // Each bad byte gives one U+FFFD and the scan starts again at the next byte, so "a\xFFb"
        // becomes "a", U+FFFD, "b".
        if (n == 0) {
            out += kReplacement;
            ++i;
        } else {
            out.append(bytes, i, n);
            i += n;
        }
    }
    return out;
}

// The file system's encoding as GLib and so the file choosers take it.
std::string FileSystemEncoding()
{
    if (const char* list = std::getenv("G_FILENAME_ENCODING"); list && *list) {
        // Only the entry before the first comma counts: "ISO-8859-15,UTF-8" gives "ISO-8859-15".
        std::string first(list, std::strcspn(list, ","));
        if (first != "@locale") return first;
        return nl_langinfo(CODESET);
    }
    if (std::getenv("G_BROKEN_FILENAMES")) return nl_langinfo(CODESET);
    return "UTF-8";
}

bool IsUtf8Name(const std::string& encoding)
{
    return strcasecmp(encoding.c_str(), "UTF-8") == 0 || strcasecmp(encoding.c_str(), "utf8") == 0;
}

std::string ConvertWithReplacement(const std::string& bytes, const std::string& encoding)
{
    iconv_t cd = iconv_open("UTF-8", encoding.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) return Utf8WithReplacement(bytes);
    std::string out;
    char buffer[256];
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    while (inLeft > 0) {
        char* to = buffer;
        size_t toLeft = sizeof buffer;
        const size_t r = iconv(cd, &in, &inLeft, &to, &toLeft);
        // Whatever iconv converted before it stopped is kept, even when it stopped on an error.
        out.append(buffer, static_cast<size_t>(to - buffer));
        // E2BIG only means the buffer is full, so the loop goes on with an empty one. Any other
        // error skips exactly one input byte.
        if (r == static_cast<size_t>(-1) && errno != E2BIG) {
            // A byte that is not a character of the encoding, or a sequence cut short.
            out += kReplacement;
            ++in;
            --inLeft;
            // Resets iconv's shift state, so the skipped byte does not change how the following
            // bytes are read.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(cd);
    return out;
}

}  // namespace

bool IsValidUtf8(const std::string& bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    for (size_t i = 0; i < bytes.size();) {
        const size_t n = Utf8Sequence(p + i, bytes.size() - i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string DisplayFileName(const std::string& bytes)
{
    if (IsValidUtf8(bytes)) return bytes;
    const std::string encoding = FileSystemEncoding();
    return IsUtf8Name(encoding) ? Utf8WithReplacement(bytes) : ConvertWithReplacement(bytes, encoding);
}

}  // namespace pelagora::platform
