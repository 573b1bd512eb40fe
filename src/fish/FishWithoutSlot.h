#pragma once
#include "fish/FishBase.h"
#include "fish/Namespace.h"

namespace pelagora::fish {

// A fish class that no species slot uses: it is built and given a swim range
// like the others, but it has no model and is never drawn.
class CFishWithoutSlot : public CFishBase {
public:
    // Draws nothing and does not move.
    void Draw(int) final {}

protected:
    // The head point the class seeds its bounding box with: that of the
    // classes of slots 7 to 9, or that of slots 10 and 19.
    enum class HeadSeed { Slots7To9, Slots10And19 };
    explicit CFishWithoutSlot(HeadSeed seed);
    void Animate(FishFrame&) final {}
    void DrawParts(const FishFrame&) final {}
};

}  // namespace pelagora::fish
