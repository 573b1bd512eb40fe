#pragma once
#include <cstring>
#include "assets/Namespace.h"

namespace pelagora::assets {

// Pictures asked for by name rather than by resource id: the plant set-up's own
// textures. They are held as plain "BITMAP" resources (24-bit BMP files).
struct ProgramPicture {
    const char* name;
    int id;
};

inline constexpr ProgramPicture kProgramPictures[] = {
    {"KikuM0", 3000},       // the radial plant's leaves, stems and blossoms
    {"3HakuMokuren", 3001}, // magnolia petals and bark
    {"HakuMokuren", 3002},  // a magnolia blossom on its branch
};

// The "BITMAP" id of the named picture; -1 for a name the program holds no picture of.
inline int ProgramPictureId(const char* name)
{
    if (!name) return -1;
    for (const ProgramPicture& p : kProgramPictures)
        if (std::strcmp(p.name, name) == 0) return p.id;
    return -1;
}

}  // namespace pelagora::assets
