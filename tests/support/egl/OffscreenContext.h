#pragma once
#include <GL/gl.h>

#include <cstdint>
#include <vector>

// A real OpenGL compatibility context on Mesa with no X server: EGL's
// surfaceless platform, drawing into a framebuffer object of the given size
// (RGBA8 colour, 24-bit depth, 8-bit stencil). Made current on construction.
class COffscreenContext {
public:
    COffscreenContext(int width = 256, int height = 256);
    ~COffscreenContext();
    COffscreenContext(const COffscreenContext&) = delete;
    COffscreenContext& operator=(const COffscreenContext&) = delete;

    bool Ok() const { return m_ok; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // RGBA of a pixel, origin at the bottom left as GL counts.
    uint32_t Pixel(int x, int y) const;
    std::vector<uint8_t> ReadRgba() const;
    // Writes the framebuffer as a PNG (for looking at a picture a test made).
    bool SavePng(const char* path) const;

private:
    bool m_ok = false;
    int m_width, m_height;
    void* m_display = nullptr;
    void* m_context = nullptr;
    GLuint m_fbo = 0, m_color = 0, m_depth = 0;
};

// Pixel channel helpers.
inline int Red(uint32_t p) { return p & 0xFF; }
inline int Green(uint32_t p) { return (p >> 8) & 0xFF; }
inline int Blue(uint32_t p) { return (p >> 16) & 0xFF; }
inline int Alpha(uint32_t p) { return (p >> 24) & 0xFF; }
