#pragma once
// Every picture and sound the program carries, by resource type and id.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "FileFormats.h"
#include "Paint.h"

namespace assetgen {

struct BuiltAsset {
    paint::Bytes file;                     // the file as the program reads it
    std::optional<paint::Canvas> picture;  // what it shows, for the contact sheet
    std::vector<int16_t> samples;          // what it sounds like
};

struct AssetRecipe {
    std::string type;  // "RCAD" (stored scrambled), "BITMAP", "ICON", "CURSOR"
    int id;
    std::string name;
    int hotX = -1, hotY = -1;  // cursors only
    std::function<BuiltAsset()> build;
};

std::vector<AssetRecipe> Catalog();

// Stored form of a "RCAD" file: each byte minus its key entry, the inverse of the
// program's conversion.
paint::Bytes Scramble(const paint::Bytes& plain);

} // namespace assetgen
