#include "platform/SoundFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include "platform/Namespace.h"

namespace pelagora::platform {

namespace {

uint32_t Le32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
uint32_t Be32(const uint8_t* p) { return uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3]; }
uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
bool Is(const uint8_t* p, const char* id) { return std::memcmp(p, id, 4) == 0; }

bool Fail(std::string* why, const char* text)
{
    if (why) *why = text;
    return false;
}

constexpr uint16_t kPcm = 1, kFloat = 3, kAlaw = 6, kMulaw = 7, kExtensible = 0xFFFE;
// Chunks the library reads into memory whole; ours are never this large.
constexpr uint32_t kMostReadChunk = 1u << 20;

struct Format {
    bool seen = false;
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint32_t frameBytes = 0;
};

bool CheckFormat(const std::vector<uint8_t>& c, Format& f, std::string* why)
{
    if (c.size() < 16) return Fail(why, "format chunk too short");
    uint16_t tag = Le16(&c[0]);
    const uint16_t channels = Le16(&c[2]);
    const uint32_t rate = Le32(&c[4]);
    const uint16_t blockAlign = Le16(&c[12]);
    const uint16_t bits = Le16(&c[14]);
    if (tag == kExtensible) {
        if (c.size() < 40) return Fail(why, "extensible format chunk too short");
        tag = Le16(&c[24]);  // the sub-format's leading code
    }
    bool bitsOk = false;
    switch (tag) {
    case kPcm: bitsOk = bits == 8 || bits == 16 || bits == 24 || bits == 32; break;
    // The mixer's 64-bit float reader reads a sample past the end of its
    // buffer each time it fills it.
    case kFloat: bitsOk = bits == 32; break;
    case kAlaw:
    case kMulaw: bitsOk = bits == 8; break;
    default: return Fail(why, "WAVE sample format not played");
    }
    if (!bitsOk) return Fail(why, "bits per sample not played for the format");
    if (channels < 1 || channels > 8) return Fail(why, "channel count out of range");
    if (rate < 1000 || rate > 384000) return Fail(why, "sample rate out of range");
    if (blockAlign != channels * (bits / 8)) return Fail(why, "frame size does not match channels and bits");
    f.seen = true;
    f.channels = channels;
    f.rate = rate;
    f.frameBytes = blockAlign;
    return true;
}

bool CheckSampleLoops(const std::vector<uint8_t>& c, uint64_t frames, std::string* why)
{
    if (c.size() < 36) return Fail(why, "sample-loop chunk too short");
    const uint64_t loops = Le32(&c[28]);
    if (36 + loops * 24 > c.size()) return Fail(why, "sample-loop chunk holds fewer loops than it claims");
    for (uint64_t i = 0; i < loops; ++i) {
        const uint8_t* loop = &c[36 + i * 24];
        const uint32_t start = Le32(loop + 8), end = Le32(loop + 12);
        if (start >= end || end > frames) return Fail(why, "sample loop outside the samples");
    }
    return true;
}

// The mixer does not walk an info list: it looks for the title, artist,
// album and copyright codes at every byte, even inside another entry's text,
// then reads the 4-byte length after the code and, unless that is longer
// than the list, the text after it up to its 0 byte, and goes on past the
// text. A code near the list's end has it read past the list.
bool CheckMixerInfoScan(const std::vector<uint8_t>& c, std::string* why)
{
    const uint64_t size = c.size();
    for (uint64_t i = 4; i + 4 < size;) {
        const uint8_t* p = &c[i];
        if (!Is(p, "INAM") && !Is(p, "IART") && !Is(p, "IALB") && !Is(p, "BCPR")) {
            ++i;
            continue;
        }
        if (i + 8 > size) return Fail(why, "info list code too near its end");
        const uint32_t length = Le32(p + 4);
        i += 4;
        if (length > size) continue;
        i += 4;
        if (i >= size || !std::memchr(&c[i], 0, size - i)) return Fail(why, "info list text not ended");
        i += length;
    }
    return true;
}

// The sub-chunks of an info list, walked with or without the pad byte after
// an odd one (writers differ): at least one walk must fit the list, and on
// every walk that fits each entry's text must end (a 0 byte) inside it, as
// the reader takes each text up to its 0 byte.
bool CheckInfoList(const std::vector<uint8_t>& c, std::string* why)
{
    if (c.size() < 4) return Fail(why, "list chunk too short");
    if (!Is(c.data(), "INFO")) return true;
    if (c.back() != 0) return Fail(why, "info list text not ended");
    bool anyFits = false;
    for (int pad = 0; pad < 2; ++pad) {
        uint64_t at = 4;
        bool fits = true, ended = true;
        while (fits && at < c.size()) {
            const uint64_t length = at + 8 <= c.size() ? Le32(&c[at + 4]) : 0;
            fits = at + 8 <= c.size() && at + 8 + length <= c.size();
            if (fits) ended = ended && std::memchr(c.data() + at + 8, 0, length) != nullptr;
            at += 8 + length + (pad ? (length & 1) : 0);
        }
        if (fits && !ended) return Fail(why, "info list text not ended");
        anyFits = anyFits || fits;
    }
    if (!anyFits) return Fail(why, "info list entries run past their list");
    return CheckMixerInfoScan(c, why);
}

SoundFileReadAt MemoryReader(const uint8_t* data, size_t size)
{
    return [data, size](uint64_t offset, void* into, size_t n) {
        if (offset > size || n > size - offset) return false;
        std::memcpy(into, data + offset, n);
        return true;
    };
}

uint32_t Synchsafe(const uint8_t* p) { return uint32_t(p[0]) << 21 | p[1] << 14 | p[2] << 7 | p[3]; }

// The library reads each text frame (title, artist, album, copyright) of an
// ID3v2.3 or 2.4 tag into a buffer of 1024 bytes, then decodes as many bytes
// as the frame claims: a longer one is read far past that buffer. The frames
// are walked as the library walks them (after a long frame it goes on at the
// frame's start plus its length, without the header).
bool CheckId3Tag(const SoundFileReadAt& readAt, uint64_t size, std::string* why)
{
    constexpr uint64_t kBuffer = 1024;
    uint8_t head[10];
    if (size < 10 || !readAt(0, head, 10) || (!Is(head, "ID3\x03") && !Is(head, "ID3\x04"))) return true;
    if (head[4] == 0xFF || head[6] >= 0x80 || head[7] >= 0x80 || head[8] >= 0x80 || head[9] >= 0x80) return true;
    const bool v4 = head[3] == 4;
    const uint64_t tagLength = Synchsafe(head + 6);
    uint64_t at = 10;
    if (head[5] & 0x40) {
        uint8_t extended[4] = {};
        if (!readAt(10, extended, static_cast<size_t>(std::min<uint64_t>(4, size - 10)))) return Fail(why, "file cannot be read");
        if (const uint32_t length = Synchsafe(extended)) at += length + 4ull;
    }
    if (at + tagLength > size) return true;  // the library reads no frame of it
    const uint64_t end = at + tagLength + (head[5] & 0x10 ? 10 : 0);
    while (at < end && at + 10 <= size) {
        uint8_t frame[10];
        if (!readAt(at, frame, 10)) return Fail(why, "file cannot be read");
        if ((frame[0] | frame[1] | frame[2] | frame[3]) == 0) break;
        const uint64_t length = v4 ? Synchsafe(frame + 4) : Be32(frame + 4);
        const bool text = Is(frame, "TIT2") || Is(frame, "TPE1") || Is(frame, "TALB") || Is(frame, "TCOP");
        if (text && length > kBuffer) return Fail(why, "tag text longer than the library reads");
        at = length < kBuffer ? std::min(at + 10 + length, size) : at + length;
    }
    return true;
}

bool Read(const SoundFileReadAt& readAt, uint64_t at, uint32_t n, std::vector<uint8_t>& into)
{
    into.resize(n);
    return n == 0 || readAt(at, into.data(), n);
}

// The chunks as the mixer's music reader walks them: one after the other with
// no pad byte after an odd one, up to the first of length 0 or the end.
bool Walk(const SoundFileReadAt& readAt, uint64_t size, std::string* why, WaveSamples* samples)
{
    Format format;
    bool haveData = false;
    uint64_t frames = 0;
    std::vector<uint8_t> smpl;
    bool haveSmpl = false;
    std::vector<uint8_t> body;
    uint64_t at = 12;
    // A header cut short by the end of the file is read as the reader reads
    // it: the bytes that are there, zeros for the rest. So its length is 0
    // (the end) unless a byte of it is there, and then its body lies past the
    // end: the reader would take a "data" header there for the samples.
    while (at + 4 < size) {
        uint8_t header[8] = {};
        if (!readAt(at, header, static_cast<size_t>(std::min<uint64_t>(8, size - at)))) return Fail(why, "file cannot be read");
        const uint32_t length = Le32(header + 4);
        if (length == 0) break;
        const uint64_t bodyAt = at + 8;
        const bool parsed = Is(header, "fmt ") || Is(header, "data") || Is(header, "smpl") || Is(header, "LIST") ||
                            Is(header, "id3 ");
        if (bodyAt + length > size) {
            // An unknown chunk skipped past the end only ends the walk.
            if (parsed) return Fail(why, "chunk runs past the end of the file");
            break;
        }
        if (Is(header, "fmt ")) {
            if (format.seen) return Fail(why, "more than one format chunk");
            if (length > kMostReadChunk || !Read(readAt, bodyAt, length, body)) return Fail(why, "format chunk unreadable");
            if (!CheckFormat(body, format, why)) return false;
        } else if (Is(header, "data")) {
            if (!format.seen) return Fail(why, "samples ahead of their format");
            if (haveData) return Fail(why, "more than one sample chunk");
            if (length % format.frameBytes != 0) return Fail(why, "sample chunk holds a part of a frame");
            haveData = true;
            frames = length / format.frameBytes;
        } else if (Is(header, "smpl")) {
            if (!format.seen) return Fail(why, "sample loops ahead of the format");
            if (haveSmpl) return Fail(why, "more than one sample-loop chunk");
            if (length > kMostReadChunk || !Read(readAt, bodyAt, length, smpl)) return Fail(why, "sample-loop chunk unreadable");
            haveSmpl = true;
        } else if (Is(header, "id3 ")) {
            if (length > kMostReadChunk || !Read(readAt, bodyAt, length, body)) return Fail(why, "tag chunk unreadable");
            if (!CheckId3Tag(MemoryReader(body.data(), body.size()), body.size(), why)) return false;
        } else if (Is(header, "LIST")) {
            if (length > kMostReadChunk || !Read(readAt, bodyAt, length, body)) return Fail(why, "list chunk unreadable");
            if (!CheckInfoList(body, why)) return false;
        }
        at = bodyAt + length;
    }
    if (!format.seen) return Fail(why, "no format chunk");
    if (!haveData || frames == 0) return Fail(why, "no samples");
    if (haveSmpl && !CheckSampleLoops(smpl, frames, why)) return false;
    if (samples) *samples = {format.rate, frames};
    return true;
}

}  // namespace

