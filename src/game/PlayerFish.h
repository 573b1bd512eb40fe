#pragma once
#include <cstdint>

#include "fish/FishBenizake.h"

// The fish the user steers: the player's fish model drawn where the mouse
// points, mapped from screen pixels to the tank.
class CPlayerFish {
public:
    // screenWidth and screenHeight: the screen the view fills, in pixels.
    CPlayerFish(int screenWidth = 1680, int screenHeight = 1050);
    virtual ~CPlayerFish() = default;

    void Init(float x, float y, float z);
    void DrawAtMouse(uint8_t facingLeft, int mouseX, int mouseY);
    void SetTarget(float x, float y, float z);
    // The tank point a mouse pixel maps to (z is the drawing depth).
    void MapMouse(int mouseX, int mouseY, float& x, float& y) const;
    void SetScreenSize(int width, int height);

    struct {
        float x, y, z;
    } m_targetPos = {};
    float m_fDepth = 0.0f;
    int m_nCenterX;
    int m_nCenterY;
    CFishBenizake m_fish;
};
