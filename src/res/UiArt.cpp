#include "res/UiArt.h"

#include <cstring>

#include "res/UiArtData.h"

wxImage LoadUiImage(int id)
{
    for (int i = 0; i < g_uiArtCount; ++i) {
        const UiArtEntry& e = g_uiArtTable[i];
        if (e.id != id) continue;
        wxImage img(e.width, e.height, false);
        unsigned char* rgb = img.GetData();
        const size_t n = size_t(e.width) * e.height;
        if (e.channels == 3) {
            std::memcpy(rgb, e.pixels, n * 3);
        } else {
            img.SetAlpha();
            unsigned char* alpha = img.GetAlpha();
            for (size_t k = 0; k < n; ++k) {
                std::memcpy(rgb + k * 3, e.pixels + k * 4, 3);
                alpha[k] = e.pixels[k * 4 + 3];
            }
        }
        if (e.hotX || e.hotY) {
            img.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, e.hotX);
            img.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, e.hotY);
        }
        return img;
    }
    return wxImage();
}

wxBitmap LoadUiBitmap(int id)
{
    wxImage img = LoadUiImage(id);
    return img.IsOk() ? wxBitmap(img) : wxBitmap();
}

wxCursor LoadUiCursor(int id)
{
    wxImage img = LoadUiImage(id);
    if (!img.IsOk()) return wxCursor();
    return wxCursor(img);
}
