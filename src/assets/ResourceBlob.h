#pragma once
#include <cstddef>
#include <span>
#include "assets/Namespace.h"

namespace pelagora::assets {

// One picture, sound or cursor carried inside the program. The "RCAD" entries are
// the stored (scrambled) files of the extraction; "BITMAP", "ICON" and "CURSOR"
// entries hold plain files (BMP for bitmaps, PNG for icons and cursors).
struct CResourceBlob {
    const char* type;
    int id;
    const char* name;
    const unsigned char* data;
    size_t size;
    int hotX; // cursors: the hot spot; -1 otherwise
    int hotY;
};

// The entry of that type and id, or null when the program holds none.
const CResourceBlob* FindResource(const char* type, int id);
std::span<const CResourceBlob> AllResources();

}  // namespace pelagora::assets
