#pragma once
#include <GL/gl.h>
#include <wx/defs.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <wx/weakref.h>

#include "dialogs/BackgroundTextures.h"
#include "view/PictureLoader.h"
#include "game/AquariumGame.h"
#include "plants/SceneLayout.h"
#include "plants/ViewParams.h"
#include "scene/BubbleEmitter.h"
#include "scene/FoodDrop.h"
#include "scene/LayoutPlants.h"
#include "scene/OutlineFont.h"
#include "scene/RippleEffect.h"
#include "scene/SceneDrawing.h"
#include "scene/TankFloor.h"
#include "settings/AquariumSettings.h"
#include "view/ToolPopupDlg.h"
#include "view/ViewHost.h"
#include "view/Namespace.h"

class wxDialog;
struct ViewTestAccess;
namespace pelagora::dialogs { class CMusicDlg; class CStatusStripDlg; class CBackgroundDlg; }

namespace pelagora::view {

using BYTE = uint8_t;
using DWORD = uint32_t;

class CAquariumView;

// One step of the start-up: false stops the start-up there (the reason has
// been shown). drawsRandom: whether it takes numbers from the one random
// sequence, which makes its place in the order behaviour.
struct StartUpStep {
    const char* name;
    bool (CAquariumView::*run)();
    bool drawsRandom;
};

// Where a step of the frame runs: every tick, in the painted frame (a tick's
// drawing and a paint), and in the shadow pass from the light.
enum FrameStepIn : unsigned { kInTick = 1, kInPaint = 2, kInShadow = 4 };

struct FrameStep {
    const char* name;
    void (CAquariumView::*run)();
    unsigned in;  // FrameStepIn
    bool drawsRandom;
};

// The aquarium: it owns the GL set-up, the textures, the scene, the plants'
// layout, bubbles, floor, food, ripple, the tools and input, and the game,
// and reads as two ordered functions: StartUp, run once when its window is
// made, and Frame, run on each tick of the window's 10 ms timer. Their steps
// are the tables StartUpSteps() and FrameSteps(), in order; every random draw
// of the aquarium is made in a step marked as drawing. Constructing it draws
// nothing. The game reports back through IGameEvents, which the view turns
// into the strip, the sound and the game-over dialog.
class CAquariumView : private IGameEvents, private IBackgroundTextures {
public:
    CAquariumView();
    virtual ~CAquariumView();
    CAquariumView(const CAquariumView&) = delete;
    CAquariumView& operator=(const CAquariumView&) = delete;

    // Window creation: runs the start-up and starts the frame timer. False
    // when the start-up stopped early (the reason has been shown, or a stop
    // was asked for); the timer is then not started and the program must end.
    using StopCheck = std::function<bool()>;
    bool OnCreate(IViewHost* host, const StopCheck& stopRequested = {});

    // The start-up's and the frame's steps, in their order.
    static std::span<const StartUpStep> StartUpSteps();
    static std::span<const FrameStep> FrameSteps();
    // Runs the start-up steps in order, on the host's window, until one stops
    // it or, asked before each step, stopRequested says so; after each, the
    // observer (if any) hears of it. The steps' writes to the settings file
    // change it once, when the start-up ends.
    using StepObserver = std::function<void(const StartUpStep& step)>;
    bool StartUp(IViewHost* host, const StepObserver& observer = {}, const StopCheck& stopRequested = {});
    // One tick: every step of the frame, up to one before which the start-up's
    // stopRequested says so.
    void Frame();
    // The live settings the aquarium reads.
    const AquariumSettings& Settings() const;
    void OnDestroy();
    // The process ends next: as OnDestroy, but the context is left for the
    // process's end to let go. Its release waits for the renderer's threads,
    // up to a third of a second on a loaded machine.
    void OnEnd();
    void OnSize(int cx, int cy);
    void OnPaint();
    // One tick of the frame timer.
    void OnTimer(int timerId = 1);

    // The painted frame's steps.
    void RenderFrame();
    void StepZoom();
    void SetupLevel(int level);
    void DrawFishPass();
    void DrawScorePopups();
    void PickFish();
    float PickWorldX();
    float PickWorldY();
    // Ends the game: the dialog's answer restarts the game or ends the program.
    void RunGameOver(bool won, const std::string& time);
    void RestartGame();

    void PlayEffectSound();
    // Keeps the effect sound silent while the user's own music plays.
    void EffectSoundSwitch();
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
    // The cursor resource of a tool, button up or down: 0 for the plain
    // arrow, -1 for no cursor.
    static int CursorForTool(int tool, bool buttonDown);

    bool IsSetUp() const { return m_bSetUp; }

