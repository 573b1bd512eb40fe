/*
 * Runs the aquarium's view through two tables of member steps. The start-up table runs in order,
 * and each step returns whether to go on. The frame table's flags choose which steps run for a
 * timer tick, a paint, or the shadow pass. The host behind IViewHost supplies the GL context,
 * buffer swap, frame timer, cursor and dialogs, and Release detaches it. Pointer, key and command
 * handlers only set members such as the tool mode, pointer place and button flags, which the frame
 * steps read on the next tick. Background pictures load by ticket: a request stores its done
 * callback, and a tick step later uploads one finished picture and answers it.
 */
#include "view/AquariumView.h"

#include <GL/glu.h>

#include <algorithm>
#include <cstdio>

#include <wx/weakref.h>
#include <wx/window.h>

#include "assets/ProgramTextures.h"
#include "dialogs/MusicDlg.h"
#include "assets/PictureTexture.h"
#include "dialogs/BackgroundDlg.h"
#include "dialogs/StatusStripDlg.h"
#include "assets/TextureImage.h"
#include "platform/KeyStateTable.h"
#include "plants/PlantTextureLoader.h"
#include "platform/PlatformSeams.h"
#include "platform/PrivateProfile.h"
#include "platform/TempFolder.h"
#include "platform/TickCount.h"
#include "scene/FramePassProbe.h"
#include "scene/OutlineFont.h"
#include "scene/SceneDrawing.h"
#include "settings/AquariumSettings.h"
#include "settings/WaveOutVolume.h"
#include "view/EffectSoundPlayer.h"
#include "view/GlFishEmitter.h"
#include "view/Namespace.h"

