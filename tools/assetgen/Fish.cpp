/*
 * Chooses the painter for a fish species slot and passes it a seed derived from that slot.
 */
#include "Painters.h"

namespace assetgen {

using namespace paint;

// Every species slot has a picture painted to its own model's parts.
Canvas PaintFishTexture(int slot)
{
    // Each slot gets its own seed. For example, slot 3 gives 10000 + 3 × 7919 = 33757.
    uint32_t seed = 10000u + static_cast<uint32_t>(slot) * 7919u;
    switch (slot) {
    case 0: return PaintTelescopeGoldfishTexture(seed);
    case 1: return PaintDiscusTexture(seed);
    case 2: return PaintGuppyTexture(seed);
    case 3: return PaintAngelfishTexture(seed);
    case 4: return PaintRedDevilTexture(seed);
    case 5: return PaintBlueTangTexture(seed);
    case 6: return PaintAsianArowanaTexture(seed);
    case 7: return PaintLoachTexture(seed);
    case 8: return PaintPerchTexture(seed);
    case 9: return PaintBluegillTexture(seed);
    case 10: return PaintKoiTexture(seed);
    case 11: return PaintCatfishTexture(seed);
    case 12: return PaintPaleChubTexture(seed);
    case 13: return PaintNeonTetraTexture(seed);
    case 14: return PaintHumpbackWhaleTexture(seed);
    case 15: return PaintRedBettaTexture(seed);
    case 16: return PaintRanchuTexture(seed);
    case 17: return PaintGreyMulletTexture(seed);
    case 18: return PaintMedakaTexture(seed);
    case 19: return PaintOceanSunfishTexture(seed);
    case 20: return PaintMantaTexture(seed);
    case 21: return PaintYellowfinTunaTexture(seed);
    case 22: return PaintSculpinTexture(seed);
    case 23: return PaintAmagoTexture(seed);
    // Slot 24 ends up here, and so does any value outside 0–23.
    default: return PaintSockeyeSalmonTexture(seed);
    }
}

} // namespace assetgen
