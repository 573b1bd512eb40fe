#pragma once
#include "scene/SceneDrawing.h"
#include "scene/Namespace.h"

namespace pelagora::plants { class CSceneLayout; }

namespace pelagora::scene {

// The scene drawing's plant draws, made on the layout's objects: object 0 of
// each member, at the matrix and texture the drawing has set.
class CLayoutPlants : public IScenePlants {
public:
    explicit CLayoutPlants(CSceneLayout& layout) : m_layout(layout) {}

    void DrawSyaga(int mode) override;
    void DrawAjisai() override;
    void DrawHasu() override;
    void DrawCalla(int variant) override;
    void DrawHoteiAT(int mode) override;
    void DrawCattleya(int variant) override;
    void DrawPlantGroup(int kind, GLuint tex0, GLuint tex1, GLuint tex2) override;
    void DrawDecorQuadList() override;
    void DrawPlantBed(int mode) override;
    void DrawLeafClusterList() override;
    void DrawGrass() override;
    void DrawDecorScenery(int scene) override;

private:
    CSceneLayout& m_layout;
};

}  // namespace pelagora::scene
