// Selection-buffer picking: the fish under the cursor and the tank point under it.
#include <GL/glu.h>

#include "game/SpeciesSlots.h"
#include "geometry/TankBounds.h"
#include "view/AquariumView.h"
#include "view/Namespace.h"

namespace pelagora::view {

void DrawPickQuad()
{
    glBegin(GL_QUADS);
    glVertex3f(-1.0f, -1.0f, -1.0f);
    glVertex3f(1.0f, -1.0f, -1.0f);
    glVertex3f(1.0f, 1.0f, -1.0f);
    glVertex3f(-1.0f, 1.0f, -1.0f);
    glEnd();
}

int CAquariumView::PickPass(float regionW, float regionH, float x, float y, float z, const std::function<void()>& shape)
{
    GLuint buffer[512];
    GLint viewport[4];
    glPushMatrix();
    glGetIntegerv(GL_VIEWPORT, viewport);
    glSelectBuffer(512, buffer);
    // In select mode nothing reaches the framebuffer; each primitive drawn inside the pick region
    // adds a hit record to the buffer instead.
    glRenderMode(GL_SELECT);
    glInitNames();
    glPushName(0);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // The region is in desktop pixels, so that it covers as much of what is
    // drawn at any desktop scale.
    const double scale = m_pHost ? m_pHost->PixelScale() : 1.0;
    // GL counts window y from the bottom: in a 600-pixel-high viewport, pointer y 100 becomes 500;
    // at pixel scale 2 a 30 x 70 region covers 60 x 140.
    gluPickMatrix(m_nMouseX, viewport[3] - m_nMouseY, regionW * scale, regionH * scale, viewport);
    gluPerspective(45.0, static_cast<double>(viewport[2]) / (viewport[3] ? viewport[3] : 1), 0.1, 1000.0);
    glMatrixMode(GL_MODELVIEW);
    glTranslatef(x, y, z);
    shape();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    const int hits = glRenderMode(GL_RENDER);
    glPopMatrix();
    return hits;
}

void CAquariumView::PickFish()
{
    // One pick per left-button press: the flag is cleared first, so later frames do nothing until
    // it is set again.
    if (!m_bLButtonDown) return;
    m_bLButtonDown = 0;
    CFishBase* picked = nullptr;
    int pickedKind = -1;
    for (int kind = 0; kind < kFishKindsUsed; ++kind) {
        const int count = m_game.FishInKind(kind);
        for (int j = 0; j < count; ++j) {
            CFishBase& fish = *m_game.FishAt(kind, j);
            // Every fish gets its own select pass with a unit quad at its position, even after a
            // hit; only the first hit, in kind then index order, is kept.
            const int hits = PickPass(30.0f, 70.0f, fish.m_fPosX, fish.m_fPosY, fish.m_fPosZ, DrawPickQuad);
            if (hits > 0 && !picked) {
                picked = &fish;
                pickedKind = kind;
            }
        }
    }
    // Kinds at or beyond kSpeciesSlots are never acted on, even when hit.
    if (!picked || pickedKind >= kSpeciesSlots) return;
    if (m_nToolMode == kToolTouch) {
        if (picked->InDepthBand()) picked->Turn(0.0f, 1, 4);
    } else if (m_nToolMode == kToolGrow || m_nToolMode == kToolShrink) {
        picked->AdjustSize(1.0f, m_nToolMode == kToolGrow);
    }
}

float CAquariumView::PickWorldX()
{
    // Strips are tried in layout order; the first hit gives x, and with no hit the previous pick's
    // x is returned.
    for (const PlantPos& strip : m_layout->PickingStripsX()) {
        if (PickPass(15.0f, 15.0f, strip.x, strip.y, strip.z, [this] { glCallList(m_layout->m_sceneLists[7]); }) > 0) {
            m_fLastPickX = strip.x;
            break;
        }
    }
    return m_fLastPickX;
}

float CAquariumView::PickWorldY()
{
    for (const PlantPos& strip : m_layout->PickingStripsY()) {
        if (PickPass(15.0f, 15.0f, strip.x, strip.y, strip.z, [this] { glCallList(m_layout->m_sceneLists[8]); }) > 0) {
            m_fLastPickY = strip.y;
            break;
        }
    }
    return m_fLastPickY;
}

void CAquariumView::PickClickPoint()
{
    glColor4f(1.0f, 1.0f, 1.0f, 0.0f);
    m_layout->SweepPickingStrips(kTank);
    if (m_bFeedClick || m_bClick1046 || m_bPlayerClick) {
        glPushMatrix();
        const float x = PickWorldX();
        glPopMatrix();
        glPushMatrix();
        const float y = PickWorldY();
        glPopMatrix();
        // A coordinate is latched only while no earlier one awaits use and only inside the tank,
        // so the first in-tank pick wins until feeding or a game move consumes it.
        if (!m_bPickedXValid && x >= kTank.left && x <= kTank.right) {
            m_fPickedX = x;
            m_bPickedXValid = 1;
        }
        if (!m_bPickedYValid && y >= kTank.bottom && y <= kTank.top) {
            m_fPickedY = y;
            m_bPickedYValid = 1;
        }
    }
    if (m_bFeedClick && m_bPickedXValid && m_bPickedYValid) {
        m_bPickedXValid = m_bPickedYValid = 0;
        m_bFeedClick = 0;
        // The first inactive drop is reused; when all are active, the click is spent and no food
        // falls.
        for (CFoodDrop& food : m_foodDrops) {
            if (food.IsActive()) continue;
            food.Drop(m_fPickedX, m_fPickedY - 2.0f, -70.0f);
            food.SetActive(true);
            break;
        }
    }
    // A feed click above has already cleared the valid flags, so the same click never also moves
    // the player.
    if (m_nToolMode == kToolGame && m_bPickedXValid && m_bPickedYValid) {
        m_bPickedXValid = m_bPickedYValid = 0;
        m_game.SetPlayerTarget(m_fPickedX, m_fPickedY - 2.0f, -77.5f);
    }
    glColor4f(1.0f, 1.0f, 1.0f, 0.0f);
}

}  // namespace pelagora::view
