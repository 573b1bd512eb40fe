#pragma once
#include <GL/gl.h>
#include <functional>
#include <string>
#include "scene/Namespace.h"

namespace pelagora::scene {

// A bold outline font in 256 display lists: list ListBase() + k draws
// character code k as a solid glyph 0.2 deep along -z, one unit per em, and
// moves the current position along +x by the glyph's advance. Code 255 is
// empty.
class COutlineFont {
public:
    // Builds the 256 lists from a bold TrueType face of the installed fonts.
    // Needs a current rendering context. False when no face could be loaded
    // (the lists then exist and are empty).
    bool Create();
    // Create in two steps, for a start-up that shows its first frame first:
    // Reserve takes the 256 list names at once, BuildReserved fills them
    // (finding and reading the face, and extruding every glyph, takes a
    // large share of the start-up) and does nothing once they are filled.
    // Print fills them first if they are still empty. Asked before each
    // glyph, stop leaves the rest empty (false): a sanitized build on a
    // loaded machine took nearly two seconds over them all.
    void Reserve();
    bool BuildReserved(const std::function<bool()>& stop = {});
    // Draws the formatted text at the current position; longer texts are cut
    // at 255 characters.
    void Print(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // The face file that Create uses.
    static std::string FacePath();

    GLuint ListBase() const { return m_listBase; }

private:
    GLuint m_listBase = 0;
    bool m_bListsReserved = false;
    bool m_bFaceLoaded = false;
};

}  // namespace pelagora::scene
