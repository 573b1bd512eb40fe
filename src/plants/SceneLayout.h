#pragma once
#include <GL/gl.h>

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
#include "plants/SceneLayoutHost.h"

struct PlantPos {
    float x, y, z;
};

// The tank's plants and decorations, their places and the static scenery
// lists. Several plant constructors draw random numbers, so the members are
// declared in the one order the view has always constructed them in; the
// view embeds this object where its first plant member stood.
class CSceneLayout {
public:
    // Lays out the tank once, at start, with the rendering context current.
    void BuildScene(ISceneLayoutHost& host, const SceneTank& tank);
    // Compiles the ten scenery and picking-strip lists into m_sceneLists.
    void BuildSceneLists(ISceneLayoutHost& host, const SceneTank& tank);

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
    PlantPos m_stripX[101] = {};
    PlantPos m_stripY[51] = {};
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

private:
    void PlaceOnCell(ISceneLayoutHost& host, PlantPos& pos, float scaleY, int row, int col);
    void LayOutRingPlants(ISceneLayoutHost& host, int w);
    void LayOutSinglePlants(ISceneLayoutHost& host, int w);
    void LayOutDecorations(int w);
};
