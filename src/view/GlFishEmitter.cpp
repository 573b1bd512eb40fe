/*
 * Carries out the game's drawing requests as immediate fixed-function GL calls on the current
 * context, through IFishEmitter: the matrix stack, texture binding and the fishes' own Draw
 * methods; score text goes to the optional print callback.
 */
#include "view/GlFishEmitter.h"

#include "fish/FishBase.h"
#include "fish/FishTelescopeGoldfish.h"
#include "view/Namespace.h"

namespace pelagora::view {

void CGlFishEmitter::PushMatrix() { glPushMatrix(); }

void CGlFishEmitter::PopMatrix() { glPopMatrix(); }

void CGlFishEmitter::Translate(float x, float y, float z) { glTranslatef(x, y, z); }

void CGlFishEmitter::Scale(float x, float y, float z) { glScalef(x, y, z); }

void CGlFishEmitter::BindFishTexture(int kind)
{
    // Without a texture table, name 0 is bound, the default texture.
    glBindTexture(GL_TEXTURE_2D, m_fishTextures ? m_fishTextures[kind] : 0);
}

void CGlFishEmitter::SetTexturing(bool on)
{
    if (on) glEnable(GL_TEXTURE_2D);
    else glDisable(GL_TEXTURE_2D);
}

void CGlFishEmitter::DrawFish(CFishBase& fish, int mode) { fish.Draw(mode); }

void CGlFishEmitter::DrawFishAtMouse(CFishTelescopeGoldfish& fish, int mouseX, int mouseY) { fish.Draw(mouseX, mouseY); }

void CGlFishEmitter::PrintScore(const char* format, int points)
{
    if (m_print) m_print(format, points);
}

}  // namespace pelagora::view