namespace pelagora::view {

namespace {

constexpr int kFrameTimer = 1;
// The period handed to the host's frame timer once the start-up succeeds; the canvas subtracts
// each frame's own time from it.
constexpr int kFramePeriodMs = 10;

// The largest power of two not above n; 0 stays 0.
int FloorPowerOfTwo(int n)
{
    // For example, 600 gives 512 and 1 gives 1. Comparing against n / 2 means p is never doubled
    // past n, so it cannot overflow.
    if (n <= 0) return 0;
    int p = 1;
    while (p <= n / 2) p *= 2;
    return p;
}

}  // namespace

namespace {

// Strip shapes of the picking lists: a vertical and a horizontal quad.
void EmitPickStripX()
{
    // A strip 1 unit wide and 90 tall at z = 1; BuildSceneLists receives it as a function to
    // record.
    glBegin(GL_QUADS);
    glVertex3f(-0.5f, -45.0f, 1.0f);
    glVertex3f(0.5f, -45.0f, 1.0f);
    glVertex3f(0.5f, 45.0f, 1.0f);
    glVertex3f(-0.5f, 45.0f, 1.0f);
    glEnd();
}

void EmitPickStripY()
{
    glBegin(GL_QUADS);
    glVertex3f(-90.0f, -0.5f, 1.0f);
    glVertex3f(90.0f, -0.5f, 1.0f);
    glVertex3f(90.0f, 0.5f, 1.0f);
    glVertex3f(-90.0f, 0.5f, 1.0f);
    glEnd();
}

}  // namespace

// Plant counts set by the game's levels land in the same object that the plants dialog edits.
CAquariumView::CAquariumView()
{
    // A level's plants go to the live settings, which the scene draws from.
    m_game.SetPlantCounts(&m_settings.PlantCounts());
}

CAquariumView::~CAquariumView() { delete m_pRipple; }

// The start-up, in its order. The first two steps make what the members'
// constructors once made, at the place in the sequence their draws had.
std::span<const StartUpStep> CAquariumView::StartUpSteps()
{
    using V = CAquariumView;
    // Static, so the table is built once. Order matters: the context step must come before every
    // step that calls GL, and the texture-limit and scene-source steps must follow the texture
    // loads whose names they read.
    static const StartUpStep steps[] = {
        {"plants and decorations", &V::MakeLayout, true},
        {"player's fish", &V::MakePlayerFish, true},
        {"rendering context", &V::CreateContext, false},
        {"outline font", &V::CreateOutlineFont, false},
        {"fixed GL state", &V::SetFixedState, false},
        {"temporary folder", &V::FindTempFolderStep, false},
        {"screen bounds", &V::InitScreenBounds, false},
        {"temporary folder found", &V::TempFolderFound, false},
        {"program textures", &V::LoadProgramTexturesStep, false},
        {"magnolia textures", &V::LoadMagnoliaTextures, false},
        {"texture limits", &V::ReadTextureLimits, false},
        {"scene sources", &V::ConnectScene, false},
        {"default settings", &V::WriteDefaultSettings, true},
        {"level 0", &V::SetupFirstLevel, true},
        {"floor", &V::SetupFloor, false},
        {"ring plants", &V::LayOutRingPlants, true},
        {"single plants", &V::LayOutSinglePlants, true},
        {"decorations", &V::LayOutDecorations, true},
        {"picking strips", &V::PlacePickingStrips, false},
        {"bubble emitter", &V::PlaceBubbleEmitter, false},
        {"bubbles", &V::InitBubbles, true},
        {"fish arrays", &V::SizeFishArrays, true},
        {"scene lists", &V::BuildSceneLists, false},
        {"still lists", &V::BuildStillLists, false},
        {"player's fish placed", &V::InitPlayerFish, false},
        {"screen copy", &V::CopyScreen, false},
        {"ripple", &V::MakeRipple, false},
        {"food drops", &V::InitFoodDrops, true},
        {"GL version", &V::ReadGLVersion, false},
        {"fog", &V::SetFog, false},
        {"dialogs", &V::MakeDialogs, false},
        {"game clock", &V::StartGameClock, false},
    };
    // On the first false, StartUp stops and later steps never run.
    return steps;
}

// A tick, in its order. The painted frame is the steps marked kInPaint; the
// shadow pass from the light draws those marked kInShadow between its set-up
// and its copy.
std::span<const FrameStep> CAquariumView::FrameSteps()
{
    using V = CAquariumView;
    // A tick runs every step marked kInTick. A paint runs the kInPaint subset, from the camera
    // onwards, without input, sound or tool steps. The shadow pass runs only the kInShadow drawing
    // steps.
    static const FrameStep steps[] = {
        {"picture upload", &V::TakeLoadedPicture, kInTick, false},
        {"arrow keys", &V::SampleArrowKeys, kInTick, false},
        {"zoom", &V::StepZoomWhileHeld, kInTick, false},
        {"camera and clear", &V::SetCameraAndClear, kInTick | kInPaint, false},
        {"floor and scenery", &V::DrawFloorPass, kInTick | kInPaint, false},
        {"backdrop", &V::DrawBackdropPass, kInTick | kInPaint | kInShadow, false},
        {"fish pass", &V::DrawFishPass, kInTick | kInPaint | kInShadow, true},
        {"score texts", &V::DrawScoreTextPass, kInTick | kInPaint | kInShadow, false},
        {"plants", &V::DrawPlantPass, kInTick | kInPaint | kInShadow, true},
        {"present", &V::Present, kInTick | kInPaint, false},
        {"font glyphs", &V::BuildFontGlyphs, kInTick | kInPaint, false},
        {"effect sound", &V::EffectSoundSwitch, kInTick, false},
        {"tool", &V::TakeToolFromBar, kInTick, false},
    };
    return steps;
}

// The one place the aquarium takes its settings from.
const AquariumSettings& CAquariumView::Settings() const { return m_settings.Record(); }

bool CAquariumView::OnCreate(IViewHost* host, const StopCheck& stopRequested)
{
    // Set before StartUp so the tool popup's callbacks and the steps can reach the host.
    m_pHost = host;
    // The tool bar's fish and aquarium buttons open the dialogs of commands 1034 and 1040.
    m_toolPopup.m_runFishSettings = [this] {
        if (m_pHost) m_pHost->RunSettingsDialog(1034);
    };
    m_toolPopup.m_runAquariumSettings = [this] {
        if (m_pHost) m_pHost->RunSettingsDialog(1040);
    };
    // An empty observer; the frame timer starts only after every step has succeeded.
    if (!StartUp(host, {}, stopRequested)) return false;
    m_pHost->StartFrameTimer(kFramePeriodMs);
    return true;
}

bool CAquariumView::StartUp(IViewHost* host, const StepObserver& observer, const StopCheck& stopRequested)
{
    m_pHost = host;
    // Kept so that texture loads, font building and every frame can also ask whether to stop.
    m_stopRequested = stopRequested;
    // The defaults and the first level each rewrite their sections: with a
    // long list kept in the file, a rewrite of it each would cost seconds.
    CProfileWriteBatch settingsWrites;
    for (const StartUpStep& step : StartUpSteps()) {
        // No event loop runs yet to act on a signal: the steps ask.
        if (stopRequested && stopRequested()) return false;
        // Calls the step through its member pointer on this view.
        const bool go_on = (this->*step.run)();
        // The observer hears the step even when it returned false, before the start-up ends.
        if (observer) observer(step);
        if (!go_on) return false;
    }
    return true;
}

bool CAquariumView::MakeLayout()
{
    // The plant list is built on the layout, so the layout must exist first.
    m_layout = std::make_unique<CSceneLayout>();
    m_layoutPlants = std::make_unique<CLayoutPlants>(*m_layout);
    return true;
}

bool CAquariumView::MakePlayerFish()
{
    m_game.MakePlayerFish();
    return true;
}

bool CAquariumView::CreateContext()
{
    // Without a host or a context there is no GL, and returning false ends the start-up here.
    if (!m_pHost || !m_pHost->CreateContext()) return false;
    // Guards OnSize, picture loading, texture deletion and the context release in Release.
    m_bContext = true;
    return true;
}

// The glyphs' names are taken in their place among the set-up's lists; the
// glyphs themselves are made after the first frame is shown.
bool CAquariumView::CreateOutlineFont()
{
    m_font.Reserve();
    return true;
}

bool CAquariumView::SetFixedState()
{
    // Every pass relies on it.
    glEnable(GL_TEXTURE_2D);
    glShadeModel(GL_SMOOTH);
    glClearColor(0.0f, 0.0f, 0.0f, 0.5f);
    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    // Comes after depth and shading are set and before the colour and blend state.
    SetSceneLightAndMaterial();
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
    glEnable(GL_POLYGON_SMOOTH);
    glHint(GL_POLYGON_SMOOTH_HINT, GL_NICEST);
    return true;
}

// A missing folder shows its box here, and stops the start-up after the
// screen bounds.
bool CAquariumView::FindTempFolderStep()
{
    m_strTempFolder = GetTempFolder();
    return true;
}

// An empty folder returns false, so the start-up ends after InitScreenBounds, which runs between
// the search and this check.
bool CAquariumView::TempFolderFound() { return !m_strTempFolder.empty(); }

bool CAquariumView::LoadProgramTexturesStep()
{
    // Its false, from a failed load or a stop request, ends the start-up.
    return LoadProgramTextures(m_strTempFolder, m_texBackground, m_texFish, m_texPlant, m_stopRequested);
}

bool CAquariumView::LoadMagnoliaTextures()
{
    LoadHakuMokurenTextures(&LoadPictureTexture, &m_texHakuMokuren3, &m_texHakuMokuren);
    return true;
}

bool CAquariumView::ReadTextureLimits()
{
    GLint maxTexture = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTexture);
    // Later caps the shadow texture sizes in OnSize and the size of background pictures handed to
    // the loader.
    m_maxTextureSize = maxTexture;
    m_bCompressPictures = PictureCompressionOffered();
    return true;
}

