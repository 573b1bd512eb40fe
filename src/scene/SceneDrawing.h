#pragma once
#include <GL/gl.h>

#include "geometry/ScenePoint.h"
#include "settings/AquariumSettings.h"
#include "settings/ColourCyclePhases.h"
#include "scene/Namespace.h"

namespace pelagora::plants { class CSceneLayout; }

namespace pelagora::scene {

class CTankFloor;

// The scene's one light (in eye space: set it with the modelview at identity)
// and the material of the front faces, which follows the current colour.
void SetSceneLightAndMaterial();

// Ends a textured pass of the scene: texturing, blending and the alpha test
// off, texture generation and lighting on, no texture bound, the matrix popped.
void EndTexturedPass();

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

// Everything the scene drawing reads besides the settings. The pointers name
// the owner's members and must stay valid while drawing.
struct SceneSources {
    const GLuint* texBackground = nullptr;  // 4
    const GLuint* texPlant = nullptr;       // 18
    const GLuint* texFish = nullptr;        // 25
    CTankFloor* floor = nullptr;
    // The plants' places and the scenery lists.
    const CSceneLayout* layout = nullptr;
    // The plants' live draws (CLayoutPlants over the same layout).
    IScenePlants* plants = nullptr;
    // Brought up to the running phases as the cycles advance (the live
    // settings'); none: kept nowhere.
    KeptCyclePhases* keptPhases = nullptr;
};

// What a frame of the scene is drawn with besides the settings: whether the
// user's own background pictures are on, and the texture of the one shown
// now (null while there is no picture dialog).
struct SceneFrame {
    bool ownBackgrounds = false;
    const GLuint* ownBackgroundTexture = nullptr;
};

// The frame's scene, as passes its owner runs in order with its own between
// them (the fish pass and the score texts come after the backdrop): floor and
// scenery, backdrop, plants, with the tint and backdrop colour cycles, and
// the shadow pass around them. It reads the settings it is handed, live.
class CSceneDrawing {
public:
    explicit CSceneDrawing(const AquariumSettings& settings, SceneSources sources = {})
        : m_settings(settings), m_src(sources)
    {
    }

    SceneSources& Sources() { return m_src; }

    // The passes of a frame, in their order.
    void DrawFloorPass(const SceneFrame& frame);
    void DrawBackdropPass();
    void DrawPlantPass(const SceneFrame& frame);
    // The scene's own passes alone, in their order (full: with the floor).
    void DrawScene(bool full, const SceneFrame& frame = {});

    void DrawTint();
    void DrawBackdrop();
    void DrawPlants(const SceneFrame& frame = {});
    // The depth pass from the light; the window and shadow texture sizes are
    // the frame's. Begin returns whether the owner draws the scene (its passes
    // without the floor) into it before End.
    bool BeginShadowPass(int windowWidth, int windowHeight, int shadowWidth, int shadowHeight);
    void EndShadowPass(int shadowWidth, int shadowHeight, bool drawn);
    // The shadow pass of the scene's own passes.
    void RenderShadowMap(int windowWidth, int windowHeight, int shadowWidth, int shadowHeight);
    // Light texture matrix made by the shadow pass, row-major.
    const float* ShadowTextureMatrix() const { return m_shadowTextureMatrix; }


    // The cycles' running phases.
    float FrontPhase() const { return m_fFrontPhase; }
    float BackPhase() const { return m_fBackPhase; }

private:
    void DrawSceneryKinds();
    void DrawPlantKinds();
    void DrawOwnBackground(const GLuint* texture);
    void BackdropQuad(const float bottom[3], const float top[3]);

    const AquariumSettings& m_settings;
    SceneSources m_src;
    // Eye of the shadow pass.
    ScenePoint m_lightPosition = {0.0f, 63.0f, 117.0f};
    float m_polygonOffsetFactor = 0.0f;
    float m_lightView[16] = {}, m_lightProjection[16] = {};
    float m_shadowTextureMatrix[16] = {};
    float m_fFrontPhase = 0.0f;
    bool m_bFrontStarted = false;
    float m_fBackPhase = 0.0f;
    bool m_bBackStarted = false;
};

}  // namespace pelagora::scene
