#pragma once
// The program's pictures and sound, one painter per kind of asset.
#include <cstdint>
#include <functional>
#include <vector>

#include "Paint.h"
#include "fish/FishTextureLayout.h"

using namespace pelagora::fish;

namespace assetgen {

// Underwater backdrops 0 to 3, 640 x 480.
paint::Canvas PaintBackground(int index);
// Bubble sprites 1 and 2 (black where nothing shows: they are added to the scene).
paint::Canvas PaintBubble(int index);
// Plant texture i (2000 + i), 256 x 256.
paint::Canvas PaintPlantTexture(int index);
// The pictures the plant set-up loads by name, 256 x 256: the radial plant's leaves,
// stems and blossoms ("KikuM0"), magnolia petals and bark ("3HakuMokuren") and a
// magnolia blossom ("HakuMokuren").
paint::Canvas PaintKikuMPicture();
paint::Canvas PaintMagnoliaPetals();
paint::Canvas PaintMagnoliaBlossom();
// First texture of species slot k (24: the player's fish), 256 x 256. Picture
// columns run from head (left) to tail, rows from the back (top) to the belly.
paint::Canvas PaintFishTexture(int slot);
// Each species' picture, painted part by part into the regions its model
// samples (one Fish<species>Picture.cpp each); by slot.
paint::Canvas PaintTelescopeGoldfishTexture(uint32_t seed);  // 0
paint::Canvas PaintDiscusTexture(uint32_t seed);  // 1
paint::Canvas PaintGuppyTexture(uint32_t seed);  // 2
paint::Canvas PaintAngelfishTexture(uint32_t seed);  // 3
paint::Canvas PaintRedDevilTexture(uint32_t seed);  // 4
paint::Canvas PaintBlueTangTexture(uint32_t seed);  // 5
paint::Canvas PaintAsianArowanaTexture(uint32_t seed);  // 6
paint::Canvas PaintLoachTexture(uint32_t seed);  // 7
paint::Canvas PaintPerchTexture(uint32_t seed);  // 8
paint::Canvas PaintBluegillTexture(uint32_t seed);  // 9
paint::Canvas PaintKoiTexture(uint32_t seed);  // 10
paint::Canvas PaintCatfishTexture(uint32_t seed);  // 11
paint::Canvas PaintPaleChubTexture(uint32_t seed);  // 12
paint::Canvas PaintNeonTetraTexture(uint32_t seed);  // 13
paint::Canvas PaintHumpbackWhaleTexture(uint32_t seed);  // 14
paint::Canvas PaintRedBettaTexture(uint32_t seed);  // 15
paint::Canvas PaintRanchuTexture(uint32_t seed);  // 16
paint::Canvas PaintGreyMulletTexture(uint32_t seed);  // 17
paint::Canvas PaintMedakaTexture(uint32_t seed);  // 18
paint::Canvas PaintOceanSunfishTexture(uint32_t seed);  // 19
paint::Canvas PaintMantaTexture(uint32_t seed);  // 20
paint::Canvas PaintYellowfinTunaTexture(uint32_t seed);  // 21
paint::Canvas PaintSculpinTexture(uint32_t seed);  // 22
paint::Canvas PaintAmagoTexture(uint32_t seed);  // 23
paint::Canvas PaintSockeyeSalmonTexture(uint32_t seed);  // 24, the player's fish

// The effect sound: a short water gulp, mono 16-bit samples at the rate.
std::vector<int16_t> SynthesizeGulp(int sampleRate);

// Interface pictures (opaque): the status strip, 2016 x 64, whose key colour
// 0xD3D6D2 marks what is cut away; the caption bar's left end, middle, right end
// and buttons; the border tile.
paint::Canvas PaintStatusStrip();
paint::Canvas PaintCaptionLeft();
paint::Canvas PaintCaptionMiddle();
paint::Canvas PaintCaptionRight();
paint::Canvas PaintCaptionButtons();
paint::Canvas PaintBorderTile();
// The grids of the fish (bitmap 129, 25 species) and plants (bitmap 269, 17
// kinds) settings dialogs, cells of 100 x 90 from (2, 32), drawn at the client origin.
paint::Canvas PaintFishGrid();
paint::Canvas PaintPlantsGrid();
// The grid dialogs' button icons, 16 x 16 with alpha: add, delete, random, clear.
paint::Canvas PaintGridAddIcon();
paint::Canvas PaintGridDeleteIcon();
paint::Canvas PaintGridRandomIcon();
paint::Canvas PaintGridClearIcon();
// Icons with alpha: the application (32), the strip's buttons (32; music 24).
paint::Canvas PaintAppIcon();
paint::Canvas PaintExitIcon();
paint::Canvas PaintAddFishIcon();
paint::Canvas PaintImageIcon();
paint::Canvas PaintMusicIcon();
// The own-pictures switch, 16 x 16: a green square when on, a black one when off.
paint::Canvas PaintSwitchIcon(bool on);
// The hand over links and buttons, hot spot (6, 0).
paint::Canvas PaintLinkCursor();

// The tool bar's icons, 40 x 40 with alpha.
paint::Canvas PaintFeedIcon();
paint::Canvas PaintTouchIcon();
paint::Canvas PaintCameraIcon();
paint::Canvas PaintTankSettingsIcon();
// The aquarium settings dialog: its backdrop (opaque, 488 x 486, the dialog's
// client area), the check box and the round lamp off and on, and the About
// icon (16 x 16 with alpha).
paint::Canvas PaintAquariumSettingsBack();
paint::Canvas PaintCheckBoxPicture(bool on);
paint::Canvas PaintLampPicture(bool on);
paint::Canvas PaintAboutIcon();

// The view's tool cursors, 32 x 32 with alpha; ToolCursors() lists them with their hot spots.
struct ToolCursor {
    int id;
    const char* name;
    int hotX, hotY;
    paint::Canvas (*painter)();
};
std::vector<ToolCursor> ToolCursors();

} // namespace assetgen
