/*
 * Creates an OpenGL compatibility context on EGL's surfaceless Mesa platform and binds a
 * framebuffer object with colour and depth-stencil renderbuffers as its target. The constructor
 * stops at the first failing step; Ok() is true only if every step succeeded, and the destructor
 * releases whatever was created. Pixel, ReadRgba and SavePng read back from that framebuffer, so
 * they need the context to still be current.
 */
#include "egl/OffscreenContext.h"

#define EGL_EGLEXT_PROTOTYPES
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/glext.h>

#include <cstdio>
#include <wx/image.h>

COffscreenContext::COffscreenContext(int width, int height) : m_width(width), m_height(height)
{
    EGLDisplay dpy = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    // Each early return leaves m_ok false. Members are only set once their object exists, so the
    // destructor knows what to release.
    if (dpy == EGL_NO_DISPLAY) return;
    if (!eglInitialize(dpy, nullptr, nullptr)) return;
    m_display = dpy;
    if (!eglBindAPI(EGL_OPENGL_API)) return;
    const EGLint attrs[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint n = 0;
    // n receives the number of matching configs; when it is zero, the context below is asked for
    // with no config at all.
    eglChooseConfig(dpy, attrs, &config, 1, &n);
    // A compatibility-profile context: the fixed-function calls run as written.
    const EGLint ctxAttrs[] = {EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT,
                               EGL_NONE};
    EGLContext ctx = eglCreateContext(dpy, n > 0 ? config : EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, ctxAttrs);
    if (ctx == EGL_NO_CONTEXT) return;
    m_context = ctx;
    // No surface is bound, so the framebuffer object made next is the only place drawing can go.
    if (!eglMakeCurrent(dpy, EGL_NO_SURFACE, EGL_NO_SURFACE, ctx)) return;

    glGenFramebuffers(1, &m_fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, m_fbo);
    glGenRenderbuffers(1, &m_color);
    glBindRenderbuffer(GL_RENDERBUFFER, m_color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_color);
    glGenRenderbuffers(1, &m_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, m_depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_depth);
    // An incomplete framebuffer returns with m_ok false, even though the context and renderbuffers
    // already exist.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return;
    // Drawing and reading both point at the colour attachment, so Pixel and ReadRgba read what was
    // drawn.
    glDrawBuffer(GL_COLOR_ATTACHMENT0);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glViewport(0, 0, width, height);
    m_ok = true;
}

COffscreenContext::~COffscreenContext()
{
    if (m_context) {
        // Renderbuffers are deleted only when a framebuffer was generated. This runs before
        // eglMakeCurrent drops the context, since GL deletes need a current context.
        if (m_fbo) {
            glDeleteFramebuffers(1, &m_fbo);
            glDeleteRenderbuffers(1, &m_color);
            glDeleteRenderbuffers(1, &m_depth);
        }
        eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(m_display, m_context);
    }
    if (m_display) eglTerminate(m_display);
}

uint32_t COffscreenContext::Pixel(int x, int y) const
{
    uint32_t p = 0;
    // Reads the four RGBA bytes of one pixel into p; Red, Green, Blue and Alpha then take them out
    // by byte position.
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &p);
    return p;
}

std::vector<uint8_t> COffscreenContext::ReadRgba() const
{
    std::vector<uint8_t> px(static_cast<size_t>(m_width) * m_height * 4);
    // An alignment of 1 means rows are packed with no padding, so the buffer is exactly width ×
    // height × 4 bytes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    return px;
}

bool COffscreenContext::SavePng(const char* path) const
{
    std::vector<uint8_t> px = ReadRgba();
    wxImage img(m_width, m_height);
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) {
            // GL's rows run from the bottom up and the image's from the top down, so rows are
            // flipped: with a height of 256, image row 0 comes from GL row 255.
            const uint8_t* p = &px[(static_cast<size_t>(m_height - 1 - y) * m_width + x) * 4];
            img.SetRGB(x, y, p[0], p[1], p[2]);
        }
    wxImage::AddHandler(new wxPNGHandler);
    return img.SaveFile(path, wxBITMAP_TYPE_PNG);
}
