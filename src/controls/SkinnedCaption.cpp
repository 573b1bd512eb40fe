/*
 * Draws a skinned title bar and border onto an undecorated top-level window, which can then be
 * dragged by the bar or closed by the close box. Attach loads the pictures, greys all caption
 * buttons but the close box, and binds paint and mouse handlers to the window. Paint lays the
 * bitmaps out from the window size, and CloseBoxRect must place the close box where Paint drew the
 * buttons picture. DrawTitle stretches the text through Cairo image contexts.
 */
#include "controls/SkinnedCaption.h"

#include <algorithm>
#include <memory>

#include <wx/dcbuffer.h>
#include <wx/dcgraph.h>
#include <wx/graphics.h>
#include <wx/dcclient.h>
#include <wx/toplevel.h>

#include "res/UiArt.h"
#include "controls/Namespace.h"

namespace pelagora::controls {

namespace {
const wxColour kFrameColour(12, 44, 84);
// Where the close button lies in the caption buttons' picture.
const wxRect kCloseInPicture(42, 2, 17, 17);
}  // namespace

namespace {

// The caption's face: a heavy sans serif whose cell is at most the title's
// height.
wxFont TitleFont(wxDC& dc)
{
    wxFont font;
    // Steps down half a point at a time from kTitleHeight until the character height fits; if
    // nothing fits before the loop ends, the last size tried is returned.
    for (double pt = CSkinnedCaption::kTitleHeight; pt > 4; pt -= 0.5) {
        font = wxFont(wxFontInfo(pt).Family(wxFONTFAMILY_SWISS).FaceName("DejaVu Sans").Weight(956));
        dc.SetFont(font);
        if (dc.GetCharHeight() <= CSkinnedCaption::kTitleHeight) break;
    }
    return font;
}

// A DC over an image, needing no display.
std::unique_ptr<wxGCDC> ImageDc(wxImage& image)
{
    wxGraphicsContext* gc = wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromImage(image);
    // The wxGCDC owns the context, and the image is written when the DC is destroyed, so callers
    // keep the DC in a scope.
    return std::make_unique<wxGCDC>(gc);
}

}  // namespace

// The title's face is stretched sideways to an average character width of
// kTitleCharWidth, so the text is drawn once in white on black, scaled, and
// laid on the bar with its coverage as alpha.
void CSkinnedCaption::DrawTitle(wxDC& dc, const wxString& text, int x, int y, const wxColour& colour)
{
    if (text.empty()) return;
    wxImage probe(1, 1);
    wxFont font;
    wxSize extent;
    int avg = 1;
    {
        auto mdc = ImageDc(probe);
        font = TitleFont(*mdc);
        extent = mdc->GetTextExtent(text);
        avg = std::max(1, int(mdc->GetCharWidth()));
    }
    wxImage ink(extent.x + 2, kTitleHeight, true);  // black
    {
        auto mdc = ImageDc(ink);
        mdc->SetFont(font);
        mdc->SetTextForeground(*wxWHITE);
        mdc->DrawText(text, 0, 0);
    }
    // Rounds ink width times kTitleCharWidth over the measured average: an ink width of 102 with
    // an average of 8 and a target of 6 gives (612 + 4) / 8 = 77.
    const int width = std::max(1, (ink.GetWidth() * kTitleCharWidth + avg / 2) / avg);
    const wxImage scaled = ink.Scale(width, kTitleHeight, wxIMAGE_QUALITY_BILINEAR);
    wxImage out(width, kTitleHeight);
    out.SetRGB(wxRect(0, 0, width, kTitleHeight), colour.Red(), colour.Green(), colour.Blue());
    out.InitAlpha();
    // The text is white on black, so the red channel is the coverage and becomes alpha over a
    // solid colour.
    for (int py = 0; py < kTitleHeight; ++py)
        for (int px = 0; px < width; ++px) out.SetAlpha(px, py, scaled.GetRed(px, py));
    dc.DrawBitmap(wxBitmap(out), x, y, true);
}

wxImage CSkinnedCaption::WithOnlyCloseOffered(wxImage buttons)
{
    // Everything left of the close box's x in the picture, up to the image width, is greyed and
    // made to look disabled; the close box keeps its colours.
    const int width = buttons.IsOk() ? std::min(kCloseInPicture.x, buttons.GetWidth()) : 0;
    if (width <= 0) return buttons;
    const wxImage idle = buttons.GetSubImage(wxRect(0, 0, width, buttons.GetHeight())).ConvertToGreyscale().ConvertToDisabled();
    buttons.Paste(idle, 0, 0);
    return buttons;
}

void SetUndecoratedSize(wxTopLevelWindow& window, const wxSize& size)
{
    // wxGTK requests for the client the client size it worked out at the last
    // change of the window's size; a window made at this size has none yet.
    window.SetSize(size + wxSize(1, 1));
    window.SetClientSize(size);
}

CaptionPictures CaptionPictures::Load()
{
    return {LoadUiBitmap(IDB_CAPTION_LEFT), LoadUiBitmap(IDB_CAPTION_MIDDLE), LoadUiBitmap(IDB_CAPTION_RIGHT),
            LoadUiBitmap(IDB_CAPTION_BUTTONS), LoadUiBitmap(IDB_BORDER_TILE)};
}

CSkinnedCaption::CSkinnedCaption(const wxString& title, int titleX, const wxColour& titleColour, bool hasCloseBox)
    : m_title(title), m_nTitleX(titleX), m_crTitle(titleColour), m_bHasCloseBox(hasCloseBox)
{
}

void CSkinnedCaption::Paint(wxDC& dc, const wxSize& window, const wxSize& client, int windowScreenTop,
                            const CaptionPictures& pictures) const
{
    const int W = window.x, cxF = kFrameX, cyF = kFrameY;
    // bL is the left edge of the buttons' area, 60 pixels in from the right frame; CloseBoxRect
    // repeats this arithmetic.
    const int bL = W - cxF - 60, bT = cyF + 2;
    auto blit = [&](const wxBitmap& bmp, int x, int y) {
        if (bmp.IsOk()) dc.DrawBitmap(bmp, x, y, false);
    };

    int x = cxF - 4;
    const int y = cyF - 4;
    blit(pictures.left, x, y);
    x += pictures.left.IsOk() ? pictures.left.GetWidth() : 0;
    const int middleWidth = pictures.middle.IsOk() ? pictures.middle.GetWidth() : 0;
    // Middle tiles repeat until x passes bL - 66, and then the right end follows; without the
    // width check a zero-width middle would loop forever.
    while (middleWidth > 0 && x <= bL - 66) {
        blit(pictures.middle, x, y);
        x += middleWidth;
    }
    blit(pictures.right, x, y);
    blit(pictures.buttons, bL - 6, bT - 2);

    // A shortened title keeps its first six characters plus an ellipsis, drawn at x 30.
    if (m_bShowWholeTitle) DrawTitle(dc, m_title, m_nTitleX, 10, m_crTitle);
    else DrawTitle(dc, m_title.Left(6) + "...", 30, 10, m_crTitle);

    if (!pictures.tile.IsOk()) return;
    const int screenBottom = windowScreenTop + window.y;
    for (int k = 20; k <= screenBottom && bT + k < window.y; ++k) blit(pictures.tile, 0, bT + k);
    // The right border runs down at client.x, and the bottom border is drawn at every second pixel
    // at client.y + 26.
    for (int yy = 25; yy <= client.y + 27; ++yy) blit(pictures.tile, client.x, yy);
    for (int xx = 9; xx <= client.x; xx += 2) blit(pictures.tile, xx, client.y + 26);
}

wxRect CSkinnedCaption::CloseBoxRect(const wxSize& window) const
{
    const int bL = window.x - kFrameX - 60, bT = kFrameY + 2;
    wxRect r = kCloseInPicture;
    // Uses the same offset Paint uses for the buttons picture, so the rectangle matches the drawn
    // close box.
    r.Offset(bL - 6, bT - 2);
    return r;
}

void CSkinnedCaption::Attach(wxTopLevelWindow* window, std::function<void()> onClose)
{
    m_window = window;
    m_onClose = std::move(onClose);
    SetUndecoratedSize(*window, window->GetSize());
    m_pictures = CaptionPictures::Load();
    if (m_pictures.buttons.IsOk()) m_pictures.buttons = wxBitmap(WithOnlyCloseOffered(m_pictures.buttons.ConvertToImage()));
    window->SetBackgroundStyle(wxBG_STYLE_PAINT);
    // The handlers capture this, so the caption must outlive the window's events.
    window->Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxAutoBufferedPaintDC dc(m_window);
        const wxSize size = m_window->GetSize();
        // The client is the window less a frame on each side, kClientTop above and kFrameY below.
        const wxSize client(size.x - 2 * kFrameX, size.y - kClientTop - kFrameY);
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(kFrameColour));
        dc.DrawRectangle(wxPoint(0, 0), size);
        dc.SetBrush(wxBrush(m_window->GetBackgroundColour()));
        dc.DrawRectangle(wxRect(ClientOrigin(), client));
        Paint(dc, size, client, m_window->GetScreenPosition().y, m_pictures);
    });
    window->Bind(wxEVT_LEFT_DOWN, &CSkinnedCaption::OnMouse, this);
    window->Bind(wxEVT_LEFT_UP, &CSkinnedCaption::OnMouse, this);
    window->Bind(wxEVT_MOTION, &CSkinnedCaption::OnMouse, this);
    window->Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { m_bDragging = false; });
}

void CSkinnedCaption::OnMouse(wxMouseEvent& event)
{
    event.Skip();
    const wxPoint p = event.GetPosition();
    if (event.LeftDown()) {
        // A press on the close box calls onClose and starts no drag.
        if (m_bHasCloseBox && CloseBoxRect(m_window->GetSize()).Contains(p)) {
            if (m_onClose) m_onClose();
            return;
        }
        // Only presses above kClientTop start a drag, and the press point is kept so the window
        // moves with the pointer holding that spot.
        if (p.y < kClientTop) {
            m_bDragging = true;
            m_dragOffset = p;
            if (!m_window->HasCapture()) m_window->CaptureMouse();
        }
    } else if (event.LeftUp()) {
        if (m_bDragging && m_window->HasCapture()) m_window->ReleaseMouse();
        m_bDragging = false;
    } else if (event.Dragging() && m_bDragging) {
        // The pointer's screen position less the press offset gives the new window position.
        m_window->Move(m_window->ClientToScreen(p) - m_dragOffset);
    }
}

}  // namespace pelagora::controls