bool CAquariumView::ConnectScene()
{
    SceneSources& src = m_scene.Sources();
    src.texBackground = m_texBackground;
    src.texPlant = m_texPlant;
    src.texFish = m_texFish;
    src.floor = &m_floor;
    src.layout = m_layout.get();
    src.plants = m_layoutPlants.get();
    // The scene reads the kept cycle phases through this pointer, so they come from the live
    // settings.
    src.keptPhases = &m_settings.KeptPhases();
    return true;
}

bool CAquariumView::WriteDefaultSettings()
{
    // Runs inside StartUp's write batch, together with the first level's writes.
    m_settings.WriteDefaults();
    return true;
}

bool CAquariumView::SetupFirstLevel()
{
    SetupLevel(0);
    return true;
}

bool CAquariumView::SetupFloor()
{
    // Braced: made in the order listed, before anything of the floor's reaches GL.
    const auto& pictures = CTankFloor::kPictures;
    const FloorTextures textures{LoadSceneTexture(pictures[0]), LoadSceneTexture(pictures[1]),
                                 LoadSceneTexture(pictures[2])};
    // The floor spans the tank's width, right minus left.
    m_floor.Setup(static_cast<int>(kTank.right - kTank.left), -static_cast<int>(kTank.back), 1, textures);
    return true;
}

bool CAquariumView::LayOutRingPlants()
{
    m_layout->LayOutRingPlants(g_floorGrid, kTank);
    return true;
}

bool CAquariumView::LayOutSinglePlants()
{
    m_layout->LayOutSinglePlants(g_floorGrid, kTank, &LoadPictureTexture);
    return true;
}

bool CAquariumView::LayOutDecorations()
{
    m_layout->LayOutDecorations(kTank);
    return true;
}

bool CAquariumView::PlacePickingStrips()
{
    m_layout->PlacePickingStrips(kTank);
    return true;
}

bool CAquariumView::PlaceBubbleEmitter()
{
    m_layout->PlaceBubbleEmitter(g_floorGrid, kTank);
    return true;
}

bool CAquariumView::InitBubbles()
{
    // Made before the spawns, which send nothing to GL: the same place in the
    // call stream as after them. Braced: in the order listed.
    const auto& pictures = CBubbleEmitter::kPictures;
    const BubbleTextures textures{LoadSceneTexture(pictures[0]), LoadSceneTexture(pictures[1]),
                                  LoadSceneTexture(pictures[2])};
    m_bubbles.Init(200, textures);
    m_bubbles.SetHidden(false);
    // Spread over their paths before the first frame; drawn, they would only
    // fill the back buffer that the first frame clears.
    const AquariumSettings& settings = Settings();
    // Each of the 200 advances passes 200 minus bubbleNum, for example 50 for a bubbleNum of 150,
    // the same value DrawBubblesAndFood draws with.
    for (int i = 0; i < 200; ++i) m_bubbles.Advance(200 - settings.bubbleNum, settings.lightIntensity);
    return true;
}

bool CAquariumView::SizeFishArrays()
{
    // Every fish placed once more where it is: the counts stay.
    for (int k = 0; k < kFishKindsUsed; ++k) m_game.SetSpeciesCount(k, m_game.FishInKind(k));
    return true;
}

bool CAquariumView::BuildSceneLists()
{
    // The picking strips are handed over as functions, together with one plant texture.
    m_layout->BuildSceneLists(kTank, m_texPlant[2], &EmitPickStripX, &EmitPickStripY);
    return true;
}

bool CAquariumView::BuildStillLists()
{
    m_layout->BuildStillLists(kTank);
    return true;
}

