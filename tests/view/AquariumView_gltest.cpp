/*
 * Drives a CAquariumView on a COffscreenViewHost with a real offscreen GL context, and checks
 * through glGet queries and the ViewTestAccess back door what OnCreate, OnTimer, OnSize, OnCommand
 * and OnDestroy leave behind. Each test creates the view, runs some ticks, then ends with
 * OnDestroy. The host records the timer period, pointer position, frame count and releases. Tests
 * that need sound install the effect-sound seam so plays and stops are recorded instead of heard,
 * and clear it at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include <string>

#include "common/ViewTestAccess.h"
#include "assets/BmpFixtures.h"
#include "common/TestEnvironment.h"
#include "plants/PlantKikuM.h"
#include "scene/OutlineFont.h"
#include "settings/AquariumSettings.h"
#include "view/AquariumView.h"
#include "view/EffectSoundPlayer.h"
#include "view/OffscreenViewHost.h"

using namespace pelagora::assets;
using namespace pelagora::plants;
using namespace pelagora::scene;
using namespace pelagora::settings;
using namespace pelagora::view;

using AquariumViewGl = TestEnvironment;

namespace {
// Reads a four-float light parameter, or with material set a material parameter of the face passed
// in light, and compares each component; a failure names the pname and the index.
void ExpectVec4(GLenum light, GLenum pname, const float (&expected)[4], bool material = false)
{
    float v[4] = {};
    if (material) glGetMaterialfv(light, pname, v);
    else glGetLightfv(light, pname, v);
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(v[i], expected[i]) << "pname " << pname << " [" << i << "]";
}
}  // namespace

TEST_F(AquariumViewGl, SetupInstallsTheFixedStateAndFog)
{
    COffscreenViewHost host(320, 200);
    auto view = std::make_unique<CAquariumView>();
    ASSERT_TRUE(view->OnCreate(&host));
    // OnCreate starts a 10 ms timer and centres the pointer: 320x200 gives (160, 100).
    EXPECT_EQ(host.m_timerMs, 10);
    EXPECT_EQ(host.m_pointerX, 160);
    EXPECT_EQ(host.m_pointerY, 100);
    EXPECT_EQ(ViewTestAccess::ScreenWidth(*view), 320);
    EXPECT_EQ(ViewTestAccess::ScreenHeight(*view), 200);
    EXPECT_TRUE(m_boxes.empty());

    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_TRUE(glIsEnabled(GL_POLYGON_SMOOTH));
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));  // the passes switch it
    float clear[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    // The clear colour is black with alpha 0.5; an RGB sum of zero checks the three channels
    // together.
    EXPECT_FLOAT_EQ(clear[3], 0.5f);
    EXPECT_FLOAT_EQ(clear[0] + clear[1] + clear[2], 0.0f);
    GLint src = 0, dst = 0, shade = 0;
    glGetIntegerv(GL_BLEND_SRC, &src);
    glGetIntegerv(GL_BLEND_DST, &dst);
    glGetIntegerv(GL_SHADE_MODEL, &shade);
    EXPECT_EQ(src, GL_SRC_ALPHA);
    EXPECT_EQ(dst, GL_ONE_MINUS_SRC_ALPHA);
    EXPECT_EQ(shade, GL_SMOOTH);

    // The same three colours are expected for light 0 and for the front material, with shininess
    // 0.
    const float ambient[4] = {0.6f, 0.6f, 1.0f, 1.0f};
    const float diffuse[4] = {0.8f, 0.8f, 0.8f, 1.0f};
    const float specular[4] = {0.2f, 0.2f, 0.2f, 1.0f};
    ExpectVec4(GL_LIGHT0, GL_AMBIENT, ambient);
    ExpectVec4(GL_LIGHT0, GL_DIFFUSE, diffuse);
    ExpectVec4(GL_LIGHT0, GL_SPECULAR, specular);
    ExpectVec4(GL_FRONT, GL_AMBIENT, ambient, true);
    ExpectVec4(GL_FRONT, GL_DIFFUSE, diffuse, true);
    ExpectVec4(GL_FRONT, GL_SPECULAR, specular, true);
    float shininess = -1;
    glGetMaterialfv(GL_FRONT, GL_SHININESS, &shininess);
    EXPECT_FLOAT_EQ(shininess, 0.0f);
    GLint cmFace = 0, cmMode = 0;
    // Colour material makes glColor set the front face's ambient and diffuse together.
    glGetIntegerv(GL_COLOR_MATERIAL_FACE, &cmFace);
    glGetIntegerv(GL_COLOR_MATERIAL_PARAMETER, &cmMode);
    EXPECT_EQ(cmFace, GL_FRONT);
    EXPECT_EQ(cmMode, GL_AMBIENT_AND_DIFFUSE);

    GLint fogMode = 0;
    float density = 0, start = 0, end = 0, fogColor[4] = {};
    glGetIntegerv(GL_FOG_MODE, &fogMode);
    glGetFloatv(GL_FOG_DENSITY, &density);
    glGetFloatv(GL_FOG_START, &start);
    glGetFloatv(GL_FOG_END, &end);
    glGetFloatv(GL_FOG_COLOR, fogColor);
    // GL_EXP fog uses only the density, so the start of -10 and end of 100 are kept values that do
    // not change fog in this mode.
    EXPECT_EQ(fogMode, GL_EXP);
    EXPECT_FLOAT_EQ(density, 0.5f);
    EXPECT_FLOAT_EQ(start, -10.0f);
    EXPECT_FLOAT_EQ(end, 100.0f);
    EXPECT_FLOAT_EQ(fogColor[3], 1.0f);
    // rfind at position 0 is a starts-with check on the version text.
    EXPECT_EQ(ViewTestAccess::GLVersion(*view).rfind("Opengl Version: ", 0), 0u);

    // OnDestroy releases the host once and sets its timer back to 0.
    view->OnDestroy();
    EXPECT_EQ(host.m_releases, 1);
    EXPECT_EQ(host.m_timerMs, 0);
}

TEST_F(AquariumViewGl, FrameCameraFollowsTheScreenShape)
{
    // m0 and m5 are the frustum's x and y scale, 2*near/(right-left); with near 1 a half-extent of
    // 0.4 gives 2.5. For 320x180 the short side keeps ±0.4 and the long side grows to 0.4*320/180
    // ≈ 0.711, so m0 = 2/1.422 ≈ 1.406.
    struct Case {
        int width, height;
        float m0, m5;
    } cases[] = {
        {320, 180, 2.0f / (0.8f * 320 / 180), 2.5f},  // landscape: ±0.4 vertically
        {180, 320, 2.5f, 2.0f / (0.8f * 320 / 180)},  // portrait: ±0.4 across
        {200, 200, 2.5f, 2.5f},
    };
    for (const Case& c : cases) {
        COffscreenViewHost host(c.width, c.height);
        CAquariumView view;
        ASSERT_TRUE(view.OnCreate(&host));
        // One tick draws one frame and sets the camera and viewport that are read back below.
        view.OnTimer(1);
        float p[16];
        glGetFloatv(GL_PROJECTION_MATRIX, p);
        EXPECT_NEAR(p[0], c.m0, 1e-5) << c.width << "x" << c.height;
        EXPECT_NEAR(p[5], c.m5, 1e-5);
        // -(f+n)/(f-n) and -2fn/(f-n) with these values give near 1 and far 1000; p[11] of -1
        // marks a perspective projection.
        EXPECT_NEAR(p[10], -1001.0f / 999.0f, 1e-5);
        EXPECT_NEAR(p[14], -2000.0f / 999.0f, 1e-5);
        EXPECT_FLOAT_EQ(p[11], -1.0f);
        float mv[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, mv);
        // The eye at (0, 0, -5) looking toward -z: a translation of +5 along z.
        EXPECT_NEAR(mv[14], 5.0f, 1e-5);
        EXPECT_NEAR(mv[0], 1.0f, 1e-6);
        GLint viewport[4];
        glGetIntegerv(GL_VIEWPORT, viewport);
        EXPECT_EQ(viewport[2], c.width);
        EXPECT_EQ(viewport[3], c.height);
        EXPECT_EQ(host.m_frames, 1);
        view.OnDestroy();
    }
}

TEST_F(AquariumViewGl, ZoomToolsMoveTheCameraWithinTheirLimits)
{
    COffscreenViewHost host(64, 64);
    CAquariumView view;
    ASSERT_TRUE(view.OnCreate(&host));
    // After command 1048, each tick with the left button held lowers Zoom; 150 ticks reach about
    // -20, and ten more leave it unchanged, so -20 is the limit.
    view.OnCommand(1048);
    ViewTestAccess::LButtonDown(view) = 1;
    for (int i = 0; i < 150; ++i) view.OnTimer(1);
    EXPECT_NEAR(ViewTestAccess::Zoom(view), -20.0f, 0.11f);
    const float bottom = ViewTestAccess::Zoom(view);
    for (int i = 0; i < 10; ++i) view.OnTimer(1);
    EXPECT_FLOAT_EQ(ViewTestAccess::Zoom(view), bottom);
    ViewTestAccess::LButtonDown(view) = 0;  // released: the zoom stays
    // After command 1049 a tick with the button up leaves the zoom; held for 250 ticks it climbs
    // to about 0 and not past it.
    view.OnCommand(1049);
    view.OnTimer(1);
    EXPECT_FLOAT_EQ(ViewTestAccess::Zoom(view), bottom);
    ViewTestAccess::LButtonDown(view) = 1;
    for (int i = 0; i < 250; ++i) view.OnTimer(1);
    EXPECT_NEAR(ViewTestAccess::Zoom(view), 0.0f, 0.11f);
    EXPECT_GE(ViewTestAccess::Zoom(view), 0.0f);
    view.OnDestroy();
}

TEST_F(AquariumViewGl, ShadowSizeFollowsTheWindow)
{
    COffscreenViewHost host(64, 64);
    CAquariumView view;
    ASSERT_TRUE(view.OnCreate(&host));
    struct Case {
        int cx, cy, w, h;
    } cases[] = {{1680, 1050, 1024, 1024}, {1920, 0, 1024, 1}, {0, 768, 0, 512}, {1, 1, 1, 1}};
    for (const Case& c : cases) {
        view.OnSize(c.cx, c.cy);
        const int maxTexture = ViewTestAccess::MaxTextureSize(view);
        EXPECT_EQ(ViewTestAccess::ShadowTexSize(view)[0], std::min(c.w, maxTexture)) << c.cx;
        EXPECT_EQ(ViewTestAccess::ShadowTexSize(view)[1], std::min(c.h, maxTexture)) << c.cy;
        EXPECT_EQ(ViewTestAccess::WindowSize(view)[1], c.cy == 0 ? 1 : c.cy);
    }
    view.OnDestroy();
}

TEST_F(AquariumViewGl, PlantPicturesComeFromTheProgramNotTheWorkingFolder)
{
    // Same-named pictures in the working folder, as files of the names once looked for.
    const std::string work = Root() + "/work";
    // Six 8x8 pictures under the names; the view's textures are expected at 256x256, so they
    // cannot come from these files.
    std::filesystem::create_directories(work);
    for (const char* file : {"KikuM0.mp_0.bmp", "3HakuMokuren._0.bmp", "HakuMokuren._0.bmp", "KikuM0.bmp",
                             "3HakuMokuren.bmp", "HakuMokuren.bmp"})
        ASSERT_TRUE(bmpfix::Write(work + "/" + file, bmpfix::Solid(8, 8, 24, {255, 0, 255})));
    const std::filesystem::path saved = std::filesystem::current_path();
    std::filesystem::current_path(work);
    COffscreenViewHost host(320, 200);
    auto view = std::make_unique<CAquariumView>();
    const bool created = view->OnCreate(&host);
    // The working folder is put back before the ASSERT, which would return early and leave later
    // tests in this folder.
    std::filesystem::current_path(saved);
    ASSERT_TRUE(created);

    const struct {
        const char* what;
        GLuint texture;
    } textures[] = {{"magnolia 3", ViewTestAccess::TexHakuMokuren3(*view)},
                    {"magnolia", ViewTestAccess::TexHakuMokuren(*view)},
                    {"KikuM", CPlantKikuM::s_textures[0].id}};
    for (const auto& t : textures) {
        SCOPED_TRACE(t.what);
        ASSERT_NE(t.texture, 0u);
        glBindTexture(GL_TEXTURE_2D, t.texture);
        GLint w = 0, h = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
        EXPECT_EQ(w, 256);
        EXPECT_EQ(h, 256);
    }
    EXPECT_NE(ViewTestAccess::TexHakuMokuren3(*view), ViewTestAccess::TexHakuMokuren(*view));
    EXPECT_TRUE(m_boxes.empty());
    view->OnDestroy();
}

TEST_F(AquariumViewGl, EffectSoundPlaysOnceShortlyAfterStart)
{
    // Frames before the music timer's first tick keep the sound back; once it
    // reports the own music off, the next frame plays the sound once.
    std::vector<std::string> events;
    CEffectSoundPlayer::SetSeam({[&](const std::string&, uint32_t) { events.push_back("play"); },
                                 [&] { events.push_back("stop"); }});
    // Own music starts on, so the first frames stop the sound.
    g_ownMusicOn = 1;
    COffscreenViewHost host(64, 64);
    CAquariumView view;
    ASSERT_TRUE(view.OnCreate(&host));
    // No prey to catch, whatever ran before in this process: a catch plays
    // the sound too.
    for (int k = 0; k < 24; ++k) ViewTestAccess::Game(view).SetSpeciesCount(k, 0);
    view.OnTimer(1);
    view.OnTimer(1);
    g_ownMusicOn = 0;  // what the music timer's first tick writes with its switch off
    view.OnTimer(1);
    view.OnTimer(1);
    // Two frames with own music on give a stop each, the first frame after it goes off gives the
    // single play, and the last frame adds nothing.
    EXPECT_EQ(events, (std::vector<std::string>{"stop", "stop", "play"}));
    view.OnDestroy();
    CEffectSoundPlayer::ClearSeam();
    // Puts back the start value for later tests.
    g_ownMusicOn = 1;
}

TEST_F(AquariumViewGl, GlyphsAreMadeOnceTheFirstFrameIsShown)
{
    // Making the score texts' glyphs is a large share of the start-up; the
    // set-up takes their list names in their place and the first frame is
    // shown before they are made.
    COffscreenViewHost host(320, 200);
    auto view = std::make_unique<CAquariumView>();
    ASSERT_TRUE(view->OnCreate(&host));
    // The base is read before the first frame and checked again after it: the glyph lists are
    // filled in later under names given out at set-up.
    const GLuint base = ViewTestAccess::FontListBase(*view);
    // Pixels a glyph covers, drawn plain and large over a cleared picture.
    auto glyphPolygons = [&] {
        // Attributes are saved and each cap the view may have left on, on both texture units, is
        // turned off so the glyph draws as plain white.
        glPushAttrib(GL_ALL_ATTRIB_BITS);
        for (GLenum cap : {GL_TEXTURE_2D, GL_LIGHTING, GL_FOG, GL_BLEND, GL_ALPHA_TEST, GL_DEPTH_TEST})
            glDisable(cap);
        glActiveTexture(GL_TEXTURE1);
        glDisable(GL_TEXTURE_2D);
        glActiveTexture(GL_TEXTURE0);
        glViewport(0, 0, 320, 200);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadIdentity();
        // 0..1.6 by 0..1 matches the 320x200 viewport's 1.6 aspect, so x and y units cover the
        // same number of pixels.
        glOrtho(0, 1.6, 0, 1, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glLoadIdentity();
        glColor3f(1, 1, 1);
        // Calls the list for the character '5'; before the glyphs are made this draws nothing,
        // which the first check counts on.
        glCallList(base + '5');
        glPopMatrix();
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        glPopAttrib();
        std::vector<uint8_t> rgba(320 * 200 * 4);
        glReadPixels(0, 0, 320, 200, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        size_t lit = 0;
        // A pixel counts as lit when its red byte is above 128.
        for (size_t i = 0; i < rgba.size(); i += 4) lit += rgba[i] > 128;
        return lit;
    };
    EXPECT_EQ(glyphPolygons(), 0u);
    view->OnTimer(1);
    EXPECT_EQ(host.m_frames, 1);
    EXPECT_EQ(ViewTestAccess::FontListBase(*view), base);
    EXPECT_GT(glyphPolygons(), 0u);
    view->OnDestroy();
}

// The phases the aquarium dialog saves are the ones the running cycles reach:
// the view's scene keeps them in the view's live settings.
TEST_F(AquariumViewGl, RunningColourCyclesKeepTheirPhasesForTheSettingsFile)
{
    CEffectSoundPlayer::SetSeam({[](const std::string&, uint32_t) {}, [] {}});
    COffscreenViewHost host(64, 64);
    CAquariumView view;
    ASSERT_TRUE(view.OnCreate(&host));
    AquariumSettings& settings = ViewTestAccess::Settings(view);
    // Both auto gradients on and both locks off so both colour cycles run each tick.
    settings.frontAutoGradient = settings.backAutoGradient = 1;
    settings.lockFore = settings.lockBack = 0;
    KeptCyclePhases& kept = view.LiveSettings().KeptPhases();
    // -1 lies below any phase the cycles write, so a value above 0 after one tick shows the scene
    // wrote this live copy.
    kept = {-1.0f, -1.0f};
    view.OnTimer(1);
    EXPECT_GT(kept.front, 0.0f);
    EXPECT_GT(kept.back, 0.0f);
    const KeptCyclePhases first = kept;
    view.OnTimer(1);
    // Each further tick moves both phases forward.
    EXPECT_GT(kept.front, first.front);
    EXPECT_GT(kept.back, first.back);
    view.OnDestroy();
    CEffectSoundPlayer::ClearSeam();
}
