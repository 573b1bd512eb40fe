/*
 * Defines the per-slot table of draw arguments, optional scale, catch points and predator flag.
 * Three constexpr helpers fill each entry in the struct's field order.
 */
#include "game/SpeciesSlots.h"
#include "game/Namespace.h"

namespace pelagora::game {

namespace {
// Unscaled: scale 1, 1, 1 with the flag off, so only points and draw arguments differ.
constexpr SpeciesSlot Plain(SlotDrawArgs args, int points) { return {args, false, {1, 1, 1}, points, false}; }
// Scaled: sets the flag and the x, y, z scale.
constexpr SpeciesSlot Scaled(float x, float y, float z, SlotDrawArgs args, int points)
{
    return {args, true, {x, y, z}, points, false};
}
// Predators are worth 0 points and are unscaled.
constexpr SpeciesSlot Predator(SlotDrawArgs args) { return {args, false, {1, 1, 1}, 0, true}; }
using A = SlotDrawArgs;
}  // namespace

// Indexed by slot. The Predator entries sit at 8, 10, 14, 17, 20 and 22, matching kPredatorSlots,
// and prey are worth 1, 2, 3 or 5 points.
const SpeciesSlot kSpeciesSlotTable[kSpeciesSlots] = {
    Scaled(1, 0.5f, 1, A::Mouse, 1),     // 0 TelescopeGoldfish
    Scaled(1.2f, 0.3f, 1, A::Zero, 1),   // 1 Discus
    Plain(A::Zero, 1),                   // 2 Guppy
    Plain(A::Zero, 1),                   // 3 Angel
    Scaled(0.5f, 1.5f, 1, A::Zero, 2),   // 4 RedDevil
    Plain(A::None, 3),                   // 5 BlueTang
    Plain(A::Zero, 1),                   // 6 AsianArowana
    Plain(A::Zero, 1),                   // 7
    Predator(A::None),                   // 8
    Plain(A::None, 2),                   // 9
    Predator(A::Zero),                   // 10 Koi
    Plain(A::Zero, 1),                   // 11 Catfish
    Plain(A::Zero, 5),                   // 12 PaleChub
    Plain(A::Zero, 1),                   // 13 NeonTetra
    Predator(A::Zero),                   // 14 HumpbackWhale
    Plain(A::Zero, 2),                   // 15 RedBetta
    Plain(A::Zero, 5),                   // 16 Ranchu
    Predator(A::Zero),                   // 17 GreyMullet
    Plain(A::Zero, 1),                   // 18 Medaka
    Plain(A::Zero, 5),                   // 19 OceanSunfish
    Predator(A::Zero),                   // 20 Manta
    Plain(A::None, 1),                   // 21 YellowfinTuna
    Predator(A::None),                   // 22 Sculpin
    Plain(A::Zero, 1),                   // 23 Amago
};

}  // namespace pelagora::game
