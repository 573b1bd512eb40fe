/*
 * Holds the screen centre used to map mouse pixels to tank coordinates, and owns the player's fish
 * model once Make builds it.
 */
#include "game/PlayerFish.h"
#include "game/Namespace.h"

namespace pelagora::game {

CPlayerFish::CPlayerFish(int screenWidth, int screenHeight)
    : m_nCenterX(screenWidth / 2), m_nCenterY(screenHeight / 2)
{
}

void CPlayerFish::SetScreenSize(int width, int height)
{
    m_nCenterX = width / 2;
    m_nCenterY = height / 2;
}

void CPlayerFish::MapMouse(int mouseX, int mouseY, float& x, float& y) const
{
    // A screen of a pixel or less has no centre to measure from: take the middle.
    if (m_nCenterX <= 0 || m_nCenterY <= 0) {
        x = y = 0.0f;
        return;
    }
    const double cx = m_nCenterX, cy = m_nCenterY;
    // x spans -50..50 and y spans 28..-28 across the screen. With a 1680 x 1050 screen (centre
    // 840, 525), mouse (0, 0) maps to (-50, 28) and (840, 525) maps to (0, 0).
    x = static_cast<float>((-50.0 / cx) * (cx - mouseX));
    y = static_cast<float>(-(mouseY - cy) * (28.0 / cy));
}

// Replaces and destroys any model made earlier.
void CPlayerFish::Make() { m_fish = std::make_unique<CFishSockeyeSalmon>(); }

// Needs Make to have run first, since the model is dereferenced.
void CPlayerFish::Init(float x, float y, float z)
{
    m_fish->SetSwimRange(-50.0f, 50.0f, 3.0f, -30.5f, -75.0f, -75.0f);
    m_targetPos = {x, y, z};
    m_fDepth = z;
}

void CPlayerFish::SetTarget(float x, float y, float z) { m_targetPos = {x, y, z}; }

}  // namespace pelagora::game
