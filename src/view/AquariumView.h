#pragma once
#include <GL/gl.h>
#include <wx/defs.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/BackgroundTextures.h"
#include "view/PictureLoader.h"
#include "game/AquariumGame.h"
#include "plants/SceneLayout.h"
#include "plants/ViewParams.h"
#include "scene/BubbleEmitter.h"
#include "scene/FoodDrop.h"
#include "scene/LayoutPlants.h"
#include "scene/RippleEffect.h"
#include "scene/SceneDrawing.h"
#include "scene/TankFloor.h"
#include "settings/AquariumSettings.h"
#include "view/ToolPopupDlg.h"
#include "view/ViewHost.h"

using BYTE = uint8_t;
using DWORD = uint32_t;

class wxDialog;
class CMusicDlg;
class CStatusStripDlg;
class CBackgroundDlg;

// Size of the view's window at the last size change, and of the shadow texture.
extern int g_windowSize[2];
extern int g_shadowTexSize[2];
// Largest side the shadow texture may have; taken from the driver at set-up.
extern int g_maxTextureSize;

// The aquarium window's model: it owns the GL set-up, the textures, the scene,
// the tools and input, and the game, and runs one frame per tick of its
// window's 10 ms timer. The game reports back through IGameEvents, which the
// view turns into the strip, the sound and the game-over dialog. Members are
// declared in the order their constructors must run, since several of them
// draw random numbers.
class CAquariumView : private ISceneLayoutHost, private IGameEvents, private IBackgroundTextures {
public:
    CAquariumView();
    virtual ~CAquariumView();
    CAquariumView(const CAquariumView&) = delete;
    CAquariumView& operator=(const CAquariumView&) = delete;

    // Window creation: sets up the scene and starts the frame timer. False
    // when set-up stopped early (the reason has been shown); the timer is then
    // not started and the program must end.
    bool OnCreate(IViewHost* host);
    void OnDestroy();
    void OnSize(int cx, int cy);
    void OnPaint();
    // One tick of the frame timer.
    void OnTimer(int timerId = 1);

    bool SetupGL();
    bool SetupPixelFormat();
    void InitScreenBounds();
    void RenderFrame();
    void StepZoom();
    void WriteDefaultSettings();
    void SetupLevel(int level);
    void BuildScene();
    void DrawScene(bool drawFish);
    void DrawFishPass(bool full);
    void DrawScorePopups();
    void PickFish();
    float PickWorldX();
    float PickWorldY();
    // Ends the game: the dialog's answer restarts the game or ends the program.
    void RunGameOver(bool won, const std::string& time);
    void RestartGame();

    void RenderShadowMap();
    void PlayEffectSound();
    // Keeps the effect sound silent while the user's own music plays.
    void EffectSoundSwitch();
    void CreateOutlineFont();
    void PrintText3D(const char* format, int value);

    // Input. Every key event of the view's windows passes through
    // PreTranslateKey, and the arrow keys are sampled on every event and tick.
    void PreTranslateKey(int keyCode);
    void SampleArrowKeys();
    void OnMouseMove(int x, int y);
    void OnLButtonDown(int x, int y);
    void OnLButtonUp(int x, int y);
    void OnLButtonDblClk(int x, int y);
    void OnMButtonUp(int x, int y);
    void UpdateToolCursor();
    void OnCommand(int id);
    void ShowAllFish();
    void AddRippleDrop(int x, int y);
    void BuildStripListX() override;
    void BuildStripListY() override;
    // The cursor resource of a tool, button up or down: 0 for the plain
    // arrow, -1 for no cursor.
    static int CursorForTool(int tool, bool buttonDown);

    bool IsSetUp() const { return m_bSetUp; }

