#pragma once
#include <GL/gl.h>

#include <functional>

#include "geometry/ScenePoint.h"
#include "settings/ColourCyclePhases.h"

class CSceneLayout;
class CTankFloor;

// The scene's one light (in eye space: set it with the modelview at identity)
// and the material of the front faces, which follows the current colour.
void SetSceneLightAndMaterial();

// Ends a textured pass of the scene: texturing, blending and the alpha test
// off, texture generation and lighting on, no texture bound, the matrix popped.
void EndTexturedPass();

// Eye of the shadow pass.
extern ScenePoint g_lightPosition;
extern float g_polygonOffsetFactor;
// Light texture matrix made by the shadow pass, row-major.
extern float g_shadowTextureMatrix[16];

// The live draws of the plant and decoration objects, each at the current
// matrix with the texture already bound. Object 0 of each member is meant.
class IScenePlants {
public:
    virtual ~IScenePlants() = default;
    virtual void DrawSyaga(int mode) = 0;
    virtual void DrawAjisai() = 0;
    virtual void DrawHasu() = 0;
    virtual void DrawCalla(int variant) = 0;
    virtual void DrawHoteiAT(int mode) = 0;
    virtual void DrawCattleya(int variant) = 0;
    virtual void DrawPlantGroup(int kind, GLuint tex0, GLuint tex1, GLuint tex2) = 0;
    virtual void DrawDecorQuadList() = 0;
    virtual void DrawPlantBed(int mode) = 0;
    virtual void DrawLeafClusterList() = 0;
    virtual void DrawGrass() = 0;
    virtual void DrawDecorScenery(int scene) = 0;
};

// Everything the scene drawing reads besides g_settings. The pointers name the
// owner's members and must stay valid while drawing; the callbacks may be empty.
struct SceneSources {
    const GLuint* texBackground = nullptr;  // 4
    const GLuint* texPlant = nullptr;       // 18
    const GLuint* texFish = nullptr;        // 25
    CTankFloor* floor = nullptr;
    // The plants' places and the scenery lists.
    const CSceneLayout* layout = nullptr;
    // The plants' live draws (CLayoutPlants over the same layout).
    IScenePlants* plants = nullptr;
    std::function<void(bool full)> drawFishPass;
    std::function<void()> drawScorePopups;
    // Whether the user's own background pictures are on.
    std::function<bool()> ownBackgroundsOn;
    // The texture of the own picture shown now, or null while there is no picture dialog.
    std::function<const GLuint*()> ownBackgroundTexture;
};

// The frame's scene: floor and scenery, backdrop, the fish pass, score texts
// and plants, with the tint and backdrop colour cycles and the shadow pass.
class CSceneDrawing {
public:
    CSceneDrawing() = default;
    explicit CSceneDrawing(SceneSources sources) : m_src(std::move(sources)) {}

    SceneSources& Sources() { return m_src; }

    void DrawScene(bool full);
    void DrawTint();
    void DrawBackdrop();
    void DrawPlants();
    // The depth pass from the light; the window and shadow texture sizes are the frame's.
    void RenderShadowMap(int windowWidth, int windowHeight, int shadowWidth, int shadowHeight);


    float FrontPhase() const { return m_fFrontPhase; }
    float BackPhase() const { return m_fBackPhase; }

private:
    void DrawSceneryKinds();
    void DrawPlantKinds();
    void DrawOwnBackground();
    void BackdropQuad(const float bottom[3], const float top[3]);

    SceneSources m_src;
    float m_fFrontPhase = 0.0f;
    bool m_bFrontStarted = false;
    float m_fBackPhase = 0.0f;
    bool m_bBackStarted = false;
};