bool CAquariumView::InitPlayerFish()
{
    const PlantPos& p = CSceneLayout::kPlayerStart;
    CGlFishEmitter gl;
    // An emitter made without textures, used only for this placement.
    m_game.InitPlayerFish(p.x, p.y, p.z, gl);
    return true;
}

bool CAquariumView::CopyScreen()
{
    m_texScreenCopy = CreateBlankTexture();
    glBindTexture(GL_TEXTURE_2D, m_texScreenCopy);
    // Copies a screen-sized area of the current buffer, using the size InitScreenBounds stored, so
    // that step must come first.
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 0, 0, m_nScreenWidth, m_nScreenHeight, 0);
    return true;
}

bool CAquariumView::MakeRipple()
{
    m_pRipple = new CRippleEffect;
    // Sized to the screen at first; OnSize resizes it to the window later.
    m_pRipple->Resize(m_nScreenWidth, m_nScreenHeight);
    return true;
}

bool CAquariumView::InitFoodDrops()
{
    for (CFoodDrop& food : m_foodDrops) food.Init();
    return true;
}

bool CAquariumView::ReadGLVersion()
{
    const GLubyte* version = glGetString(GL_VERSION);
    // A null answer leaves only the label.
    m_strGLVersion = std::string("Opengl Version: ") + (version ? reinterpret_cast<const char*>(version) : "");
    return true;
}

bool CAquariumView::SetFog()
{
    glFogi(GL_FOG_MODE, GL_EXP);
    const GLfloat fogColor[] = {0.0f, 0.0f, 0.0f, 1.0f};
    glFogfv(GL_FOG_COLOR, fogColor);
    // DrawFishPass replaces this density each frame with fogDensity times 0.0005.
    glFogf(GL_FOG_DENSITY, 0.5f);
    glHint(GL_FOG_HINT, GL_DONT_CARE);
    // In GL_EXP mode GL uses only the density; the start and end matter only for linear fog.
    glFogf(GL_FOG_START, -10.0f);
    glFogf(GL_FOG_END, 100.0f);
    return true;
}

bool CAquariumView::MakeDialogs()
{
    // Without a window no dialog is made and the pointers stay null; their users check for null
    // first.
    if (wxWindow* window = m_pHost ? m_pHost->Window() : nullptr) {
        m_pStatusStrip = new CStatusStripDlg(window);
        m_pStatusStrip->Show();
        m_pStatusStrip->Move(0, 0);
        // Hidden until asked for; its timer plays the user's music meanwhile.
        // Its saved list may be thousands of long rows: the stop is asked between them too.
        m_pMusicDlg = new CMusicDlg(window, m_stopRequested);
        m_pBackgroundDlg = new CBackgroundDlg(window, this);
    }
    return true;
}

bool CAquariumView::StartGameClock()
{
    m_game.ResetClock();
    // The last step: until it runs, OnPaint and OnTimer draw nothing.
    m_bSetUp = true;
    return true;
}

bool CAquariumView::InitScreenBounds()
{
    int width = m_nScreenWidth, height = m_nScreenHeight;
    // Without a host the screen size keeps its prior values and the pointer is left alone.
    if (m_pHost) m_pHost->ScreenSize(width, height);
    // The pointer starts at the centre, in the same pixels the view works in.
    if (m_pHost) m_pHost->WarpPointer(width / 2, height / 2);
    m_nScreenWidth = width;
    m_nScreenHeight = height;
    m_game.SetScreenSize(width, height);
    return true;
}

GLuint CAquariumView::LoadSceneTexture(const ScenePicture& picture)
{
    GLuint texture = 0;
    // The texture stays 0 if the load does not set it.
    LoadAssetTexture(picture.resourceId, m_strTempFolder, picture.name, AssetTextureKind::Bmp, &texture);
    return texture;
}

void CAquariumView::RenderShadowMap()
{
    // EndShadowPass is called even when nothing was drawn, so the pass is always closed.
    const bool draw = m_scene.BeginShadowPass(m_windowSize[0], m_windowSize[1], m_shadowTexSize[0], m_shadowTexSize[1]);
    if (draw) RunFrameSteps(kInShadow);
    m_scene.EndShadowPass(m_shadowTexSize[0], m_shadowTexSize[1], draw);
}

// OnDestroy also releases the GL context; OnEnd keeps it.
void CAquariumView::OnDestroy() { Release(true); }

void CAquariumView::OnEnd() { Release(false); }

void CAquariumView::Release(bool context)
{
    // Release clears m_pHost at its end, so a second call does nothing.
    if (!m_pHost) return;
    // Pictures still loading are dropped, not waited for.
    for (const auto& [ticket, done] : m_pictureDone) m_pictureLoader.Cancel(ticket);
    m_pictureDone.clear();
    delete m_pMusicDlg;
    m_pMusicDlg = nullptr;
    // The context goes only on the destroy path and only if it was made; the flag is cleared
    // either way.
    if (m_bContext && context) m_pHost->ReleaseContext();
    m_bContext = false;
    if (m_pBackgroundDlg) {
        // The textures are detached before the dialog is destroyed.
        m_pBackgroundDlg->DetachTextures();
        m_pBackgroundDlg->Destroy();
        m_pBackgroundDlg = nullptr;
    }
    m_pHost->StopFrameTimer();
    m_bSetUp = false;
    m_pHost = nullptr;
}

