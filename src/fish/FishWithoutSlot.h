#pragma once
#include "fish/FishBase.h"

// A fish class that no species slot uses: it is built and given a swim range
// like the others, but it has no model and is never drawn.
class CFishWithoutSlot : public CFishBase {
public:
    // Draws nothing and does not move.
    void Draw(int) final {}

protected:
    explicit CFishWithoutSlot(const FishClassInfo& info);
    void Animate(FishFrame&) final {}
    void DrawParts(const FishFrame&) final {}
};
