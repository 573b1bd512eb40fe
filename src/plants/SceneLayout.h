#pragma once
#include <GL/gl.h>

#include <cstdint>
#include <span>

#include "plants/DecorQuad.h"
#include "plants/DecorScenery.h"
#include "plants/PlantAjisai.h"
#include "plants/PlantBed.h"
#include "plants/PlantCalla.h"
#include "plants/PlantCattleya.h"
#include "plants/PlantGrass.h"
#include "plants/PlantGroup.h"
#include "plants/PlantHakuMokuren.h"
#include "plants/PlantHasu.h"
#include "plants/PlantHoteiAT.h"
#include "plants/PlantHoteiATMesh.h"
#include "plants/PlantKatakuri.h"
#include "plants/PlantKikuM.h"
#include "plants/PlantLayerLists.h"
#include "plants/PlantLeafCluster.h"
#include "plants/PlantSyaga.h"
#include "plants/PlantTeteTete.h"
#include "plants/PlantTuwabuki.h"
#include "plants/PlantTextureLoader.h"
#include "geometry/FloorGrid.h"
#include "geometry/TankBounds.h"
#include "plants/Namespace.h"

struct SceneLayoutTestAccess;

namespace pelagora::plants {

struct PlantPos {
    float x, y, z;
};

using SceneTank = TankBounds;
// The floor's height grid the plants stand on, row by column.
using FloorGrid = ScenePoint[kFloorGridSide][kFloorGridSide];
// Emits one picking strip's shape into the list being compiled.
using StripShape = void (*)();

// The tank's plants and decorations, their places, the static scenery lists
// and the picking strips. Several plant constructors draw random numbers, so
// the members are declared in the one order they have always been constructed
// in, and the owner makes the layout in the start-up step where those draws
// belong.
// The pieces below are the layout's part of the start-up; the owner runs them
// in this order, with its own steps (bubbles, fish arrays, the player's fish)
// between them.
class CSceneLayout {
public:
    // Scales and places the four ten-plant kinds (draws).
    void LayOutRingPlants(const FloorGrid& floor, const SceneTank& tank);
    // Places the single plants and loads the KikuM's picture (draws).
    void LayOutSinglePlants(const FloorGrid& floor, const SceneTank& tank, const PlantTextureLoader& loadPicture);
    // Scales, turns and sets up the six decorations (draws).
    void LayOutDecorations(const SceneTank& tank);
    void PlacePickingStrips(const SceneTank& tank);
    // One step of the strips' sweep: each set moves a tenth of a unit, and
    // turns round where one of its strips is over a unit past either wall.
    void SweepPickingStrips(const SceneTank& tank);
    // The strips that find the tank's x and y under the cursor, in the order
    // they are tried.
    std::span<const PlantPos> PickingStripsX() const { return m_stripX; }
    std::span<const PlantPos> PickingStripsY() const { return m_stripY; }
    void PlaceBubbleEmitter(const FloorGrid& floor, const SceneTank& tank);
    // Compiles the ten scenery and picking-strip lists into m_sceneLists; the
    // small fans are drawn with smallFanTexture, the strips by the shapes given
    // (an empty list for none).
    void BuildSceneLists(const SceneTank& tank, GLuint smallFanTexture, StripShape stripX, StripShape stripY);
    // The magnolia's and the scenery's lists and the plant group.
    void BuildStillLists(const SceneTank& tank);

    // Where the player's fish starts.
    static constexpr PlantPos kPlayerStart = {0.0f, 0.0f, -77.5f};

    CPlantSyaga m_syagaPlants[10];
    CPlantKatakuri m_katakuriPlants[10];
    CPlantTeteTete m_teteTetePlants[10];
    CPlantTuwabuki m_tuwabukiPlants[10];
    CPlantKikuM m_kikuM;
    CPlantAjisai m_ajisai;
    CPlantHasu m_hasu;
    PlantPos m_syagaPos[10] = {};
    PlantPos m_katakuriPos[10] = {};
    PlantPos m_teteTetePos[10] = {};
    PlantPos m_tuwabukiPos[10] = {};
    PlantPos m_kikuMPos = {}, m_ajisaiPos = {}, m_hasuPos = {}, m_leafClusterPos = {}, m_decorQuadPos = {},
             m_layerListsPos = {}, m_hoteiATMeshPos = {}, m_grassPos = {}, m_plantBedPos = {};
    CPlantCattleya m_cattleya;
    CPlantCalla m_calla;
    CPlantHoteiAT m_hoteiAT;
    PlantPos m_cattleyaPos = {}, m_callaPos = {}, m_hoteiATPos = {};
    CPlantGroup m_plantGroup;

private:
    // Tests move the strips to where they check the picking.
    friend struct ::SceneLayoutTestAccess;
    PlantPos m_stripX[101] = {};
    PlantPos m_stripY[51] = {};
    uint8_t m_bStripXForward = 0;
    uint8_t m_bStripYForward = 1;

public:
    GLuint m_sceneLists[10] = {};
    PlantPos m_bubbleEmitterPos = {};
    CPlantHakuMokuren m_hakuMokuren;
    CDecorScenery m_decorScenery;
    CPlantLeafCluster m_leafCluster;
    CDecorQuad m_decorQuad;
    CPlantLayerLists m_layerLists;
    CPlantHoteiATMesh m_hoteiATMesh;
    CPlantGrass m_grass;
    CPlantBed m_plantBed;
};

}  // namespace pelagora::plants
