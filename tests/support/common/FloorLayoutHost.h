#pragma once
#include <GL/gl.h>

#include "geometry/FloorGrid.h"
#include "plants/SceneLayout.h"
#include "scene/BubbleEmitter.h"
#include "scene/TankFloor.h"

using namespace pelagora::geometry;
using namespace pelagora::plants;
using namespace pelagora::scene;

// Lays the scene out as the aquarium's start-up does, without the aquarium:
// the layout's pieces in their order on the floor grid (set up by the
// caller), the bubbles where the aquarium starts them, and optionally the
// plant textures and a maker of the program's own pictures (else bare names).
// The fish arrays, the player's fish and the picking strips' shapes are left out.
class CFloorLayoutHost {
public:
    using PictureLoader = void (*)(const char* name, GLuint* texture);

    explicit CFloorLayoutHost(CBubbleEmitter& bubbles, const GLuint* texPlant = nullptr,
                              PictureLoader loadPicture = nullptr)
        : m_bubbles(bubbles), m_texPlant(texPlant), m_loadPicture(loadPicture)
    {
    }

    void BuildScene(CSceneLayout& layout, const SceneTank& tank)
    {
        const PictureLoader load = m_loadPicture;
        layout.LayOutRingPlants(g_floorGrid, tank);
        layout.LayOutSinglePlants(g_floorGrid, tank, [load](const char* name, GLuint* texture) {
            if (load) load(name, texture);
            else glGenTextures(1, texture);
        });
        layout.LayOutDecorations(tank);
        layout.PlacePickingStrips(tank);
        layout.PlaceBubbleEmitter(g_floorGrid, tank);
        m_bubbles.Init(200);
        m_bubbles.SetHidden(false);
        layout.BuildSceneLists(tank, m_texPlant ? m_texPlant[2] : 0, nullptr, nullptr);
        layout.BuildStillLists(tank);
    }

private:
    CBubbleEmitter& m_bubbles;
    const GLuint* m_texPlant;
    PictureLoader m_loadPicture;
};
