#pragma once
#include <gtest/gtest.h>

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Picture files made in memory for the tests of the user's own pictures.
namespace picture_files {

using Bytes = std::vector<uint8_t>;

inline void AddHandlerFor(wxBitmapType type)
{
    if (!wxImage::FindHandler(type)) {
        if (type == wxBITMAP_TYPE_PNG) wxImage::AddHandler(new wxPNGHandler);
        if (type == wxBITMAP_TYPE_JPEG) wxImage::AddHandler(new wxJPEGHandler);
    }
}

inline Bytes Encode(const wxImage& image, wxBitmapType type)
{
    AddHandlerFor(type);
    wxMemoryOutputStream out;
    EXPECT_TRUE(image.SaveFile(out, type));
    Bytes bytes(out.GetSize());
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// A w x h picture: top colour above, bottom colour below; with alpha (opaque
// top, clear bottom) when asked.
inline wxImage TwoBands(int w, int h, wxColour top, wxColour bottom, bool alpha = false)
{
    wxImage image(w, h);
    image.SetRGB(wxRect(0, 0, w, h / 2), top.Red(), top.Green(), top.Blue());
    image.SetRGB(wxRect(0, h / 2, w, h - h / 2), bottom.Red(), bottom.Green(), bottom.Blue());
    if (alpha) {
        image.InitAlpha();
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y) image.SetAlpha(x, y, y < h / 2 ? 255 : 0);
    }
    return image;
}

// A large picture goes straight to its file: a memory stream grows by
// reallocation, which the address sanitizer makes copy the whole buffer each
// time, so encoding into memory costs the square of the size.
inline std::string SaveFile(const wxImage& image, wxBitmapType type, const std::string& path)
{
    AddHandlerFor(type);
    wxFileOutputStream out(path);
    EXPECT_TRUE(out.IsOk() && image.SaveFile(out, type)) << path;
    return path;
}

inline std::string WriteFile(const std::string& path, const Bytes& bytes)
{
    FILE* f = fopen(path.c_str(), "wb");
    if (f) {
        if (!bytes.empty()) fwrite(bytes.data(), 1, bytes.size(), f);
        fclose(f);
    }
    return path;
}

// The decoded picture's pixels alone, as a plain 8-bit RGB or RGBA PNG (no
// palette or options of the file it came from), which the picture's own PNG
// reading takes exactly as wxImage does.
inline Bytes AsPlainPng(const wxImage& image)
{
    const size_t pixels = size_t(image.GetWidth()) * image.GetHeight();
    wxImage plain(image.GetWidth(), image.GetHeight(), false);
    std::copy(image.GetData(), image.GetData() + pixels * 3, plain.GetData());
    if (image.HasAlpha()) {
        plain.InitAlpha();
        std::copy(image.GetAlpha(), image.GetAlpha() + pixels, plain.GetAlpha());
    }
    return Encode(plain, wxBITMAP_TYPE_PNG);
}

}  // namespace picture_files
