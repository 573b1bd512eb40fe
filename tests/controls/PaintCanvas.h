#pragma once
#include <memory>

#include <wx/dcgraph.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/init.h>

// A wxDC over an in-memory image that needs no display, for checking what
// the controls paint pixel by pixel.
class PaintCanvas {
public:
    PaintCanvas(int w, int h, const wxColour& fill) : m_image(w, h)
    {
        static wxInitializer init;
        m_image.SetRGB(wxRect(0, 0, w, h), fill.Red(), fill.Green(), fill.Blue());
        wxGraphicsContext* gc = wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromImage(m_image);
        gc->SetAntialiasMode(wxANTIALIAS_NONE);
        gc->EnableOffset(true);  // as the window DCs do: pixel-centred 1-pixel lines
        m_dc = std::make_unique<wxGCDC>(gc);
    }
    wxDC& Dc() { return *m_dc; }
    // Ends the drawing and gives the picture.
    const wxImage& Image()
    {
        m_dc.reset();
        return m_image;
    }
    static wxColour At(const wxImage& img, int x, int y) { return wxColour(img.GetRed(x, y), img.GetGreen(x, y), img.GetBlue(x, y)); }

private:
    wxImage m_image;
    std::unique_ptr<wxGCDC> m_dc;
};

inline void PrintTo(const wxColour& c, std::ostream* os) { *os << "RGB(" << int(c.Red()) << "," << int(c.Green()) << "," << int(c.Blue()) << ")"; }
