#pragma once
#include "game/Namespace.h"

namespace pelagora::fish { class CFishBase; class CFishTelescopeGoldfish; }

namespace pelagora::game {

// Where the game's drawing goes. The game decides what is drawn, where and in
// which order; the emitter turns that into pictures (GL in the view, a record
// in tests). Drawing a fish model also swims it one frame, so an emitter that
// does not draw the models leaves the fish where they are.
class IFishEmitter {
public:
    virtual ~IFishEmitter() = default;
    virtual void PushMatrix() = 0;
    virtual void PopMatrix() = 0;
    virtual void Translate(float x, float y, float z) = 0;
    virtual void Scale(float x, float y, float z) = 0;
    // The texture of a fish kind (kPlayerKind: the player's fish).
    virtual void BindFishTexture(int kind) = 0;
    virtual void SetTexturing(bool on) = 0;
    // A fish model where the matrix stands: Draw(mode).
    virtual void DrawFish(CFishBase& fish, int mode) = 0;
    // The one species whose model takes the mouse position.
    virtual void DrawFishAtMouse(CFishTelescopeGoldfish& fish, int mouseX, int mouseY) = 0;
    // A score text where the matrix stands.
    virtual void PrintScore(const char* format, int points) = 0;
};

}  // namespace pelagora::game
