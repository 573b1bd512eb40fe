#pragma once
#include <functional>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/string.h>
#include "controls/Namespace.h"

class wxDC;
class wxTopLevelWindow;
class wxMouseEvent;

namespace pelagora::controls {

// The caption bar and border pictures of the skinned dialogs.
struct CaptionPictures {
    wxBitmap left;     // 55 x 28
    wxBitmap middle;   // 2 x 28, repeated
    wxBitmap right;    // 129 x 28
    wxBitmap buttons;  // 60 x 21
    wxBitmap tile;     // 9 x 4, the borders
    static CaptionPictures Load();
};

// The window manager's frame cannot be painted by a program, so the skinned
// dialogs are undecorated and draw a caption bar and borders inside
// themselves: their "window" is the whole undecorated window, and their client
// area lies kFrame pixels in from the sides and bottom and kClientTop below
// the top. A drag on the caption moves the window; dialogs with a close box
// close through the close button of the caption picture.
// Gives an undecorated top-level window its size. The toolkit counts all of
// such a window as client area, and asking for that makes it request exactly
// the size for the window's contents. A plain SetSize takes off the frame
// wxGTK guesses: under a window manager that answers _NET_REQUEST_FRAME_EXTENTS
// with a titled window's frame before it reads that the window has none
// (xfwm4), the window came out that much smaller than it draws, fixed so by
// its size hints, with its bottom and right controls cut off.
void SetUndecoratedSize(wxTopLevelWindow& window, const wxSize& size);

class CSkinnedCaption {
public:
    static constexpr int kFrameX = 4;  // stands for the system's frame width
    static constexpr int kFrameY = 4;  // and height
    static constexpr int kClientTop = 28;
    // The title's cell height and average character width, in pixels.
    static constexpr int kTitleHeight = 15;
    static constexpr int kTitleCharWidth = 12;

    CSkinnedCaption(const wxString& title, int titleX, const wxColour& titleColour, bool hasCloseBox);

    static wxSize WindowSizeFor(const wxSize& client) { return {client.x + 2 * kFrameX, client.y + kClientTop + kFrameY}; }
    static wxPoint ClientOrigin() { return {kFrameX, kClientTop}; }

    // Paints bar and borders in window coordinates. windowScreenTop is the
    // window's top edge on the screen (the left border runs to the window's
    // bottom edge in screen coordinates, clipped by the window).
    void Paint(wxDC& dc, const wxSize& window, const wxSize& client, int windowScreenTop, const CaptionPictures& pictures) const;
    wxRect CloseBoxRect(const wxSize& window) const;
    bool HasCloseBox() const { return m_bHasCloseBox; }

    // Paints the window (frame, client background, skin), moves it on caption
    // drags and calls onClose on a click of the close box (when it has one).
    // The window keeps the size it was made with, under any window manager.
    void Attach(wxTopLevelWindow* window, std::function<void()> onClose);

    bool m_bShowWholeTitle = true;

    // Draws text in the title's face with the cell's top left at (x, y).
    static void DrawTitle(wxDC& dc, const wxString& text, int x, int y, const wxColour& colour);
    // The caption buttons' picture with its minimise and maximise greyed: the
    // dialogs have neither, only the close box answers a click.
    static wxImage WithOnlyCloseOffered(wxImage buttons);

private:
    void OnMouse(wxMouseEvent& event);

    wxString m_title;
    int m_nTitleX;
    wxColour m_crTitle;
    bool m_bHasCloseBox;
    wxTopLevelWindow* m_window = nullptr;
    std::function<void()> m_onClose;
    CaptionPictures m_pictures;
    bool m_bDragging = false;
    wxPoint m_dragOffset;
};

}  // namespace pelagora::controls
