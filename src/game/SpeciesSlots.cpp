#include "game/SpeciesSlots.h"

namespace {
constexpr SpeciesSlot Plain(SlotDrawArgs args, int points) { return {args, false, {1, 1, 1}, points, false}; }
constexpr SpeciesSlot Scaled(float x, float y, float z, SlotDrawArgs args, int points)
{
    return {args, true, {x, y, z}, points, false};
}
constexpr SpeciesSlot Predator(SlotDrawArgs args) { return {args, false, {1, 1, 1}, 0, true}; }
using A = SlotDrawArgs;
}  // namespace

const SpeciesSlot kSpeciesSlotTable[kSpeciesSlots] = {
    Scaled(1, 0.5f, 1, A::Mouse, 1),     // 0 DemeKin
    Scaled(1.2f, 0.3f, 1, A::Zero, 1),   // 1 TurquoiseDiscus
    Plain(A::Zero, 1),                   // 2 GuppyBlueGrass
    Plain(A::Zero, 1),                   // 3 Angel
    Scaled(0.5f, 1.5f, 1, A::Zero, 2),   // 4 RedDevil
    Plain(A::None, 3),                   // 5 BlueTang
    Plain(A::Zero, 1),                   // 6 AsiaArowana
    Plain(A::Zero, 1),                   // 7
    Predator(A::None),                   // 8
    Plain(A::None, 2),                   // 9
    Predator(A::Zero),                   // 10 Koi
    Plain(A::Zero, 1),                   // 11 Namazu
    Plain(A::Zero, 5),                   // 12 Oikawa
    Plain(A::Zero, 1),                   // 13 NeonTetra
    Predator(A::Zero),                   // 14 Zatou
    Plain(A::Zero, 2),                   // 15 RedBetta
    Plain(A::Zero, 5),                   // 16 Rantyu
    Predator(A::Zero),                   // 17 Bora
    Plain(A::Zero, 1),                   // 18 MedakaF
    Plain(A::Zero, 5),                   // 19 Manbou
    Predator(A::Zero),                   // 20 Manta
    Plain(A::None, 1),                   // 21 Kihada
    Predator(A::None),                   // 22 Kazika
    Plain(A::Zero, 1),                   // 23 Amago
};
