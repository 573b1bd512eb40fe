#pragma once
#include <wx/bitmap.h>
#include <wx/cursor.h>
#include <wx/image.h>

// The program's own pictures, icons and cursors, painted at build time and
// embedded. Ids are those the windows ask for; an unknown id gives an
// invalid image, bitmap or cursor.
enum UiArtId : int {
    IDI_APP = 128,
    IDB_CAPTION_BUTTONS = 142,
    IDB_CAPTION_LEFT = 143,
    IDB_CAPTION_MIDDLE = 144,
    IDB_CAPTION_RIGHT = 147,
    IDB_BORDER_TILE = 148,
    IDB_STATUS_STRIP = 153,
    IDI_EXIT_GAME = 175,
    IDI_ADD_FISH = 180,
    IDI_CUSTOM_IMAGE = 232,
    IDI_CUSTOM_MUSIC = 253,
    IDC_LINK_HAND = 281,
};

// Needs no display.
wxImage LoadUiImage(int id);
wxBitmap LoadUiBitmap(int id);
// Hot spot from the picture; an invalid cursor when the id is unknown.
wxCursor LoadUiCursor(int id);