void CAquariumView::OnSize(int cx, int cy)
{
    // Without a context there is nothing to set; the first size after the context comes through
    // OnSize.
    if (!m_bContext) return;
    // A zero height would make the aspect ratio divide by zero.
    if (cy == 0) cy = 1;
    glViewport(0, 0, cx, cy);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45.0, static_cast<double>(cx) / cy, 0.1, 400.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    if (m_pRipple) m_pRipple->Resize(cx, cy);

    const int oldShadow[2] = {m_shadowTexSize[0], m_shadowTexSize[1]};
    // Shadow sizes start as the window size, held at 0 or more.
    m_windowSize[0] = m_shadowTexSize[0] = std::max(cx, 0);
    m_windowSize[1] = m_shadowTexSize[1] = std::max(cy, 0);
    for (int side = 0; side < 2; ++side) {
        // For example, a 1000 x 700 window gives a 512 x 512 shadow texture, then capped by the
        // texture limit; m_bNoPow2Shadow keeps the window's exact size.
        if (!m_bNoPow2Shadow) m_shadowTexSize[side] = FloorPowerOfTwo(m_shadowTexSize[side]);
        if (m_shadowTexSize[side] > m_maxTextureSize) m_shadowTexSize[side] = m_maxTextureSize;
    }
    // The shadow map is drawn again only when its size has changed.
    if (m_shadowTexSize[0] != oldShadow[0] || m_shadowTexSize[1] != oldShadow[1]) RenderShadowMap();
}

void CAquariumView::OnPaint()
{
    if (m_bSetUp) RenderFrame();
}

void CAquariumView::RunFrameSteps(FrameStepIn where)
{
    for (const FrameStep& step : FrameSteps()) {
        // The program is ending: the rest of the frame, which on a loaded
        // machine can take most of a second, would only hold the end up.
        if (m_stopRequested && m_stopRequested()) return;
        // Bit test: a step runs when its flags share a bit with the pass being run.
        if (step.in & where) (this->*step.run)();
    }
}

void CAquariumView::RenderFrame() { RunFrameSteps(kInPaint); }

void CAquariumView::OnTimer(int /*timerId*/)
{
    // Ticks before the start-up ends, or after Release, draw nothing.
    if (!m_bSetUp) return;
    Frame();
}

void CAquariumView::Frame() { RunFrameSteps(kInTick); }

void CAquariumView::StepZoomWhileHeld()
{
    // One zoom step per tick while the left button is held with a zoom tool; OnLButtonUp clears
    // the button for these tools.
    if ((m_nToolMode == kToolZoomIn || m_nToolMode == kToolZoomOut) && m_bLButtonDown) StepZoom();
}

void CAquariumView::SetCameraAndClear()
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The wider axis is stretched: at 1920 x 1080, a is about 1.78, so x spans about -0.71..0.71
    // while y stays at -0.4..0.4.
    if (m_nScreenWidth > m_nScreenHeight) {
        const double a = static_cast<double>(m_nScreenWidth) / m_nScreenHeight;
        glFrustum(-0.4 * a, 0.4 * a, -0.4, 0.4, 1.0, 1000.0);
    } else {
        const double a = static_cast<double>(m_nScreenHeight) / std::max(m_nScreenWidth, 1);
        glFrustum(-0.4, 0.4, -0.4 * a, 0.4 * a, 1.0, 1000.0);
    }
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The eye sits at z = m_fZoom, which StepZoom moves between -20 and 0, looking down the
    // negative z axis.
    gluLookAt(0.0, 0.0, m_fZoom, 0.0, 0.0, -500.0, 0.0, 1.0, 0.0);
    glViewport(0, 0, m_nScreenWidth, m_nScreenHeight);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    MarkFramePass(FramePass::Clear);
}

SceneFrame CAquariumView::CurrentSceneFrame() const
{
    SceneFrame frame;
    // Without a background dialog there are no own backgrounds and no own texture.
    frame.ownBackgrounds = m_pBackgroundDlg && m_pBackgroundDlg->OwnBackgroundsOn();
    frame.ownBackgroundTexture = m_pBackgroundDlg ? m_pBackgroundDlg->CurrentTexture() : nullptr;
    return frame;
}

void CAquariumView::DrawFloorPass() { m_scene.DrawFloorPass(CurrentSceneFrame()); }

void CAquariumView::DrawBackdropPass() { m_scene.DrawBackdropPass(); }

void CAquariumView::DrawScoreTextPass()
{
    DrawScorePopups();
    MarkFramePass(FramePass::Text);
}

void CAquariumView::DrawPlantPass() { m_scene.DrawPlantPass(CurrentSceneFrame()); }

void CAquariumView::Present()
{
    // All GL work is finished before the host swaps buffers and counts the frame.
    glFinish();
    if (m_pHost) m_pHost->PresentFrame();
    MarkFramePass(FramePass::Swap);
}

void CAquariumView::BuildFontGlyphs() { m_font.BuildReserved(m_stopRequested); }

