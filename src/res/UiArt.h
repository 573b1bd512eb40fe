#pragma once
#include <wx/bitmap.h>
#include <wx/cursor.h>
#include <wx/image.h>
#include "res/Namespace.h"

namespace pelagora::res {

// The program's own pictures, icons and cursors, painted at build time and
// carried in the resource registry (BITMAP, ICON and CURSOR entries). Ids are
// those the windows ask for; an unknown id gives an invalid image, bitmap or cursor.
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
    IDI_SWITCH_OFF = 183,  // 16 x 16: the own-pictures switch, off and on
    IDI_SWITCH_ON = 184,
    IDC_LINK_HAND = 281,
    // The grids of the fish and plants settings dialogs, drawn at the client origin.
    IDB_FISH_GRID = 129,
    IDB_PLANTS_GRID = 269,
    // Their buttons' icons, 16 x 16.
    IDI_GRID_ADD = 385,
    IDI_GRID_DELETE = 386,
    IDI_GRID_RANDOM = 387,
    IDI_GRID_CLEAR = 388,

    // The aquarium settings dialog: its backdrop (488 x 486), the check box
    // off and on and the round lamp on and off (16 x 16), the About icon (16 x 16).
    IDB_AQUARIUM_SETTINGS_BACK = 272,
    IDB_BOX_OFF = 274,
    IDB_BOX_ON = 275,
    IDB_RADIO_ON = 276,
    IDB_RADIO_OFF = 277,
    IDI_ABOUT = 138,

    // The tool bar's icons, 40 x 40 (the bar also shows IDI_ADD_FISH and IDI_RIPPLE, 32 x 32).
    IDI_FEED_FISH = 133,
    IDI_CAMERA = 136,
    IDI_AQUARIUM_SETTINGS = 137,
    IDI_TOUCH_FISH = 160,
    IDI_RIPPLE = IDI_CUSTOM_IMAGE,

    // The view's tool cursors, 32 x 32: with the button up and held down.
    IDC_GAME_UP = 379,
    IDC_GAME_DOWN = 380,
    IDC_TOUCH_UP = 158,
    IDC_TOUCH_DOWN = 159,
    IDC_FEED_UP = 163,
    IDC_FEED_DOWN = 164,
    IDC_LARGER_UP = 167,
    IDC_LARGER_DOWN = 177,
    IDC_SMALLER_UP = 169,
    IDC_SMALLER_DOWN = 178,
    IDC_RIPPLE = 234,
    IDC_ZOOM_IN_UP = 252,
    IDC_ZOOM_IN_DOWN = 249,
    IDC_ZOOM_OUT_UP = 250,
    IDC_ZOOM_OUT_DOWN = 251,
    // Asked for by tool 1039 and held by no one: that tool shows no cursor.
    IDC_TOOL1039_UP = 170,
    IDC_TOOL1039_DOWN = 176,
};

// Needs no display. A cursor's image carries its hot spot as the
// wxIMAGE_OPTION_CUR_HOTSPOT_X/Y options.
wxImage LoadUiImage(int id);
wxBitmap LoadUiBitmap(int id);
// Cursor entries only; an invalid cursor for any other id.
wxCursor LoadUiCursor(int id);

}  // namespace pelagora::res
