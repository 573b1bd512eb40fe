/*
 * Builds and prints an extruded outline font. FacePath asks fontconfig for a bold sans-serif
 * TrueType file. BuildReserved extrudes codes 0..255 with FTGL into the display lists that Reserve
 * took, and Print formats text and calls those lists as a byte string from the list base. Create
 * is Reserve followed by BuildReserved, and the lists are filled at most once per Reserve.
 */
#include "scene/OutlineFont.h"

#include <FTGL/ftgl.h>
#include <fontconfig/fontconfig.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include "scene/Namespace.h"

namespace pelagora::scene {

namespace {
constexpr int kGlyphs = 256;
// FreeType works in whole pixels; glyphs are made at this size and scaled to one unit per em.
constexpr unsigned kFaceSize = 64;
constexpr float kDepth = 0.2f;
}  // namespace

std::string COutlineFont::FacePath()
{
    std::string path;
    // Every failure returns an empty path, which BuildReserved treats as no face.
    if (!FcInit()) return path;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:bold:fontformat=TrueType"));
    if (!pattern) return path;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    if (match) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
            path = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return path;
}

bool COutlineFont::Create()
{
    Reserve();
    return BuildReserved();
}

void COutlineFont::Reserve()
{
    m_listBase = glGenLists(kGlyphs);
    m_bListsReserved = true;
}

bool COutlineFont::BuildReserved(const std::function<bool()>& stop)
{
    if (!m_bListsReserved) return m_bFaceLoaded;
    // Cleared before building, so a stopped build is not resumed: lists compiled so far keep their
    // glyphs, the rest stay empty, and Print does not try again.
    m_bListsReserved = false;
    const std::string face = FacePath();
    FTExtrudeFont font(face.c_str());
    bool ok = !face.empty() && !font.Error() && font.FaceSize(kFaceSize);
    if (ok) {
        // Depth is in font units: 0.2 × 64 = 12.8, which the 1/64 scale below brings back to 0.2
        // units.
        font.Depth(kDepth * kFaceSize);
        font.Outset(0.0f);
        // Our lists hold the glyphs; the font must not open lists of its own inside them.
        font.UseDisplayList(false);
        font.CharMap(ft_encoding_unicode);
    }
    const float scale = 1.0f / kFaceSize;
    for (int code = 0; code < kGlyphs; ++code) {
        if (stop && stop()) return false;
        glNewList(m_listBase + code, GL_COMPILE);
        if (ok && code != 255) {
            // Latin-1: code k is the character U+00k.
            wchar_t text[2] = {static_cast<wchar_t>(code), 0};
            const float advance = font.Advance(text, 1);
            glPushMatrix();
            glScalef(scale, scale, scale);
            // Control codes below 32 draw nothing but still move the position by their advance.
            if (code >= 32) font.Render(text, 1);
            glPopMatrix();
            // This sits outside the push, so the advance stays in the matrix for the next glyph's
            // list.
            glTranslatef(advance * scale, 0.0f, 0.0f);
        }
        glEndList();
    }
    m_bFaceLoaded = ok;
    return ok;
}

void COutlineFont::Print(const char* format, ...)
{
    if (!format) return;
    char text[256];
    va_list args;
    va_start(args, format);
    // Longer results are truncated to 255 characters plus the terminator.
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    const size_t length = std::strlen(text);
    if (length == 0) return;
    BuildReserved();
    // Saves the list base so the caller's setting is restored after the call.
    glPushAttrib(GL_LIST_BIT);
    glListBase(m_listBase);
    glCallLists(static_cast<GLsizei>(length), GL_UNSIGNED_BYTE, text);
    glPopAttrib();
}

}  // namespace pelagora::scene