// Each tick the mode follows the bar's tool, so a mode set only in m_nToolMode lasts until the
// next tick.
void CAquariumView::TakeToolFromBar() { m_nToolMode = m_toolPopup.m_nTool; }

void CAquariumView::StepZoom()
{
    if (m_nToolMode == kToolZoomIn) {
        // Moves 0.1 per tick toward -20 when zooming in and back toward 0 when zooming out.
        if (m_fZoom > -20.0f) m_fZoom -= 0.1f;
    } else if (m_nToolMode == kToolZoomOut) {
        if (m_fZoom < 0.0f) m_fZoom += 0.1f;
    }
}

void CAquariumView::PlayEffectSound()
{
    const std::string folder = FindTempFolder();
    // Without a temporary folder, no sound plays and the level is left unchanged.
    if (folder.empty()) return;
    // The wave-out level the volume setting stands for: 0xFFFF minus the setting.
    const uint32_t level = CWaveOutVolume::FromSetting(Settings().volume);
    // Setting the level also tells every listener, such as the music that follows it.
    CWaveOutVolume::Set(level);
    CEffectSoundPlayer::Play(folder + "Music.wav", level);
}

void CAquariumView::EffectSoundSwitch()
{
    // While the user's own music is on, the effect sound is stopped on every tick and the stop is
    // noted.
    if (g_ownMusicOn) {
        m_effectSoundStopped = 1;
        CEffectSoundPlayer::Stop();
    }
    // The first tick after the own music goes off plays the effect sound once and clears the note.
    if (!g_ownMusicOn && m_effectSoundStopped) {
        PlayEffectSound();
        m_effectSoundStopped = 0;
    }
}

void CAquariumView::PrintText3D(const char* format, int value) { m_font.Print(format, value); }

void CAquariumView::PreTranslateKey(int keyCode)
{
    switch (keyCode) {
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
    case WXK_SPACE:
        // Enter, keypad Enter and Space step the counter through 0, 1, 2 and back to 0.
        if (++m_nEnterCount == 3) m_nEnterCount = 0;
        break;
    case WXK_F1:
        m_bWebToggle = !m_bWebToggle;
        // The answer may come later, from the desktop's handler: the box's
        // owner may be gone by then.
        OpenWebPage(kMakerWebPage, [owner = wxWeakRef<wxWindow>(m_pHost ? m_pHost->Window() : nullptr)] {
            ShowMessageBox(std::string("No web browser could open ") + kMakerWebPage, "Pelagora",
                           MB_OK | MB_ICONEXCLAMATION, owner.get());
        });
        break;
    case WXK_F2:
        ShowAllFish();
        break;
    default:
        break;
    }
    // Arrow keys are sampled after every key-down, whichever key it was.
    SampleArrowKeys();
}

void CAquariumView::SampleArrowKeys()
{
    // When both arrows are down, right wins because it is checked last.
    if (CKeyStateTable::IsDown(WXK_LEFT)) m_bPlayerFacesLeft = 1;
    if (CKeyStateTable::IsDown(WXK_RIGHT)) m_bPlayerFacesLeft = 0;
}

void CAquariumView::OnMouseMove(int x, int y)
{
    UpdateToolCursor();
    m_nMouseX = x;
    m_nMouseY = y;
    m_bMouseMoved = 1;
    // The first motion only sets the reference point.
    if (!m_bHaveFacingReference) {
        m_bHaveFacingReference = true;
        m_nFacingReferenceX = x;
    }
    // A dead band of 2 pixels: with the reference at 100, a move to 102 changes nothing, and 103
    // turns the fish right and moves the reference to 103.
    if (x > m_nFacingReferenceX + 2) {
        m_bPlayerFacesLeft = 0;
        m_nFacingReferenceX = x;
    }
    if (x < m_nFacingReferenceX - 2) {
        m_bPlayerFacesLeft = 1;
        m_nFacingReferenceX = x;
    }
}

void CAquariumView::OnLButtonDown(int x, int y)
{
    m_nMouseX = x;
    m_nMouseY = y;
    m_bLButtonDown = 1;
    // These flags are set here and read by the frame's game and picking steps.
    if (m_nToolMode == kToolFeed) m_bFeedClick = 1;
    if (m_nToolMode == kToolPickPoint) m_bClick1046 = 1;
    if (m_nToolMode == kToolGame) m_bPlayerClick = 1;
    // The ripple's y counts from the bottom: on a screen 1080 high, a click at y = 80 drops at
    // 1000.
    if (m_nToolMode == kToolRipple) AddRippleDrop(x, m_nScreenHeight - y);
    UpdateToolCursor();
}

void CAquariumView::OnLButtonUp(int /*x*/, int /*y*/)
{
    // Only these tools clear the button on release; for the others it stays set until a
    // middle-button release.
    switch (m_nToolMode) {
    case kToolFeed:
    case kToolGrow:
    case kToolShrink:
    case kToolZoomIn:
    case kToolZoomOut:
        m_bLButtonDown = 0;
        break;
    default:
        break;
    }
    UpdateToolCursor();
}

void CAquariumView::OnLButtonDblClk(int /*x*/, int /*y*/) { UpdateToolCursor(); }

