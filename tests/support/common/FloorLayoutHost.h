#pragma once
#include <GL/gl.h>

#include "plants/SceneLayoutHost.h"
#include "scene/BubbleEmitter.h"
#include "scene/TankFloor.h"

// The layout's neighbours as the view provides them, without the view: the
// floor grid (set up by the caller), the bubbles, and optionally the plant
// textures and a maker of the program's own pictures (else bare names).
class CFloorLayoutHost : public ISceneLayoutHost {
public:
    using PictureLoader = void (*)(const char* name, GLuint* texture);

    explicit CFloorLayoutHost(CBubbleEmitter& bubbles, const GLuint* texPlant = nullptr,
                              PictureLoader loadPicture = nullptr)
        : m_bubbles(bubbles), m_texPlant(texPlant), m_loadPicture(loadPicture)
    {
    }
    FloorGridPoint FloorPoint(int row, int col) const override
    {
        const ScenePoint& p = g_floorGrid[row][col];
        return {p.x, p.y, p.z};
    }
    void InitBubbles() override
    {
        m_bubbles.Init(200);
        m_bubbles.SetHidden(false);
    }
    void SizeFishArrays() override {}
    void BuildStripListX() override {}
    void BuildStripListY() override {}
    void InitPlayerFish(float, float, float) override {}
    GLuint PlantTexture(int index) const override { return m_texPlant ? m_texPlant[index] : 0; }
    void LoadPicture(const char* name, GLuint* texture) override
    {
        if (m_loadPicture) m_loadPicture(name, texture);
        else glGenTextures(1, texture);
    }

private:
    CBubbleEmitter& m_bubbles;
    const GLuint* m_texPlant;
    PictureLoader m_loadPicture;
};
