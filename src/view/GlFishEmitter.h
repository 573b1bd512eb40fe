#pragma once
#include <GL/gl.h>

#include <functional>

#include "game/FishEmitter.h"
#include "view/Namespace.h"

namespace pelagora::view {

// The game's drawing as the fixed-function GL calls of the frame.
class CGlFishEmitter : public IFishEmitter {
public:
    using Print = std::function<void(const char* format, int value)>;
    // fishTextures: the 25 fish texture names, bound per kind; null binds none.
    explicit CGlFishEmitter(const GLuint* fishTextures = nullptr, Print print = {})
        : m_fishTextures(fishTextures), m_print(std::move(print))
    {
    }

    void PushMatrix() override;
    void PopMatrix() override;
    void Translate(float x, float y, float z) override;
    void Scale(float x, float y, float z) override;
    void BindFishTexture(int kind) override;
    void SetTexturing(bool on) override;
    void DrawFish(CFishBase& fish, int mode) override;
    void DrawFishAtMouse(CFishTelescopeGoldfish& fish, int mouseX, int mouseY) override;
    void PrintScore(const char* format, int points) override;

private:
    const GLuint* m_fishTextures;
    Print m_print;
};

}  // namespace pelagora::view