void CAquariumView::OnMButtonUp(int /*x*/, int /*y*/) { m_bLButtonDown = 0; }

// -1 asks the host for a blank cursor and 0 for the arrow; the ripple tool shows the same cursor
// up or down.
int CAquariumView::CursorForTool(int tool, bool down)
{
    switch (tool) {
    case kToolGame: return down ? 380 : 379;
    case kToolTouch: return down ? 159 : 158;
    case kToolFeed: return down ? 164 : 163;
    case kToolGrow: return down ? 177 : 167;
    case kToolShrink: return down ? 178 : 169;
    case kToolMissingCursor: return down ? 176 : 170;
    case kToolRipple: return 234;
    case kToolZoomIn: return down ? 249 : 252;
    case kToolZoomOut: return down ? 251 : 250;
    case kToolHiddenCursor: return -1;
    default: return 0;
    }
}

void CAquariumView::UpdateToolCursor()
{
    // Chosen from the current tool and whether the left button is held.
    if (m_pHost) m_pHost->SetToolCursor(CursorForTool(m_nToolMode, m_bLButtonDown != 0));
}

void CAquariumView::OnCommand(int id)
{
    // Every command becomes the view's mode, at least until the next tick takes the bar's tool.
    m_nToolMode = id;
    // Commands that open dialogs do not become the bar's tool.
    const bool opensDialog = id == 1034 || id == 1040 || id == 1050 || id == 1052 || id == 1053;
    if (!opensDialog) m_toolPopup.m_nTool = id;
    // These run as modal dialogs inside this call.
    if ((id == 1034 || id == 1040 || id == 1053) && m_pHost) m_pHost->RunSettingsDialog(id);
    if (id == 1042) {
        // The view is released before the process ends.
        OnDestroy();
        ExitProcess(0);
        return;
    }
    if (id == 1050 && m_pMusicDlg) ShowModelessDialog(m_pMusicDlg);
    if (id == 1052 && m_pBackgroundDlg) ShowModelessDialog(m_pBackgroundDlg);
    // After these commands the tool goes back to the game. The plants command 1053 is not among
    // them, so its mode lasts until the next tick.
    if (id == 1034 || id == 1040 || id == 1050 || id == 1052) {
        m_nToolMode = kToolGame;
        m_toolPopup.m_nTool = kToolGame;
        UpdateToolCursor();
    }
}

// Raised and with the keyboard, so that its keys (Escape hides it) are its own
// and not the tank's.
void CAquariumView::ShowModelessDialog(wxDialog* dialog)
{
    // Centred, shown, raised, then given focus, in that order.
    dialog->CentreOnScreen();
    dialog->Show();
    dialog->Raise();
    dialog->SetFocus();
}

void CAquariumView::ShowAllFish() { m_game.ShowAllFish(); }

void CAquariumView::LoadBackgroundTexture(unsigned int ticket, const std::string& path, Done done)
{
    // With no context, done is answered with 0 at once, inside this call.
    if (!m_bContext || !m_pHost) {
        done(0);
        return;
    }
    // A second request with the same ticket replaces the first request's callback.
    m_pictureDone[ticket] = std::move(done);
    m_pictureLoader.Start(ticket, path, m_maxTextureSize, m_bCompressPictures);
}

void CAquariumView::CancelBackgroundTexture(unsigned int ticket)
{
    // With its callback gone, a result that arrives later for this ticket is dropped when it is
    // taken.
    m_pictureDone.erase(ticket);
    m_pictureLoader.Cancel(ticket);
}

void CAquariumView::TakeLoadedPicture()
{
    // One refusal box at a time, as when the pictures were loaded in turn.
    if (m_bRefusalShown) return;
    CPictureLoader::Finished loaded;
    // At most one finished picture is taken per tick.
    if (!m_pictureLoader.TakeFinished(loaded)) return;
    const auto it = m_pictureDone.find(loaded.ticket);
    // A cancelled ticket's picture is dropped here.
    if (it == m_pictureDone.end()) return;
    Done done = std::move(it->second);
    m_pictureDone.erase(it);
    // Uploaded during the tick, when the canvas has made the context current; 0 means the picture
    // was refused.
    const GLuint texture = loaded.ok ? UploadPictureLevels(loaded.picture) : 0;
    if (texture) {
        done(texture);
        return;
    }
    std::fprintf(stderr, "background picture %s: %s\n", loaded.path.c_str(),
                 loaded.ok ? "GL does not take it" : loaded.why.c_str());
    // The refusal shows a box, which must not hold the tick.
    if (!m_pHost) return;
    // Set before the call is queued and cleared only after done has run, so no other picture is
    // taken while its box may be open.
    m_bRefusalShown = true;
    m_pHost->CallAfterTick([this, done = std::move(done)] {
        done(0);
        m_bRefusalShown = false;
    });
}

void CAquariumView::DeleteBackgroundTexture(unsigned int texture)
{
    // Texture 0 and a missing context are ignored.
    if (!m_bContext || !m_pHost || texture == 0) return;
    // The context is made current first, since this can be called from outside the tick.
    m_pHost->MakeContextCurrent();
    const GLuint name = texture;
    glDeleteTextures(1, &name);
}

