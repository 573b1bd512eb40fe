#include "Painters.h"

namespace assetgen {

using namespace paint;

// Every species slot has a picture painted to its own model's parts.
Canvas PaintFishTexture(int slot)
{
    uint32_t seed = 10000u + static_cast<uint32_t>(slot) * 7919u;
    switch (slot) {
    case 0: return PaintDemeKinTexture(seed);
    case 1: return PaintDiscusTexture(seed);
    case 2: return PaintGuppyTexture(seed);
    case 3: return PaintAngelPicture(seed);
    case 4: return PaintRedDevilTexture(seed);
    case 5: return PaintBlueTangTexture(seed);
    case 6: return PaintAsiaArowanaTexture(seed);
    case 7: return PaintSlot7Texture(seed);
    case 8: return PaintSlot8Texture(seed);
    case 9: return PaintSlot9Texture(seed);
    case 10: return PaintKoiTexture(seed);
    case 11: return PaintCatfishTexture(seed);
    case 12: return PaintPaleChubTexture(seed);
    case 13: return PaintNeonTetraTexture(seed);
    case 14: return PaintHumpbackTexture(seed);
    case 15: return PaintRedBettaTexture(seed);
    case 16: return PaintRanchuTexture(seed);
    case 17: return PaintBoraTexture(seed);
    case 18: return PaintMedakaTexture(seed);
    case 19: return PaintManbouTexture(seed);
    case 20: return PaintMantaTexture(seed);
    case 21: return PaintKihadaTexture(seed);
    case 22: return PaintKazikaTexture(seed);
    case 23: return PaintAmagoPicture(seed);
    default: return PaintRedSalmonPicture(seed);
    }
}

} // namespace assetgen
