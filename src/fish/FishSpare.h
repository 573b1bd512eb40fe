#pragma once
#include "fish/FishBase.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

// Fish classes that the program keeps but never draws: each has the common
// fish shape, a constructor with its four draws, the swim range and the box
// of the player's fish, and no parts, waves or movement of its own. They
// belong to no species slot and have no picture; the array sizing takes no
// kind for them, so none is ever made but by a test.
template <int N>
class CFishSpare : public CFishBase {
public:
    static constexpr int kMaxRecords = 12;

    CFishSpare();

    // How many wave records the class has (11 or 12) and whether it keeps the
    // mode of a Draw.
    static int RecordCount();
    static bool HasDrawMode();

    // Record 0 the tail wave, 1 and 2 the mouth; the rest as each class sets them.
    FishWave m_records[kMaxRecords];

protected:
    void Animate(FishFrame&) override {}
    void DrawParts(const FishFrame&) override {}
};

using CFishSpare1 = CFishSpare<1>;
using CFishSpare2 = CFishSpare<2>;
using CFishSpare3 = CFishSpare<3>;
using CFishSpare4 = CFishSpare<4>;
using CFishSpare5 = CFishSpare<5>;
using CFishSpare6 = CFishSpare<6>;
using CFishSpare7 = CFishSpare<7>;
using CFishSpare8 = CFishSpare<8>;

extern template class CFishSpare<1>;
extern template class CFishSpare<2>;
extern template class CFishSpare<3>;
extern template class CFishSpare<4>;
extern template class CFishSpare<5>;
extern template class CFishSpare<6>;
extern template class CFishSpare<7>;
extern template class CFishSpare<8>;

}  // namespace pelagora::fish
