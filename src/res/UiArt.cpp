#include "res/UiArt.h"

#include <string_view>

#include <wx/mstream.h>

#include "assets/ResourceBlob.h"
#include "res/Namespace.h"

namespace pelagora::res {

namespace {

// Icons and cursors are PNG files, bitmaps BMP files; an id names one of them.
const CResourceBlob* FindUiResource(int id)
{
    for (const char* type : {"BITMAP", "ICON", "CURSOR"})
        if (const CResourceBlob* blob = FindResource(type, id)) return blob;
    return nullptr;
}

wxImageHandler* HandlerFor(wxBitmapType type)
{
    // wx registers the BMP reader by itself; the PNG reader is only there once asked for.
    if (wxImageHandler* handler = wxImage::FindHandler(type)) return handler;
    if (type == wxBITMAP_TYPE_PNG) wxImage::AddHandler(new wxPNGHandler);
    else wxImage::AddHandler(new wxBMPHandler);
    return wxImage::FindHandler(type);
}

}  // namespace

wxImage LoadUiImage(int id)
{
    const CResourceBlob* blob = FindUiResource(id);
    if (!blob) return wxImage();
    const wxBitmapType type = std::string_view(blob->type) == "BITMAP" ? wxBITMAP_TYPE_BMP : wxBITMAP_TYPE_PNG;
    if (!HandlerFor(type)) return wxImage();
    wxMemoryInputStream in(blob->data, blob->size);
    wxImage img;
    if (!img.LoadFile(in, type)) return wxImage();
    if (blob->hotX >= 0 && blob->hotY >= 0) {
        img.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, blob->hotX);
        img.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, blob->hotY);
    }
    return img;
}

wxBitmap LoadUiBitmap(int id)
{
    wxImage img = LoadUiImage(id);
    return img.IsOk() ? wxBitmap(img) : wxBitmap();
}

wxCursor LoadUiCursor(int id)
{
    // Only cursor entries: an icon or bitmap id gives no cursor.
    if (!FindResource("CURSOR", id)) return wxCursor();
    return wxCursor(LoadUiImage(id));
}

}  // namespace pelagora::res