    // ---- members in declared order ----
    // The live settings. Their record is still g_settings, where the scene
    // and the bubble, fog and volume code read it.
    CLiveSettings m_settings{g_settings};
    // The plants and decorations come first: their constructors draw.
    CSceneLayout m_layout;
    CBubbleEmitter m_bubbles;
    CTankFloor m_floor;
    BYTE m_bPlayerFacesLeft = 1;
    BYTE m_bNoPow2Shadow = 0;
    CViewParams m_viewParams;
    CFoodDrop m_foodDrops[10];
    // The player's fish in it draws as it is built, after the floor and bubbles.
    CAquariumGame m_game{this};
    CToolPopupDlg m_toolPopup;
    BYTE m_bWebToggle = 1;
    std::string m_strGLVersion;
    // Lives until the end of the process with its window.
    CStatusStripDlg* m_pStatusStrip = nullptr;
    // The modeless music dialog, made hidden at set-up and deleted with the view.
    CMusicDlg* m_pMusicDlg = nullptr;
    // Made hidden at set-up, deleted by OnDestroy.
    CBackgroundDlg* m_pBackgroundDlg = nullptr;
    GLuint m_texBackground[4] = {};
    GLuint m_texFish[25] = {};
    GLuint m_texPlant[18] = {};
    GLuint m_texHakuMokuren3 = 0, m_texHakuMokuren = 0;
    int m_nMouseX = 0, m_nMouseY = 0;
    BYTE m_bMouseMoved = 0;
    BYTE m_bLButtonDown = 0;
    BYTE m_bFeedClick = 0, m_bClick1046 = 0, m_bPlayerClick = 1;
    int m_nToolMode = kToolGame;
    CRippleEffect* m_pRipple = nullptr;
    GLuint m_texScreenCopy = 0;
    int m_nScreenWidth = 1680, m_nScreenHeight = 1050;
    float m_fZoom = -5.0f;
    int m_nEnterCount = 0;

    CLayoutPlants m_layoutPlants{m_layout};
    CSceneDrawing m_scene;

private:
    // Laying out the scene.
    FloorGridPoint FloorPoint(int row, int col) const override;
    void InitBubbles() override;
    void SizeFishArrays() override;
    void InitPlayerFish(float x, float y, float z) override;
    GLuint PlantTexture(int index) const override;
    void LoadPicture(const char* name, GLuint* texture) override;
    // A texture from the program's own pictures (resource id and base name).
    GLuint LoadAssetTexture(int id, const char* name);
    void ConnectScene();
    void ShowModelessDialog(wxDialog* dialog);

    // The user's own background pictures: loaded on the loader's thread, made
    // textures in the view's context one per tick, deleted in it.
    void LoadBackgroundTexture(unsigned int ticket, const std::string& path, Done done) override;
    void CancelBackgroundTexture(unsigned int ticket) override;
    void DeleteBackgroundTexture(unsigned int texture) override;
    // Makes the texture of one loaded picture, if one is waiting, and hands it on.
    void TakeLoadedPicture();

    // What the game reports.
    void OnScoreChanged(int score) override;
    void OnLevelChanged(int level) override;
    void OnLivesChanged(int lives) override;
    void OnShowLives() override;
    void OnTimeChanged(int hours, int minutes, int seconds) override;
    void OnEffectSound() override;
    void OnGameOver(bool won, const std::string& time) override;

    void DrawBubblesAndFood();
    void ShiftPickingStrips();
    void PickClickPoint();
    int PickPass(float regionW, float regionH, float x, float y, float z, const std::function<void()>& shape);

    IViewHost* m_pHost = nullptr;
    std::string m_strTempFolder;
    CPictureLoader m_pictureLoader;
    std::map<unsigned int, Done> m_pictureDone;
    bool m_bCompressPictures = false;
    bool m_bRefusalShown = false;
    float m_fLastPickX = 0.0f, m_fLastPickY = 0.0f;
    bool m_bSetUp = false;
    bool m_bContext = false;
    bool m_bHaveFacingReference = false;
    int m_nFacingReferenceX = 0;
};

extern uint8_t g_bStripXForward;
extern uint8_t g_bStripYForward;
extern float g_fPickedX, g_fPickedY;
extern uint8_t g_bPickedXValid, g_bPickedYValid;
