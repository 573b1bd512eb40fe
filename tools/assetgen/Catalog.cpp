/*
 * Builds the list of every generated asset as a recipe holding a resource type, an id, a name, a
 * hotspot and a painter that runs only when called, and provides the byte scrambling applied to
 * asset files. Each painter paints a Canvas, and one of three encoders turns it into file bytes
 * while keeping the canvas as the picture to show. The loops' bounds and skips decide which ids
 * exist, and the plant set-up pictures take their ids and names from kProgramPictures, paired by
 * index with their painters.
 */
#include "Catalog.h"

#include <algorithm>
#include <iterator>

#include "Painters.h"
#include "assets/AssetKey.h"
#include "assets/ProgramPictures.h"

using namespace pelagora::assets;

namespace assetgen {

using namespace paint;

namespace {

// The file is encoded from the canvas before the canvas is moved into the picture; swapping these
// would encode a moved-from canvas.
BuiltAsset Bmp24(Canvas c)
{
    BuiltAsset a;
    a.file = EncodeBmp24(c.Width(), c.Height(), ToRgb8(c));
    a.picture = std::move(c);
    return a;
}

// An 8-bit picture through a palette of 256 shades between black and the tint.
BuiltAsset Bmp8Shades(Canvas c, Rgb tint)
{
    // Entry i is the tint scaled by i/255, packed as 0xRRGGBB, so entry 0 is black and entry 255
    // is the tint itself.
    std::vector<uint32_t> palette(256);
    for (int i = 0; i < 256; ++i) {
        auto ch = [&](float k) { return static_cast<uint32_t>(Clamp01(k * i / 255.0f) * 255.0f + 0.5f); };
        palette[i] = ch(tint.r) << 16 | ch(tint.g) << 8 | ch(tint.b);
    }
    Bytes idx;
    idx.reserve(static_cast<size_t>(c.Width()) * c.Height());
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) {
            // The index is the pixel's largest channel ratio to the tint: a pixel at half the tint
            // gives 0.5, and 0.5*255+0.5 rounds to 128.
            float level = std::max(std::max(c.Get(x, y).r / tint.r, c.Get(x, y).g / tint.g), c.Get(x, y).b / tint.b);
            idx.push_back(static_cast<uint8_t>(Clamp01(level) * 255.0f + 0.5f));
        }
    BuiltAsset a;
    a.file = EncodeBmp8(c.Width(), c.Height(), idx, palette);
    // Show what the program will see.
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) {
            // The canvas is overwritten with palette colours so the kept picture shows the
            // quantised result, not the painted one.
            uint32_t p = palette[idx[static_cast<size_t>(y) * c.Width() + x]];
            c.Set(x, y, Hex(p));
        }
    a.picture = std::move(c);
    return a;
}

BuiltAsset PngRgba(Canvas c)
{
    BuiltAsset a;
    // Four channels per pixel keep the painted alpha for icons and cursors.
    a.file = EncodePng(c.Width(), c.Height(), 4, ToRgba8(c));
    a.picture = std::move(c);
    return a;
}

} // namespace