void CAquariumView::SetupLevel(int level) { m_game.SetupLevel(level); }

void CAquariumView::OnScoreChanged(int score)
{
    // Each status value goes to the strip only when it exists.
    if (m_pStatusStrip) m_pStatusStrip->m_nScore = score;
}

void CAquariumView::OnLevelChanged(int level)
{
    if (m_pStatusStrip) m_pStatusStrip->m_nLevel = level;
}

void CAquariumView::OnLivesChanged(int lives)
{
    if (m_pStatusStrip) m_pStatusStrip->m_nLives = lives;
}

void CAquariumView::OnShowLives()
{
    if (m_pStatusStrip) m_pStatusStrip->ShowLives();
}

void CAquariumView::OnTimeChanged(int hours, int minutes, int seconds)
{
    if (m_pStatusStrip) m_pStatusStrip->ShowTime(hours, minutes, seconds);
}

void CAquariumView::OnEffectSound() { PlayEffectSound(); }

void CAquariumView::OnGameOver(bool won, const std::string& time)
{
    // A modal dialog must not run inside the tick: the frame timer would
    // stand still behind it. It opens as soon as this tick is over, or, while
    // the user is at another program, once they are back.
    if (m_pHost) m_pHost->CallAfterTickWithUserHere([this, won, time] { RunGameOver(won, time); });
}

void CAquariumView::DrawFishPass()
{
    glPushMatrix();
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.0f);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
    glDisable(GL_TEXTURE_GEN_R);
    glDisable(GL_TEXTURE_GEN_Q);
    // Fog is switched off while its density changes, then on again.
    glDisable(GL_FOG);
    // A fogDensity of 1000 gives 0.5, the density SetFog began with.
    glFogf(GL_FOG_DENSITY, Settings().fogDensity * 0.0005f);
    glEnable(GL_FOG);

    GameInput in;
    in.mouseX = m_nMouseX;
    in.mouseY = m_nMouseY;
    in.playerFacesLeft = m_bPlayerFacesLeft;
    in.tool = m_nToolMode;
    CGlFishEmitter gl(m_texFish);
    m_game.DrawFishPass(in, gl);
    // In the game tool the moved flag lasts a single fish pass.
    if (m_nToolMode == kToolGame) m_bMouseMoved = 0;
    MarkFramePass(FramePass::Fish);

    DrawBubblesAndFood();
    MarkFramePass(FramePass::BubblesAndFood);

    // Click points are picked for the feed, pick-point and game tools; fish are picked for the
    // game, touch, grow and shrink tools.
    if (m_nToolMode == kToolFeed || m_nToolMode == kToolPickPoint || m_nToolMode == kToolGame) PickClickPoint();
    if (m_nToolMode == kToolGame || m_nToolMode == kToolTouch || m_nToolMode == kToolGrow || m_nToolMode == kToolShrink)
        PickFish();
    MarkFramePass(FramePass::Picking);

    EndTexturedPass();
}

void CAquariumView::DrawScorePopups()
{
    // An emitter with no textures, whose print callback writes the popups with the 3D font.
    CGlFishEmitter gl(nullptr, [this](const char* format, int value) { PrintText3D(format, value); });
    m_game.DrawScorePopups(gl);
}

void CAquariumView::RunGameOver(bool won, const std::string& time)
{
    // Without a host the answer counts as cancel, and the process ends.
    const int result = m_pHost ? m_pHost->RunGameOverDialog(won, time) : IDCANCEL;
    if (result != IDOK) {
        ExitProcess(0);
        return;
    }
    RestartGame();
}

// A new game shows the player's fish: a tool chosen in the last one (feed,
// touch, ripple) would keep it hidden, so the bar's tool is put down too.
void CAquariumView::RestartGame()
{
    m_game.RestartGame();
    m_nToolMode = kToolGame;
    m_toolPopup.m_nTool = kToolGame;
    UpdateToolCursor();
}

void CAquariumView::DrawBubblesAndFood()
{
    glPushMatrix();
    // Additive blending with no depth test, so overlapping bubbles brighten and are not hidden;
    // the depth test is turned back on after them.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glPushMatrix();
    const auto& e = m_layout->m_bubbleEmitterPos;
    // The bubbles are drawn at a fixed offset from the emitter's place.
    glTranslatef(e.x + 5.5f, e.y - 45.0f, e.z - 85.0f);
    const AquariumSettings& settings = Settings();
    m_bubbles.Draw(200 - settings.bubbleNum, false, settings.lightIntensity);
    glPopMatrix();
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glPopMatrix();
    // Food drops are drawn without lighting, each under its own matrix push.
    glDisable(GL_LIGHTING);
    for (CFoodDrop& food : m_foodDrops) {
        if (!food.IsActive()) continue;
        glPushMatrix();
        food.Draw();
        glPopMatrix();
    }
}

void CAquariumView::AddRippleDrop(int x, int y)
{
    // Without a ripple effect the drop is ignored.
    if (m_pRipple) m_pRipple->AddDrop(x, y);
}

}  // namespace pelagora::view
