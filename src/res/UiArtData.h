#pragma once

// One embedded picture: rows top to bottom, RGB or RGBA bytes per pixel.
struct UiArtEntry {
    int id;
    int width, height;
    int channels;
    int hotX, hotY;  // cursors only
    const unsigned char* pixels;
};

extern const UiArtEntry g_uiArtTable[];
extern const int g_uiArtCount;