std::vector<AssetRecipe> Catalog()
{
    std::vector<AssetRecipe> list;
    // Index i picks the background's mood; the lambda captures i by value so each recipe paints
    // its own scene later.
    const int backgroundIds[4] = {154, 155, 261, 263};
    for (int i = 0; i < 4; ++i)
        list.push_back({"RCAD", backgroundIds[i], "BackGround" + std::to_string(i), -1, -1,
                        [i] { return Bmp24(PaintBackground(i)); }});
    // The samples are kept beside the WAV bytes, both at 22050 per second.
    list.push_back({"RCAD", 227, "Music", -1, -1, [] {
                        BuiltAsset a;
                        a.samples = SynthesizeGulp(22050);
                        a.file = EncodeWav16(22050, a.samples);
                        return a;
                    }});
    list.push_back({"RCAD", 166, "Particle1", -1, -1, [] { return Bmp24(PaintBubble(1)); }});
    // Unlike Particle1, this bubble is stored as 8-bit shades of a pale tint.
    list.push_back({"RCAD", 308, "Particle2", -1, -1, [] { return Bmp8Shades(PaintBubble(2), Hex(0xE0FFF8)); }});
    // Inclusive bound: 25 fish recipes, ids 10000 to 10024.
    for (int k = 0; k <= 24; ++k)
        list.push_back({"RCAD", 10000 + k, "fish" + std::to_string(k), -1, -1,
                        [k] { return Bmp24(PaintFishTexture(k)); }});
    // Plant textures 1 and 7 are asked for but were never part of the set.
    for (int i = 0; i <= 17; ++i) {
        // Leaves 16 plant recipes, ids 2000 to 2017 without 2001 and 2007.
        if (i == 1 || i == 7) continue;
        list.push_back({"RCAD", 2000 + i, "cao" + std::to_string(i), -1, -1,
                        [i] { return Bmp24(PaintPlantTexture(i)); }});
    }
    // The interface: opaque bitmaps, icons and cursors with alpha.
    const struct {
        int id;
        const char* name;
        Canvas (*paint)();
    } bitmaps[] = {{142, "CaptionButtons", PaintCaptionButtons}, {143, "CaptionLeft", PaintCaptionLeft},
                   {144, "CaptionMiddle", PaintCaptionMiddle},   {147, "CaptionRight", PaintCaptionRight},
                   {148, "BorderTile", PaintBorderTile},         {153, "StatusStrip", PaintStatusStrip},
                   {129, "FishGrid", PaintFishGrid},             {269, "PlantsGrid", PaintPlantsGrid}},
      icons[] = {{128, "Pelagora", PaintAppIcon},         {133, "FeedFish", PaintFeedIcon},
                 {136, "Camera", PaintCameraIcon},        {137, "AquariumSettings", PaintTankSettingsIcon},
                 {160, "TouchFish", PaintTouchIcon},      {175, "ExitGame", PaintExitIcon},
                 {180, "AddFish", PaintAddFishIcon},      {232, "CustomImage", PaintImageIcon},
                 {253, "CustomMusic", PaintMusicIcon},
                 {183, "ImageSwitchOff", [] { return PaintSwitchIcon(false); }},
                 {184, "ImageSwitchOn", [] { return PaintSwitchIcon(true); }},
                 {385, "GridAdd", PaintGridAddIcon},      {386, "GridDelete", PaintGridDeleteIcon},
                 {387, "GridRandom", PaintGridRandomIcon}, {388, "GridClear", PaintGridClearIcon}};
    // Each painter pointer is copied into its lambda, since the local table is gone when recipes
    // run.
    for (const auto& b : bitmaps) list.push_back({"BITMAP", b.id, b.name, -1, -1, [p = b.paint] { return Bmp24(p()); }});
    // The plant set-up's pictures, asked for by name.
    Canvas (*const pictures[])() = {PaintKikuMPicture, PaintMagnoliaPetals, PaintMagnoliaBlossom};
    // Keeps the painters and kProgramPictures the same length, so index i pairs a painter with its
    // id and name.
    static_assert(std::size(pictures) == std::size(kProgramPictures));
    for (size_t i = 0; i < std::size(kProgramPictures); ++i)
        list.push_back({"BITMAP", kProgramPictures[i].id, kProgramPictures[i].name, -1, -1,
                        [p = pictures[i]] { return Bmp24(p()); }});
    for (const auto& i : icons) list.push_back({"ICON", i.id, i.name, -1, -1, [p = i.paint] { return PngRgba(p()); }});
    // The aquarium settings dialog: its backdrop, and its options' boxes and lamps drawn over it.
    list.push_back({"BITMAP", 272, "AquariumSettingsBack", -1, -1, [] { return Bmp24(PaintAquariumSettingsBack()); }});
    list.push_back({"ICON", 274, "BoxOff", -1, -1, [] { return PngRgba(PaintCheckBoxPicture(false)); }});
    list.push_back({"ICON", 275, "BoxOn", -1, -1, [] { return PngRgba(PaintCheckBoxPicture(true)); }});
    list.push_back({"ICON", 276, "LampOn", -1, -1, [] { return PngRgba(PaintLampPicture(true)); }});
    list.push_back({"ICON", 277, "LampOff", -1, -1, [] { return PngRgba(PaintLampPicture(false)); }});
    list.push_back({"ICON", 138, "About", -1, -1, [] { return PngRgba(PaintAboutIcon()); }});
    // Cursors are the only recipes here with a hotspot other than -1, -1.
    list.push_back({"CURSOR", 281, "LinkHand", 6, 0, [] { return PngRgba(PaintLinkCursor()); }});
    // Tool cursors carry their own ids, names and hotspots.
    for (const ToolCursor& t : ToolCursors())
        list.push_back({"CURSOR", t.id, t.name, t.hotX, t.hotY, [p = t.painter] { return PngRgba(p()); }});
    return list;
}

// Each output byte is the input byte minus the key byte at (i+1) mod the key length, wrapping mod
// 256; the last key entry is used at i = length-2 and entry 0 at i = length-1. The output is as
// long as the input, and adding the same key bytes back restores it.
Bytes Scramble(const Bytes& plain)
{
    Bytes out(plain.size());
    for (size_t i = 0; i < plain.size(); ++i) {
        size_t n = i + 1;
        out[i] = static_cast<uint8_t>(plain[i] - static_cast<uint8_t>(kAssetKey[n % kAssetKeyLength]));
    }
    return out;
}

} // namespace assetgen