bool CheckWaveStructure(const SoundFileReadAt& readAt, uint64_t size, std::string* why, WaveSamples* samples)
{
    uint8_t head[12];
    if (size < 12 || !readAt(0, head, 12)) return Fail(why, "too short for a WAVE file");
    if (!Is(head, "RIFF") || !Is(head + 8, "WAVE")) return Fail(why, "not a RIFF/WAVE file");
    if (size > 0xFFFFFFFFull + 8) return Fail(why, "larger than a WAVE file can be");
    return Walk(readAt, size, why, samples);
}

bool CheckWaveStructure(const uint8_t* data, size_t size, std::string* why, WaveSamples* samples)
{
    return CheckWaveStructure(MemoryReader(data, size), size, why, samples);
}

int OpenSoundFile(const std::string& path, std::string* why)
{
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (why) *why = std::strerror(errno);
        return -1;
    }
    auto refuse = [fd, why](const std::string& text) {
        close(fd);
        if (why) *why = text;
        return -1;
    };
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return refuse("not a regular file");
    const int flags = fcntl(fd, F_GETFL);
    if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return refuse(std::strerror(errno));
    const uint64_t size = static_cast<uint64_t>(st.st_size);
    auto readAt = [fd](uint64_t offset, void* into, size_t n) {
        size_t got = 0;
        while (got < n) {
            const ssize_t r = pread(fd, static_cast<char*>(into) + got, n - got, static_cast<off_t>(offset + got));
            if (r < 0 && errno == EINTR) continue;
            if (r <= 0) return false;
            got += static_cast<size_t>(r);
        }
        return true;
    };
    uint8_t magic[4] = {};
    if (size >= 4 && !readAt(0, magic, 4)) return refuse("cannot be read");
    if (Is(magic, "FORM")) return refuse("AIFF files are not played");
    std::string reason;
    if (Is(magic, "RIFF") && !CheckWaveStructure(readAt, size, &reason)) return refuse(reason);
    // The library takes a file that starts with an ID3 tag for MP3 and reads the tag first.
    if (std::memcmp(magic, "ID3", 3) == 0 && !CheckId3Tag(readAt, size, &reason)) return refuse(reason);
    return fd;
}

}  // namespace pelagora::platform
