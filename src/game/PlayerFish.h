#pragma once
#include <cstdint>
#include <memory>

#include "fish/FishSockeyeSalmon.h"
#include "game/Namespace.h"

namespace pelagora::game {

// The fish the user steers: the player's fish model, which the game draws
// where the mouse points, mapped from screen pixels to the tank. The model
// draws random numbers as it is built, so it is made by Make, in the step of
// the owner's start-up where those draws belong, not with this object.
class CPlayerFish {
public:
    // screenWidth and screenHeight: the screen the view fills, in pixels.
    CPlayerFish(int screenWidth = 1680, int screenHeight = 1050);
    virtual ~CPlayerFish() = default;

    // Builds the player's fish model.
    void Make();
    // Sets the swim range, the target and the drawing depth.
    void Init(float x, float y, float z);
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
    std::unique_ptr<CFishSockeyeSalmon> m_fish;
};

}  // namespace pelagora::game