    // The window's own dialogs, for the frame that stacks and raises them.
    CStatusStripDlg* StatusStrip() const { return m_pStatusStrip; }
    CMusicDlg* MusicDlg() const { return m_pMusicDlg; }
    CBackgroundDlg* BackgroundDlg() const { return m_pBackgroundDlg; }
    // The tool bar the canvas pops up.
    CToolPopupDlg& ToolPopup() { return m_toolPopup; }
    // What the settings dialogs change: the fish counts, the live settings.
    IKindCounts& FishCounts() { return m_game.FishCounts(); }
    CLiveSettings& LiveSettings() { return m_settings; }

private:
    // Tests and benchmarks read and set its state.
    friend struct ::ViewTestAccess;

    // The live settings, which the scene and the dialogs are handed.
    CLiveSettings m_settings;
    // The plants and decorations: made by the start-up's first step, as their
    // constructors draw.
    std::unique_ptr<CSceneLayout> m_layout;
    CBubbleEmitter m_bubbles;
    CTankFloor m_floor;
    BYTE m_bPlayerFacesLeft = 1;
    BYTE m_bNoPow2Shadow = 0;
    CViewParams m_viewParams;
    CFoodDrop m_foodDrops[10];
    // Its player's fish is made by the start-up's second step.
    CAquariumGame m_game{this};
    CToolPopupDlg m_toolPopup;
    BYTE m_bWebToggle = 1;
    std::string m_strGLVersion;
    // Lives until the end of the process with its window; should the window go
    // all the same, this goes null with it and the game goes on without it.
    wxWeakRef<CStatusStripDlg> m_pStatusStrip;
    // The modeless music dialog, made hidden at set-up and deleted with the view.
    CMusicDlg* m_pMusicDlg = nullptr;
    // The start-up's stop check, for steps with long loops of their own.
    StopCheck m_stopRequested;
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

    std::unique_ptr<CLayoutPlants> m_layoutPlants;
    CSceneDrawing m_scene{Settings()};
    // The score texts' glyphs.
    COutlineFont m_font;


    // The start-up's steps, in StartUpSteps() order.
    bool MakeLayout();
    bool MakePlayerFish();
    bool CreateContext();
    bool CreateOutlineFont();
    bool SetFixedState();
    bool FindTempFolderStep();
    bool InitScreenBounds();
    bool TempFolderFound();
    bool LoadProgramTexturesStep();
    bool LoadMagnoliaTextures();
    bool ReadTextureLimits();
    bool ConnectScene();
    bool WriteDefaultSettings();
    bool SetupFirstLevel();
    bool SetupFloor();
    bool LayOutRingPlants();
    bool LayOutSinglePlants();
    bool LayOutDecorations();
    bool PlacePickingStrips();
    bool PlaceBubbleEmitter();
    bool InitBubbles();
    bool SizeFishArrays();
    bool BuildSceneLists();
    bool BuildStillLists();
    bool InitPlayerFish();
    bool CopyScreen();
    bool MakeRipple();
    bool InitFoodDrops();
    bool ReadGLVersion();
    bool SetFog();
    bool MakeDialogs();
    bool StartGameClock();

    // The frame's steps, in FrameSteps() order, besides the public ones.
    void StepZoomWhileHeld();
    void SetCameraAndClear();
    void DrawFloorPass();
    void DrawBackdropPass();
    void DrawScoreTextPass();
    void DrawPlantPass();
    void Present();
    void BuildFontGlyphs();
    void TakeToolFromBar();
    // The depth pass from the light, when the window's size changes the shadow texture's.
    void RenderShadowMap();
    // OnDestroy's and OnEnd's work; the context is released only when asked.
    void Release(bool context);
    // Runs the frame steps that run in `where`, in order.
    void RunFrameSteps(FrameStepIn where);
    // What the scene's passes are drawn with this frame.
    SceneFrame CurrentSceneFrame() const;

    // The texture of one of the program's own pictures that a scene piece draws with.
    GLuint LoadSceneTexture(const ScenePicture& picture);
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
    // Size of the window at the last size change, and of the shadow texture.
    int m_windowSize[2] = {1024, 768};
    int m_shadowTexSize[2] = {1024, 768};
    // Largest side the shadow texture may have; taken from the driver at start-up.
    int m_maxTextureSize = 0;
    // The tank point the picking strips last found under the cursor.
    float m_fPickedX = 0.0f, m_fPickedY = 0.0f;
    uint8_t m_bPickedXValid = 0, m_bPickedYValid = 0;
    // Set while the effect sound is kept silent for the user's own music.
    uint8_t m_effectSoundStopped = 0;
};

}  // namespace pelagora::view
