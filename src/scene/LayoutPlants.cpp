/*
 * Forwards each IScenePlants draw to the matching member of the referenced CSceneLayout, passing
 * mode, variant or textures straight through. It keeps no state besides that reference, so
 * whatever matrix and bound texture the caller has set apply to each draw.
 */
#include "scene/LayoutPlants.h"

#include "plants/SceneLayout.h"
#include "scene/Namespace.h"

namespace pelagora::scene {

// Only the first syaga plant is drawn, with the given mode.
void CLayoutPlants::DrawSyaga(int mode) { m_layout.m_syagaPlants[0].Draw(mode); }
void CLayoutPlants::DrawAjisai() { m_layout.m_ajisai.Draw(); }
void CLayoutPlants::DrawHasu() { m_layout.m_hasu.Draw(); }
void CLayoutPlants::DrawCalla(int variant) { m_layout.m_calla.Draw(variant); }
void CLayoutPlants::DrawHoteiAT(int mode) { m_layout.m_hoteiAT.Draw(mode); }
void CLayoutPlants::DrawCattleya(int variant) { m_layout.m_cattleya.Draw(variant); }
void CLayoutPlants::DrawPlantGroup(int kind, GLuint tex0, GLuint tex1, GLuint tex2)
{
    m_layout.m_plantGroup.Draw(kind, tex0, tex1, tex2);
}
void CLayoutPlants::DrawDecorQuadList() { m_layout.m_decorQuad.DrawList(); }
void CLayoutPlants::DrawPlantBed(int mode) { m_layout.m_plantBed.Draw(mode); }
void CLayoutPlants::DrawLeafClusterList() { m_layout.m_leafCluster.DrawList(); }
void CLayoutPlants::DrawGrass() { m_layout.m_grass.Draw(); }
void CLayoutPlants::DrawDecorScenery(int scene) { m_layout.m_decorScenery.Draw(scene); }

}  // namespace pelagora::scene
