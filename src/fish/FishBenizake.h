/*
 * A fish with empty Animate and DrawParts, a grace-frame count starting at 200, and a score.
 */
#pragma once
#include <cstdint>

#include "fish/FishBase.h"

class CFishBenizake : public CFishBase {
public:
    CFishBenizake();
    void Draw(uint8_t facingLeft);
    int m_nGraceFrames = 200;
    int m_nScore = 0;

protected:
    void Animate(FishFrame&) override {}
    void DrawParts(const FishFrame&) override {}
};
