#pragma once
#include <GL/gl.h>
#include <wx/defs.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fish/FishBase.h"
#include "game/PlayerFish.h"
#include "game/SpeciesSlots.h"
#include "plants/SceneLayout.h"
#include "plants/TankBounds.h"
#include "plants/ViewParams.h"
#include "scene/BubbleEmitter.h"
#include "scene/FoodDrop.h"
#include "scene/LayoutPlants.h"
#include "scene/RippleEffect.h"
#include "scene/SceneDrawing.h"
#include "scene/TankFloor.h"
#include "view/ToolPopupDlg.h"
#include "view/ViewHost.h"

using BYTE = uint8_t;
using DWORD = uint32_t;

class CStatusStripDlg;

struct Vec3f {
    float x, y, z;
};

// A floating score text over an eaten fish.
struct ScorePopup {
    float x, y, z;
    int points;
    int life;
};

// One fish as the fish pass last drew it.
struct DrawnFish {
    float x, y, z;
    int species;
    BYTE flag;
};

// Size of the view's window at the last size change, and of the shadow texture.
extern int g_windowSize[2];
extern int g_shadowTexSize[2];
// Largest side the shadow texture may have; taken from the driver at set-up.
extern int g_maxTextureSize;

// The aquarium: it owns the scene, the game state and the textures, and runs
// one frame per tick of its window's 10 ms timer. Members are declared in the
// order their constructors must run, since several of them draw random numbers.
class CAquariumView : private ISceneLayoutHost {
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
    void RecordDrawnFish(float x, float y, float z, int slot, int n);
    void AddScorePopup(float x, float y, float z, int points);
    void SetSpeciesCount(int kind, int count);
    void CheckPlayerCatch(int slot, int index);
    void CheckPredatorContact(int slot, int index);
    void CheckPredatorsCatch(int slot, int index);
    void PredatorCatch8(int slot, int index);
    void PredatorCatch10(int slot, int index);
    void PredatorCatch14(int slot, int index);
    void PredatorCatch17(int slot, int index);
    void PredatorCatch20(int slot, int index);
    void PredatorCatch22(int slot, int index);
    void PickFish();
    float PickWorldX();
    float PickWorldY();
    // Ends the game: the dialog's answer restarts the game or ends the program.
    void RunGameOver(bool won, const std::string& time);
    void RestartGame();

    // Fish j of a kind, null when the array holds no such fish.
    CFishBase* FishAt(int kind, int index);
    // How many fish of a kind the passes go through: the count, never past the array.
    int FishInKind(int kind) const;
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
    // The plants and decorations come first: their constructors draw.
    CSceneLayout m_layout;
    CBubbleEmitter m_bubbles;
    CTankFloor m_floor;
    BYTE m_bPlayerFacesLeft = 1;
    ScorePopup m_scorePopups[5] = {};
    int m_nScore = 0;
    int m_nLevel = 0;
    int m_nLives = 3;
    DWORD m_dwStartTick = 0;
    DWORD m_dwNowTick = 0;
    BYTE m_bNoPow2Shadow = 0;
    CTankBounds m_tankBoundsCopy;
    CViewParams m_viewParams;
    std::vector<std::unique_ptr<CFishBase>> m_fishArrays[kFishKindsUsed];
    CFoodDrop m_foodDrops[10];
    CPlayerFish m_playerFish;
    CToolPopupDlg m_toolPopup;
    BYTE m_bWebToggle = 1;
    std::string m_strGLVersion;
    BYTE m_bNoFishDrawn = 0;
    // Lives until the end of the process with its window.
    CStatusStripDlg* m_pStatusStrip = nullptr;
    float m_fTankLeft = 0, m_fTankRight = 0, m_fTankTop = 0, m_fTankBottom = 0, m_fTankBack = 0,
          m_fTankFront = 0;
    GLuint m_texBackground[4] = {};
    GLuint m_texFish[25] = {};
    GLuint m_texPlant[18] = {};
    GLuint m_texHakuMokuren3 = 0, m_texHakuMokuren = 0;
    int m_nMouseX = 0, m_nMouseY = 0;
    BYTE m_bMouseMoved = 0;
    BYTE m_bLButtonDown = 0;
    BYTE m_bFeedClick = 0, m_bClick1046 = 0, m_bPlayerClick = 1;
    int m_nToolMode = 1047;
    CRippleEffect* m_pRipple = nullptr;
    GLuint m_texScreenCopy = 0;
    int m_nScreenWidth = 1680, m_nScreenHeight = 1050;
    float m_fZoom = -5.0f;
    DrawnFish m_drawnFish[3668] = {};
    int m_nEnterCount = 0;

    CLayoutPlants m_layoutPlants{m_layout};
    CSceneDrawing m_scene;
    // Makes the fish of a kind; by default the species table's class.
    std::function<std::unique_ptr<CFishBase>(int kind)> m_fishFactory;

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

    std::unique_ptr<CFishBase> CreateFish(int kind);
    void DrawOneFish(int slot, CFishBase& fish);
    void RespawnAtSide(CFishBase& prey);
    void PredatorCatch(int predatorSlot, int slot, int index);
    void DrawBubblesAndFood();
    void ShiftPickingStrips();
    void PickClickPoint();
    int PickPass(float regionW, float regionH, float x, float y, float z, const std::function<void()>& shape);
    // The status strip's game fields; without a strip the view's own stand in.
    int StripLives() const;
    void SetStripLives(int lives);
    void SetStripScore(int score);
    void SetStripLevel(int level);
    void StripShowLives();
    void StripShowTime(int h, int m, int s);

    IViewHost* m_pHost = nullptr;
    std::string m_strTempFolder;
    bool m_bContactTested = false;
    bool m_bOwnMusicReported = false;
    float m_fLastPickX = 0.0f, m_fLastPickY = 0.0f;
    int m_nStripLives = 3;
    bool m_bSetUp = false;
    bool m_bContext = false;
    bool m_bHaveFacingReference = false;
    int m_nFacingReferenceX = 0;
};

extern std::string g_strGameTime;
extern uint8_t g_bGameOverAllowed;
extern uint8_t g_bStripXForward;
extern uint8_t g_bStripYForward;
extern float g_fPickedX, g_fPickedY;
extern uint8_t g_bPickedXValid, g_bPickedYValid;
extern int g_nNextScorePopup;

// The maker's web page, opened by F1 and the links.
extern const char* const kMakerWebPage;
