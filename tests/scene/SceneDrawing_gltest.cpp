/*
 * Draws the aquarium's scene parts in a 64-by-64 offscreen context and checks the read-back
 * pixels, the GL state each pass leaves and the plant draws it makes. The fixture fills a test
 * tank's sources with fake texture names, ten empty lists and fixed plant positions, and hands the
 * scene a RecordingPlants that notes each draw with its modelview matrix and bound texture.
 * DrawScene runs the passes in the aquarium's order, the floor pass only when full, and
 * RenderShadowMap brackets that between BeginShadowPass and EndShadowPass. Tests compare the noted
 * calls, the kept cycle phases and pixels against worked values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "common/TestEnvironment.h"
#include "common/SceneTestTank.h"
#include "egl/BackdropView.h"
#include "egl/OffscreenContext.h"
#include "plants/SceneLayout.h"
#include "scene/GlFeedback.h"
#include "scene/SceneDrawing.h"
#include "scene/TankFloor.h"
#include "settings/AquariumSettings.h"

using namespace pelagora::plants;
using namespace pelagora::scene;
using namespace pelagora::settings;

namespace {

// Records each plant draw with the matrix and texture it found.
class RecordingPlants : public IScenePlants {
public:
    // One noted draw: the kind's name, its mode or variant, the modelview matrix in column-major
    // order, so m[12..14] is its translation, and the texture bound on the active unit at that
    // moment.
    struct Call {
        std::string what;
        int arg;
        float m[16];
        GLint texture;
    };
    std::vector<Call> calls;

    void DrawSyaga(int mode) override { Note("syaga", mode); }
    void DrawAjisai() override { Note("ajisai", 0); }
    void DrawHasu() override { Note("hasu", 0); }
    void DrawCalla(int variant) override { Note("calla", variant); }
    void DrawHoteiAT(int mode) override { Note("hoteiAT", mode); }
    void DrawCattleya(int variant) override { Note("cattleya", variant); }
    // A later group call overwrites the kept names, so after a full draw they are those of the
    // last group drawn.
    void DrawPlantGroup(int kind, GLuint t0, GLuint t1, GLuint t2) override
    {
        Note("group", kind);
        groupTextures = {t0, t1, t2};
    }
    void DrawDecorQuadList() override { Note("decorQuad", 0); }
    void DrawPlantBed(int mode) override { Note("plantBed", mode); }
    void DrawLeafClusterList() override { Note("leafCluster", 0); }
    void DrawGrass() override { Note("grass", 0); }
    void DrawDecorScenery(int scene) override { Note("scenery", scene); }

    std::vector<GLuint> groupTextures;

private:
    // Reads the matrix and binding at the moment of the call, so each record shows what the scene
    // set up around that one draw.
    void Note(const char* what, int arg)
    {
        Call c{what, arg, {}, 0};
        glGetFloatv(GL_MODELVIEW_MATRIX, c.m);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &c.texture);
        calls.push_back(c);
    }
};

class SceneDrawingGlTest : public TestEnvironment {
protected:
    void SetUp() override
    {
        TestEnvironment::SetUp();
        ASSERT_TRUE(m_ctx.Ok());
        // Each source slot gets its own range of names, backgrounds from 300, plants from 100,
        // fish from 200, so a recorded binding such as 209 tells which slot it came from.
        for (int i = 0; i < 4; ++i) m_tank.texBackground[i] = 300 + i;
        for (int i = 0; i < 18; ++i) m_tank.texPlant[i] = 100 + i;
        for (int i = 0; i < 25; ++i) m_tank.texFish[i] = 200 + i;
        GLuint* lists = m_layout.m_sceneLists;
        // Ten consecutive list names, each compiled empty, so the scene can call its lists without
        // drawing anything.
        lists[0] = glGenLists(10);
        for (int i = 1; i < 10; ++i) lists[i] = lists[0] + i;
        for (int i = 0; i < 10; ++i) {
            glNewList(lists[i], GL_COMPILE);
            glEndList();
        }
        // The plant kinds are placed from these points; the expected translations in the
        // plant-order test are worked from them.
        m_layout.m_syagaPos[0] = {-40.0f, 1.640289f, -35.0f};
        m_layout.m_ajisaiPos = {-17.0f, 0.715f, -30.0f};
        m_layout.m_hasuPos = {10.0f, 0.935f, -35.0f};
        m_layout.m_callaPos = m_layout.m_cattleyaPos = m_layout.m_hoteiATPos = {-17.0f, 3.355f, -30.0f};
        m_layout.m_decorQuadPos = {-55.0f, 5.0f, -40.0f};
        m_layout.m_plantBedPos = {-25.0f, 9.0f, -50.0f};
        m_layout.m_leafClusterPos = {37.0f, 8.0f, -25.0f};
        m_layout.m_grassPos = {-60.0f, 2.0f, -20.0f};
        m_floor.Setup(100, 50, 1);

        SceneSources& s = m_scene.Sources();
        m_tank.Fill(s);
        s.floor = &m_floor;
        s.layout = &m_layout;
        s.plants = &m_plants;
        s.keptPhases = &m_keptPhases;
    }
    // Carries the own-background switch and the pointer to the picture's texture name, which tests
    // change between draws.
    SceneFrame Frame() const { return {m_ownOn, m_ownTexture}; }
    // The scene's passes in the aquarium's order, with the fish pass and the
    // score texts noted where the aquarium draws them.
    void DrawScene(bool full)
    {
        if (full) m_scene.DrawFloorPass(Frame());
        m_scene.DrawBackdropPass();
        // The fish pass itself is only noted here, so tests can check whether it ran between
        // backdrop and plants and in which form.
        m_steps.push_back(full ? "fish full" : "fish");
        m_steps.push_back("popups");
        m_scene.DrawPlantPass(Frame());
    }
    void RenderShadowMap(int w, int h, int shadowW, int shadowH)
    {
        // EndShadowPass gets the same answer BeginShadowPass gave, whether or not the scene was
        // drawn from the light.
        const bool draw = m_scene.BeginShadowPass(w, h, shadowW, shadowH);
        if (draw) DrawScene(false);
        m_scene.EndShadowPass(shadowW, shadowH, draw);
    }
    void TearDown() override
    {
        TestEnvironment::TearDown();
    }
    void LookAtBackdrop() { ::LookAtBackdrop(m_ctx); }
    uint32_t Centre() const { return m_ctx.Pixel(m_ctx.Width() / 2, m_ctx.Height() / 2); }
    // Each noted draw as "kind arg", so a whole draw order compares as one vector.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> out;
        for (const auto& c : m_plants.calls) out.push_back(c.what + " " + std::to_string(c.arg));
        return out;
    }
    // Alpha is left out, so tests compare the colour alone.
    static std::vector<float> CurrentColour()
    {
        GLfloat c[4];
        glGetFloatv(GL_CURRENT_COLOR, c);
        return {c[0], c[1], c[2]};
    }

    COffscreenContext m_ctx{64, 64};
    SceneTestTank m_tank;
    CSceneLayout m_layout;
    CTankFloor m_floor;
    RecordingPlants m_plants;
    AquariumSettings m_settings{};
    KeptCyclePhases m_keptPhases;
    // Declared after m_settings, since it holds a reference to it; tests change settings after
    // construction and the scene reads them on its next draw.
    CSceneDrawing m_scene{m_settings};
    std::vector<std::string> m_steps;
    // Off and null by default, so Frame() draws the plants unless a test sets these.
    bool m_ownOn = false;
    const GLuint* m_ownTexture = nullptr;
};

}  // namespace

TEST_F(SceneDrawingGlTest, FixedBackdropShowsTheChosenColour)
{
    m_settings.backFixed = 1;
    m_settings.backColor = 0x00BB00;
    LookAtBackdrop();
    m_scene.DrawBackdrop();
    // The packed colour keeps red in the low byte, so 0x00BB00 reads as green 187 at the centre
    // and both corners.
    ExpectRgb(Centre(), 0, 187, 0);
    ExpectRgb(m_ctx.Pixel(0, 0), 0, 187, 0);
    ExpectRgb(m_ctx.Pixel(63, 63), 0, 187, 0);
    // The backdrop leaves the current colour white and texturing off once it is drawn.
    EXPECT_EQ(CurrentColour(), (std::vector<float>{1, 1, 1}));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
}

TEST_F(SceneDrawingGlTest, GradientRunsFromTheSecondColourAtTheBottomToTheFirstAtTheTop)
{
    m_settings.backGradient = 1;
    m_settings.backColor1 = 0x00FF00;  // top: green
    m_settings.backColor2 = 0x000080;  // bottom: red 128, half intensity
    LookAtBackdrop();
    m_scene.DrawBackdrop();
    // Row 0 is the bottom: about (127, 2, 0) there and (1, 253, 0) at row 63, each within the
    // given tolerance of its end colour.
    ExpectRgb(m_ctx.Pixel(32, 0), 127, 2, 0, 2);
    ExpectRgb(m_ctx.Pixel(32, 63), 1, 253, 0, 2);
    // Halfway up the colours mix about evenly: red 63 of 128, green 129 of 255.
    ExpectRgb(m_ctx.Pixel(32, 32), 63, 129, 0, 3);
}

TEST_F(SceneDrawingGlTest, AutomaticBackdropCoversTheFixedOneAndMoves)
{
    m_settings.backFixed = 1;
    m_settings.backColor = 0x00BB00;
    m_settings.backAutoGradient = 1;
    LookAtBackdrop();
    m_scene.DrawBackdrop();
    // The first draw steps the back phase by 0.1 and keeps it in m_keptPhases.
    EXPECT_FLOAT_EQ(m_keptPhases.back, 0.1f);
    // Phase 0.1: bottom (1, 0, 1), top (0, 1, 0).
    ExpectRgb(m_ctx.Pixel(32, 0), 253, 4, 253, 3);
    ExpectRgb(m_ctx.Pixel(32, 63), 2, 253, 2, 3);
    // 300 draws in all at 0.1 each bring the phase to 30.
    for (int i = 0; i < 299; ++i) m_scene.DrawBackdrop();
    EXPECT_NEAR(m_keptPhases.back, 30.0f, 0.01f);
    // Phase 30: bottom (cos 1, sin 1.2, cos 1.76 clamped to 0).
    const uint32_t moved = m_ctx.Pixel(32, 0);
    ExpectRgb(moved, 138, 236, 0, 4);
    // With lockBack set the phase stops, so the scene's and the kept phase both stay at 30 and the
    // bottom pixel keeps its colour.
    m_settings.lockBack = 1;
    for (int i = 0; i < 10; ++i) m_scene.DrawBackdrop();
    EXPECT_NEAR(m_scene.BackPhase(), 30.0f, 0.01f);
    EXPECT_NEAR(m_keptPhases.back, 30.0f, 0.01f);
    EXPECT_EQ(m_ctx.Pixel(32, 0), moved);
}

TEST_F(SceneDrawingGlTest, CyclePhasesResetAtTheirLimits)
{
    // The front cycle resets above 10000, the back cycle at 10000.
    struct Case {
        bool front;
        float start;
        float afterOne, afterTwo;
    } cases[] = {
        {true, 9999.9f, 10000.0f, 0.0f},
        {true, 10000.0f, 0.0f, 0.1f},
        {false, 9000.0f, 9000.1f, 9000.2f},
        {false, 9999.9f, 0.0f, 0.1f},
    };
    for (const Case& c : cases) {
        // A fresh scene per case, since the start phase is read from the settings only once.
        CSceneDrawing scene(m_settings, m_scene.Sources());
        // Zeroed after construction; the scene keeps a reference, so it sees only the fields the
        // case then sets.
        std::memset(&m_settings, 0, sizeof m_settings);
        if (c.front) {
            m_settings.frontAutoGradient = 1;
            // Front start 9999.9: one step gives 10000, not above the limit, and only the next
            // draw resets to 0.
            m_settings.lockForeRot = c.start;
            scene.DrawTint();
            EXPECT_FLOAT_EQ(scene.FrontPhase(), c.afterOne) << c.start;
            EXPECT_FLOAT_EQ(m_keptPhases.front, c.afterOne);
            scene.DrawTint();
            EXPECT_NEAR(scene.FrontPhase(), c.afterTwo, 1e-3) << c.start;
        } else {
            m_settings.backAutoGradient = 1;
            // Back start 9999.9: one step reaches 10000 and resets to 0 at once, while 9000 just
            // steps by 0.1.
            m_settings.lockBackRot = c.start;
            LookAtBackdrop();
            scene.DrawBackdrop();
            EXPECT_FLOAT_EQ(scene.BackPhase(), c.afterOne) << c.start;
            EXPECT_FLOAT_EQ(m_keptPhases.back, c.afterOne);
            scene.DrawBackdrop();
            EXPECT_NEAR(scene.BackPhase(), c.afterTwo, 1e-3) << c.start;
        }
    }
}

TEST_F(SceneDrawingGlTest, FrontTint)
{
    m_settings.frontFixed = 1;
    m_settings.frontColor = 0x123456;
    // The fixed tint sets the current colour from the packed value, low byte as red: 0x123456
    // gives (0x56, 0x34, 0x12) / 255.
    m_scene.DrawTint();
    std::vector<float> c = CurrentColour();
    EXPECT_FLOAT_EQ(c[0], 0x56 / 255.0f);
    EXPECT_FLOAT_EQ(c[1], 0x34 / 255.0f);
    EXPECT_FLOAT_EQ(c[2], 0x12 / 255.0f);

    // Only the value 1 runs the cycle.
    m_settings.frontFixed = 0;
    m_settings.frontAutoGradient = 2;
    m_scene.DrawTint();
    EXPECT_EQ(m_scene.FrontPhase(), 0.0f);
    // With neither mode on, the tint leaves the previous colour current and the phase at 0.
    EXPECT_EQ(CurrentColour(), c);

    // The cycle colours with the phase before the step: at 0, (0, 1, 0.5).
    m_settings.frontAutoGradient = 1;
    m_scene.DrawTint();
    c = CurrentColour();
    EXPECT_NEAR(c[0], 0.0f, 1e-6);
    EXPECT_NEAR(c[1], 1.0f, 1e-6);
    EXPECT_NEAR(c[2], 0.5f, 1e-6);
    EXPECT_FLOAT_EQ(m_scene.FrontPhase(), 0.1f);
    // The start phase is taken once only.
    m_settings.lockForeRot = 500.0f;
    m_scene.DrawTint();
    EXPECT_FLOAT_EQ(m_scene.FrontPhase(), 0.2f);
    // lockFore holds the front phase at 0.2.
    m_settings.lockFore = 1;
    m_scene.DrawTint();
    EXPECT_FLOAT_EQ(m_scene.FrontPhase(), 0.2f);
}

TEST_F(SceneDrawingGlTest, PlantKindsInOrderWithTheirTexturesAndPlaces)
{
    // One of each of the first 14 kinds; the names show the fixed order the scene walks them in,
    // with calla drawn once as variant 1 and later as variant 0.
    for (int k = 0; k < 14; ++k) m_settings.plantCounts[k] = 1;
    m_scene.DrawPlants(Frame());
    EXPECT_EQ(Names(), (std::vector<std::string>{"syaga 0", "ajisai 0", "hasu 0", "calla 1", "hoteiAT 1",
                                                 "cattleya 1", "calla 0", "group 0", "group 1", "decorQuad 0",
                                                 "group 2", "plantBed 0", "leafCluster 0", "grass 0"}));
    struct Case {
        int call;
        GLint texture;
        float x, y, z;
    } cases[] = {
        {0, 100, -30.0f, -18.359711f, -68.0f},            // P + (10, B + 1 - 1, K - 3 + 20)
        {1, 104, 0.0f, -14.285f, -65.5f},
        {2, 105, 30.0f, -22.065f, -68.0f},
        {3, 116, 10.0f, -12.645f, -91.0f},
        {4, 104, 24.42f, -18.645f, -91.3f},
        {5, 108, 30.0f, -10.645f, -80.0f},
        {6, 116, 10.0f, -12.645f, -91.0f},
        {7, 116, -6.96f, -7.65f, -75.0f},                 // scaled (1.2, 1.5, 1) first; no own texture
        {8, 116, -6.96f, -7.65f, -85.0f},
        {9, 109, -50.0f, -17.0f, -90.0f},
        {10, 109, -5.8f, -10.1f, -75.0f},
        {11, 100, -5.0f, -13.0f, -105.0f},
        {12, 209, 26.2f, -14.0f, -78.0f},                 // the texture of fish slot 9
        {13, 113, 0.2f, -15.0f, -42.0f},
    };
    // m[12], m[13] and m[14] are the translation column of the noted modelview matrix.
    for (const Case& c : cases) {
        const RecordingPlants::Call& call = m_plants.calls[c.call];
        EXPECT_EQ(call.texture, c.texture) << call.what;
        EXPECT_NEAR(call.m[12], c.x, 1e-4) << call.what;
        EXPECT_NEAR(call.m[13], c.y, 1e-4) << call.what;
        EXPECT_NEAR(call.m[14], c.z, 1e-4) << call.what;
    }
    EXPECT_FLOAT_EQ(m_plants.calls[2].m[5], -1.0f);  // the lotus is turned over
    EXPECT_FLOAT_EQ(m_plants.calls[7].m[0], 1.2f);
    // Kind 8 is stretched like kind 7, kind 10 is not.
    EXPECT_FLOAT_EQ(m_plants.calls[8].m[0], 1.2f);
    EXPECT_FLOAT_EQ(m_plants.calls[8].m[5], 1.5f);
    EXPECT_FLOAT_EQ(m_plants.calls[10].m[5], 1.0f);
    // The names passed to the last group drawn, kind 10.
    EXPECT_EQ(m_plants.groupTextures, (std::vector<GLuint>{112, 115, 117}));
}

TEST_F(SceneDrawingGlTest, CountAboveOneDrawsObjectZeroAgainInPlace)
{
    // Counts above one repeat the draw: three syaga, two calla and fifty leaf clusters are
    // expected.
    m_settings.plantCounts[0] = 3;
    m_settings.plantCounts[3] = 2;
    m_settings.plantCounts[12] = 50;
    m_scene.DrawPlants(Frame());
    int syaga = 0, calla = 0, leaf = 0;
    for (const auto& c : m_plants.calls) {
        syaga += c.what == "syaga";
        calla += c.what == "calla";
        leaf += c.what == "leafCluster";
    }
    EXPECT_EQ(syaga, 3);
    EXPECT_EQ(calla, 2);
    EXPECT_EQ(leaf, 50);
    // Each unit is drawn in its own matrix: no drift from one to the next.
    EXPECT_FLOAT_EQ(m_plants.calls[1].m[12], m_plants.calls[0].m[12]);
    EXPECT_FLOAT_EQ(m_plants.calls[2].m[14], m_plants.calls[0].m[14]);
    // Depth 1 afterwards: every push made for a unit was popped, even across fifty repeats.
    GLint depth = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    EXPECT_EQ(depth, 1);
}

TEST_F(SceneDrawingGlTest, PlantsLeaveTexgenAndLightingOn)
{
    // A setting of 40 must come out as a GL fog density of 0.02.
    m_settings.fogDensity = 40;
    // Blend, alpha test and unit 1 are set beforehand so the checks show the plant pass hands back
    // unit 0 active, nothing bound, modulate, texgen and lighting on, and these off.
    glEnable(GL_BLEND);
    glEnable(GL_ALPHA_TEST);
    glActiveTexture(GL_TEXTURE1);
    m_scene.DrawPlants(Frame());
    GLint active = 0, bound = -1, env = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &env);
    GLfloat density = 0;
    glGetFloatv(GL_FOG_DENSITY, &density);
    EXPECT_EQ(active, GL_TEXTURE0);
    EXPECT_EQ(bound, 0);
    EXPECT_EQ(env, GL_MODULATE);
    EXPECT_FLOAT_EQ(density, 0.02f);
    EXPECT_TRUE(glIsEnabled(GL_FOG));
    for (GLenum on : {GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T, GL_TEXTURE_GEN_R, GL_TEXTURE_GEN_Q, GL_LIGHTING})
        EXPECT_TRUE(glIsEnabled(on)) << on;
    for (GLenum off : {GL_TEXTURE_2D, GL_BLEND, GL_ALPHA_TEST}) EXPECT_FALSE(glIsEnabled(off)) << off;
}

TEST_F(SceneDrawingGlTest, OwnBackgroundReplacesThePlants)
{
    for (int k = 0; k < 14; ++k) m_settings.plantCounts[k] = 1;
    m_settings.frontAutoGradient = 1;
    m_ownOn = true;
    // No picture dialog: no quad, and still no plants.
    auto polys = CapturePolygons([&] { m_scene.DrawPlants(Frame()); });
    EXPECT_TRUE(polys.empty());
    EXPECT_TRUE(m_plants.calls.empty());
    EXPECT_FLOAT_EQ(m_scene.FrontPhase(), 0.2f);  // tinted twice

    // With a picture name the pass draws one textured quad at z -90 spanning x -50 to 50 and y -38
    // to 39, mapped 0 to 1 from the lower-left corner to the upper-right.
    GLuint picture = 77;
    m_ownTexture = &picture;
    polys = CapturePolygons([&] { m_scene.DrawPlants(Frame()); });
    ASSERT_FALSE(polys.empty());
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const auto& p : polys) {
        for (const auto& v : p.v) {
            minX = std::min(minX, v.x);
            maxX = std::max(maxX, v.x);
            minY = std::min(minY, v.y);
            maxY = std::max(maxY, v.y);
            EXPECT_NEAR(v.z, -90.0f, 1e-3);
            if (v.x < 0 && v.y < 0) {
                EXPECT_EQ(v.s, 0.0f);
                EXPECT_EQ(v.t, 0.0f);
            }
            if (v.x > 0 && v.y > 0) {
                EXPECT_EQ(v.s, 1.0f);
                EXPECT_EQ(v.t, 1.0f);
            }
        }
    }
    EXPECT_FLOAT_EQ(minX, -50.0f);
    EXPECT_FLOAT_EQ(maxX, 50.0f);
    EXPECT_FLOAT_EQ(minY, -38.0f);
    EXPECT_FLOAT_EQ(maxY, 39.0f);
    EXPECT_TRUE(m_plants.calls.empty());
}

TEST_F(SceneDrawingGlTest, FullSceneDrawsFloorAndSceneryOnTheSecondUnit)
{
    // With showTerra on, background 2 and one scenery, the floor takes scene 2 and the scenery
    // kind is drawn with that same scene number.
    m_settings.showTerra = 1;
    m_settings.background = 2;
    m_settings.plantCounts[16] = 1;
    DrawScene(true);
    EXPECT_EQ(m_floor.Scene(), 2);
    EXPECT_EQ(m_steps, (std::vector<std::string>{"fish full", "popups"}));
    ASSERT_EQ(m_plants.calls.size(), 1u);
    EXPECT_EQ(m_plants.calls[0].what, "scenery");
    EXPECT_EQ(m_plants.calls[0].arg, 2);
    EXPECT_NEAR(m_plants.calls[0].m[12], -2.3f, 1e-5);
    EXPECT_NEAR(m_plants.calls[0].m[14], -81.0f, 1e-5);
    // The pass hands back unit 0 active, and unit 1 with texturing off and nothing bound.
    GLint active = 0, bound = -1;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
    EXPECT_EQ(active, GL_TEXTURE0);
    glActiveTexture(GL_TEXTURE1);
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(bound, 0);  // the scenery kind binds none
    GLint depth = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    EXPECT_EQ(depth, 1);
}

// With an own background on, the floor stays at scene 0, no kind is drawn, and unit 1 keeps
// background slot 3's texture, 303, bound.
TEST_F(SceneDrawingGlTest, OwnBackgroundsKeepTheFloorOutAndThePictureBound)
{
    m_settings.showTerra = 1;
    m_settings.background = 3;
    m_settings.plantCounts[14] = m_settings.plantCounts[15] = m_settings.plantCounts[16] = 1;
    m_ownOn = true;
    DrawScene(true);
    EXPECT_EQ(m_floor.Scene(), 0);
    EXPECT_TRUE(m_plants.calls.empty());
    glActiveTexture(GL_TEXTURE1);
    GLint bound = -1;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(bound, 303);
}

TEST_F(SceneDrawingGlTest, WithoutTerraOrInTheShadowPassOnlyTheRestIsDrawn)
{
    // First without showTerra, then with it but in the shadow-pass form: the floor stays at scene
    // 0 both times and grass, kind 13, is the only kind drawn.
    m_settings.background = 1;
    m_settings.plantCounts[16] = 1;
    m_settings.plantCounts[13] = 1;
    DrawScene(true);  // showTerra 0
    EXPECT_EQ(m_floor.Scene(), 0);
    EXPECT_EQ(Names(), (std::vector<std::string>{"grass 0"}));
    m_settings.showTerra = 1;
    m_steps.clear();
    m_plants.calls.clear();
    DrawScene(false);
    EXPECT_EQ(m_floor.Scene(), 0);
    EXPECT_EQ(m_steps, (std::vector<std::string>{"fish", "popups"}));
    EXPECT_EQ(Names(), (std::vector<std::string>{"grass 0"}));
}

TEST_F(SceneDrawingGlTest, ShadowPassTextureMatrixAndRestoredState)
{
    struct Case {
        int w, h;
        float g0, g5;
    } cases[] = {{400, 300, 0.9375f, 1.25f}, {300, 400, 1.25f, 0.9375f}};
    for (const Case& c : cases) {
        m_settings.showWater = 0;
        RenderShadowMap(c.w, c.h, 256, 128);
        // With water off nothing is drawn from the light, yet the texture matrix is still set.
        EXPECT_TRUE(m_steps.empty());
        EXPECT_NEAR(m_scene.ShadowTextureMatrix()[0], c.g0, 1e-5);
        EXPECT_NEAR(m_scene.ShadowTextureMatrix()[5], c.g5, 1e-5);
        EXPECT_NEAR(m_scene.ShadowTextureMatrix()[2], -0.5f, 1e-5);
        EXPECT_NEAR(m_scene.ShadowTextureMatrix()[6], -0.5f, 1e-5);
        EXPECT_NEAR(m_scene.ShadowTextureMatrix()[10], -0.5f * 1001 / 999 - 0.5f, 1e-5);
        EXPECT_NEAR(m_scene.ShadowTextureMatrix()[11], -1000.0f / 999, 1e-5);
        EXPECT_NEAR(m_scene.ShadowTextureMatrix()[14], -1.0f, 1e-6);
        EXPECT_NEAR(m_scene.ShadowTextureMatrix()[15], 0.0f, 1e-6);
    }
    // After the pass the viewport is left at the shadow map's size, 256 by 128, while colour
    // writes, lighting and smooth shading are back on and polygon offset off.
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 256);
    EXPECT_EQ(viewport[3], 128);
    GLboolean mask[4];
    glGetBooleanv(GL_COLOR_WRITEMASK, mask);
    EXPECT_TRUE(mask[0] && mask[1] && mask[2] && mask[3]);
    for (GLenum on : {GL_LIGHTING, GL_LIGHT0, GL_COLOR_MATERIAL, GL_NORMALIZE}) EXPECT_TRUE(glIsEnabled(on)) << on;
    EXPECT_FALSE(glIsEnabled(GL_POLYGON_OFFSET_FILL));
    GLint shade = 0;
    glGetIntegerv(GL_SHADE_MODEL, &shade);
    EXPECT_EQ(shade, GL_SMOOTH);

    // With water on, the scene is drawn once more from the light, without the floor.
    m_settings.showWater = 1;
    m_settings.showTerra = 1;
    m_settings.background = 1;
    RenderShadowMap(400, 300, 64, 64);
    EXPECT_EQ(m_steps, (std::vector<std::string>{"fish", "popups"}));
    EXPECT_EQ(m_floor.Scene(), 0);
    // The light looks down from (0, 63, 117): the origin maps to the middle of the texture.
    const float* g = m_scene.ShadowTextureMatrix();
    // The matrix is projective: s and t must be divided by q before they read as texture
    // coordinates.
    const float s = g[3], t = g[7], q = g[15];
    EXPECT_NEAR(s / q, 0.5f, 1e-4);
    EXPECT_NEAR(t / q, 0.5f, 1e-4);
}

// The floor, the backdrop and the user's picture are lit and send no normal:
// whatever normal the fish or the plants leave current, the backdrop drawn
// after the scenery kinds, the picture drawn in the plant pass and whatever
// the plant pass leaves for the next frame's floor shade the same.
TEST_F(SceneDrawingGlTest, LitBackdropsShadeTheSameWhateverNormalWasLeft)
{
    // A 1x1 white texture, so the picture's shade comes from lighting alone.
    GLuint white = 0;
    glGenTextures(1, &white);
    glBindTexture(GL_TEXTURE_2D, white);
    const unsigned char texel[3] = {255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 1, 1, 0, GL_RGB, GL_UNSIGNED_BYTE, texel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    SetSceneLightAndMaterial();
    m_settings.showTerra = 1;
    m_settings.plantCounts[16] = 1;
    m_settings.backFixed = 1;
    m_settings.backColor = 0x00BB00;

    // Four different normals left current before each step; every result must match the first
    // one's.
    const float left[][3] = {{0, 0, 1}, {0, 1, 0}, {0.6f, -0.8f, 0}, {0, 0, -1}};
    std::vector<float> plantsLeave;
    std::vector<uint32_t> backdrop, picture;
    for (const auto& n : left) {
        SCOPED_TRACE(std::to_string(n[0]) + " " + std::to_string(n[1]) + " " + std::to_string(n[2]));
        LookAtBackdrop();
        // Lighting is on before the passes, so a leftover normal would change the shade if a lit
        // backdrop relied on it.
        glEnable(GL_LIGHTING);
        glEnable(GL_LIGHT0);
        glEnable(GL_COLOR_MATERIAL);
        glEnable(GL_NORMALIZE);
        // The scenery kind's rocks, then the backdrop.
        glNormal3f(n[0], n[1], n[2]);
        m_ownOn = false;
        DrawScene(true);
        glFinish();
        // Near the top centre, where the backdrop shows above the floor; masked to RGB.
        backdrop.push_back(m_ctx.Pixel(m_ctx.Width() / 2, m_ctx.Height() - 2) & 0xFFFFFF);
        // What the plant pass hands the next frame's floor.
        glNormal3f(n[0], n[1], n[2]);
        m_scene.DrawPlants(Frame());
        GLfloat current[4];
        glGetFloatv(GL_CURRENT_NORMAL, current);
        // The first normal the plant pass leaves is the reference for the other three.
        if (plantsLeave.empty()) plantsLeave.assign(current, current + 3);
        EXPECT_EQ(std::vector<float>(current, current + 3), plantsLeave);
        // The picture in place of the plants, after what the fish pass left.
        glNormal3f(n[0], n[1], n[2]);
        m_ownOn = true;
        m_ownTexture = &white;
        glEnable(GL_LIGHTING);
        m_scene.DrawPlants(Frame());
        m_ownOn = false;
        glFinish();
        picture.push_back(Centre() & 0xFFFFFF);
    }
    for (size_t i = 1; i < backdrop.size(); ++i) {
        EXPECT_EQ(backdrop[i], backdrop[0]) << i;
        EXPECT_EQ(picture[i], picture[0]) << i;
    }
    // Non-black, so equal results can't just be four unlit pixels.
    EXPECT_NE(backdrop[0], 0u);
    EXPECT_NE(picture[0], 0u);
    glDeleteTextures(1, &white);
}
