/*
 * Draws the tank's static parts for each frame and the light's shadow map. DrawScene runs the
 * optional floor pass, then the backdrop pass and the plant pass, marking each with MarkFramePass.
 * DrawSceneryKinds and DrawPlantKinds repeat each kind as often as its entry in
 * m_settings.plantCounts says, place it from the layout, and hand the draw to the IScenePlants
 * object in m_src. The tint and backdrop gradients keep phases that advance 0.1 per call and are
 * mirrored into m_src.keptPhases. BeginShadowPass, DrawScene and EndShadowPass together fill a
 * depth texture from the light and build the matrix that maps into it.
 */
#include "scene/SceneDrawing.h"

#include <GL/glu.h>

#include <algorithm>
#include <cmath>

#include "plants/SceneLayout.h"
#include "geometry/MatrixHelpers.h"
#include "scene/FramePassProbe.h"
#include "scene/TankFloor.h"
#include "scene/Namespace.h"

namespace pelagora::scene {

namespace {

// The lowest byte goes first: 0x00FF8040 gives {0x40, 0x80, 0xFF}.
void ColorBytes(COLORREF c, GLubyte out[3])
{
    out[0] = static_cast<GLubyte>(c & 0xFF);
    out[1] = static_cast<GLubyte>((c >> 8) & 0xFF);
    out[2] = static_cast<GLubyte>((c >> 16) & 0xFF);
}

void ColorUnit(COLORREF c, float out[3])
{
    GLubyte b[3];
    ColorBytes(c, b);
    // Same byte order, scaled to 0..1: 0x80 becomes about 0.502.
    for (int i = 0; i < 3; ++i) out[i] = b[i] / 255.0f;
}

// Draws one kind once per unit of its count, each in its own matrix.
template <typename Body>
void EachUnit(int count, Body body)
{
    // Zero or negative counts draw nothing; because each unit pops its matrix, every unit lands in
    // the same place.
    for (int n = 0; n < count; ++n) {
        glPushMatrix();
        body();
        glPopMatrix();
    }
}

// The floor, the backdrop and the user's picture are drawn lit and send no
// normal of their own, so they take the current one. The last vertex of a plant, fish or letter must not
// decide their shade: the passes before them leave a normal that faces away from
// the light above the tank, so both take the ambient light alone, in every frame
// from the first, as the tank without plants showed them.
void RestoreBackdropNormal() { glNormal3f(0.0f, -1.0f, 0.0f); }

}  // namespace

void CSceneDrawing::DrawFloorPass(const SceneFrame& frame)
{
    glPushMatrix();
    glColor3f(1.0f, 1.0f, 1.0f);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
    glAlphaFunc(GL_GREATER, 0.0f);
    glEnable(GL_ALPHA_TEST);
    // The background picture and the floor use the second texture unit.
    glActiveTexture(GL_TEXTURE1);
    glEnable(GL_TEXTURE_2D);
    glPushMatrix();
    const int bg = m_settings.background;
    // The picture is bound only for indices 0 to 3 and only with the floor shown; otherwise unit 1
    // keeps whatever it had bound.
    if (m_settings.showTerra && bg >= 0 && bg <= 3) glBindTexture(GL_TEXTURE_2D, m_src.texBackground[bg]);
    // Own background pictures replace the floor and its decorations; DrawPlants draws the picture
    // instead.
    if (m_settings.showTerra && !frame.ownBackgrounds) {
        if (m_src.floor) {
            glPushMatrix();
            // Places the floor at the tank bottom, 50 units back; ShapeForScene is called before
            // Draw with the same background index.
            glTranslatef(0.0f, kTank.bottom, -50.0f);
            m_src.floor->ShapeForScene(bg);
            m_src.floor->Draw();
            glPopMatrix();
        }
        DrawSceneryKinds();
    }
    glPopMatrix();
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_BLEND);
    glPopMatrix();
    MarkFramePass(FramePass::Floor);
}

void CSceneDrawing::DrawBackdropPass()
{
    DrawBackdrop();
    // The clear, floor and backdrop cost the rasteriser much and the caller
    // little: a software renderer starts filling them now, while the fish
    // are animated and sent, instead of at the end of the frame.
    glFlush();
    MarkFramePass(FramePass::Backdrop);
}

void CSceneDrawing::DrawPlantPass(const SceneFrame& frame)
{
    DrawPlants(frame);
    MarkFramePass(FramePass::Plants);
}

void CSceneDrawing::DrawScene(bool full, const SceneFrame& frame)
{
    if (full) DrawFloorPass(frame);
    DrawBackdropPass();
    // No text is drawn here; the Text mark follows the Backdrop mark at once, so a probe charges
    // it almost nothing.
    MarkFramePass(FramePass::Text);
    DrawPlantPass(frame);
}

void CSceneDrawing::DrawSceneryKinds()
{
    if (!m_src.layout) return;
    const GLuint* lists = m_src.layout->m_sceneLists;
    EachUnit(m_settings.plantCounts[14], [&] {
        glBindTexture(GL_TEXTURE_2D, m_src.texPlant[0]);
        // The second translation adds to the first within the same unit, so the second copy of
        // list 0 sits at 73.5 along x.
        glTranslatef(49.5f, 0.0f, 0.0f);
        glCallList(lists[0]);
        glTranslatef(24.0f, 1.0f, -8.0f);
        glCallList(lists[0]);
    });
    EachUnit(m_settings.plantCounts[15], [&] {
        glBindTexture(GL_TEXTURE_2D, m_src.texPlant[3]);
        glCallList(lists[3]);
    });
    EachUnit(m_settings.plantCounts[16], [&] {
        glBindTexture(GL_TEXTURE_2D, 0);
        glTranslatef(-2.3f, -20.0f, -81.0f);
        glRotatef(-97.0f, 0.0f, 1.0f, 0.0f);
        glRotatef(-165.0f, 0.0f, 0.0f, 1.0f);
        // The decoration drawn is chosen by the background index.
        if (m_src.plants) m_src.plants->DrawDecorScenery(m_settings.background);
    });
    // The normal is reset only when one of the three kinds could have sent vertices.
    if (m_settings.plantCounts[14] > 0 || m_settings.plantCounts[15] > 0 || m_settings.plantCounts[16] > 0)
        RestoreBackdropNormal();
}

void CSceneDrawing::DrawTint()
{
    // A fixed front colour is set first; the automatic gradient below, when on, overrides it.
    if (m_settings.frontFixed) {
        GLubyte c[3];
        ColorBytes(m_settings.frontColor, c);
        glColor3ub(c[0], c[1], c[2]);
    }
    if (m_settings.frontAutoGradient == 1) {
        // The first call starts the phase from the stored lockForeRot value.
        if (!m_bFrontStarted) {
            m_fFrontPhase = m_settings.lockForeRot;
            m_bFrontStarted = true;
        }
        const float p = m_fFrontPhase;
        // At phase 0 the colour is (0, 1, 0.5).
        glColor3f(static_cast<float>(1 - std::cos(p / 2)), static_cast<float>(1 - std::sin(p / 5)),
                  static_cast<float>(1 - 0.5 * std::cos(p / 8)));
        if (!m_settings.lockFore) {
            // When unlocked, the phase grows by 0.1 per call after the colour is taken and wraps
            // to 0 past 10000. It is mirrored into keptPhases when one is given.
            m_fFrontPhase = static_cast<float>(m_fFrontPhase + 0.1);
            if (m_fFrontPhase > 10000) m_fFrontPhase = 0.0f;
            if (m_src.keptPhases) m_src.keptPhases->front = m_fFrontPhase;
        }
    }
}

void CSceneDrawing::BackdropQuad(const float bottom[3], const float top[3])
{
    // The quad spans twice the tank's width and three times its height, at three times its back
    // distance.
    const float left = 2 * kTank.left;
    const float right = 2 * kTank.right;
    const float low = 3 * kTank.bottom;
    const float high = 3 * kTank.top;
    const float z = 3 * kTank.back;
    glBegin(GL_QUADS);
    // With a null colour array, every vertex keeps the current colour, giving a flat quad.
    if (bottom) glColor3fv(bottom);
    glVertex3f(left, low, z);
    if (bottom) glColor3fv(bottom);
    glVertex3f(right, low, z);
    if (top) glColor3fv(top);
    glVertex3f(right, high, z);
    if (top) glColor3fv(top);
    glVertex3f(left, high, z);
    glEnd();
}

void CSceneDrawing::DrawBackdrop()
{
    auto untextured = [] {
        glActiveTexture(GL_TEXTURE0);
        glDisable(GL_TEXTURE_2D);
        glShadeModel(GL_SMOOTH);
    };
    // The three modes are checked independently; when several are on, each later quad is drawn
    // over the earlier one.
    if (m_settings.backFixed) {
        untextured();
        glPushMatrix();
        GLubyte c[3];
        ColorBytes(m_settings.backColor, c);
        glColor3ub(c[0], c[1], c[2]);
        BackdropQuad(nullptr, nullptr);
        glPopMatrix();
        glColor3ub(255, 255, 255);
    }
    if (m_settings.backGradient) {
        untextured();
        float bottom[3], top[3];
        ColorUnit(m_settings.backColor2, bottom);
        // backColor2 colours the bottom edge and backColor1 the top.
        ColorUnit(m_settings.backColor1, top);
        BackdropQuad(bottom, top);
        glColor3ub(255, 255, 255);
    }
    if (m_settings.backAutoGradient) {
        if (!m_bBackStarted) {
            m_fBackPhase = m_settings.lockBackRot;
            m_bBackStarted = true;
        }
        // Unlike the tint, the phase advances before the colours are computed, and it wraps at
        // 10000 itself.
        if (!m_settings.lockBack) {
            m_fBackPhase = static_cast<float>(m_fBackPhase + 0.1);
            if (m_fBackPhase >= 10000) m_fBackPhase = 0.0f;
            if (m_src.keptPhases) m_src.keptPhases->back = m_fBackPhase;
        }
        const float q = m_fBackPhase;
        // At phase 0 the bottom is (1, 0, 1) and the top (0, 1, 0); sine and cosine let components
        // range over -1..1.
        const float bottom[3] = {static_cast<float>(std::cos(q / 30)), static_cast<float>(std::sin(q / 25)),
                                 static_cast<float>(std::cos(q / 17))};
        const float top[3] = {static_cast<float>(std::sin(q / 30)), static_cast<float>(std::cos(q / 25)),
                              static_cast<float>(std::sin(q / 17))};
        untextured();
        BackdropQuad(bottom, top);
        glColor3ub(255, 255, 255);
    }
}

void CSceneDrawing::DrawPlants(const SceneFrame& frame)
{
    // Popped by EndTexturedPass at the end of this method.
    glPushMatrix();
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_TEXTURE_2D);
    glAlphaFunc(GL_GREATER, 0.0f);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    // Texture coordinate generation is off for the plants and is turned back on in
    // EndTexturedPass.
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
    glDisable(GL_TEXTURE_GEN_R);
    glDisable(GL_TEXTURE_GEN_Q);
    glDisable(GL_FOG);
    // A density setting of 100 gives 0.05.
    glFogf(GL_FOG_DENSITY, m_settings.fogDensity * 0.0005f);
    glEnable(GL_FOG);
    if (frame.ownBackgrounds) {
        // DrawTint runs twice on this path, so the front phase advances 0.2 per call of DrawPlants
        // instead of 0.1.
        DrawTint();
        // The picture stands in for the backdrop and is lit the same way.
        RestoreBackdropNormal();
        DrawOwnBackground(frame.ownBackgroundTexture);
        glColor3f(1.0f, 1.0f, 1.0f);
        DrawTint();
    } else {
        DrawTint();
        DrawPlantKinds();
    }
    EndTexturedPass();
    RestoreBackdropNormal();
}

void CSceneDrawing::DrawOwnBackground(const GLuint* tex)
{
    glPushMatrix();
    // Without the picture dialog there is no picture to show.
    if (tex) {
        const float left = kTank.left;
        const float right = kTank.right;
        glBindTexture(GL_TEXTURE_2D, *tex);
        glBegin(GL_QUADS);
        glTexCoord2f(0.0f, 0.0f);
        // The picture stands at z = -90, from y = -38 to 39, across the tank's width.
        glVertex3f(left, -38.0f, -90.0f);
        glTexCoord2f(1.0f, 0.0f);
        glVertex3f(right, -38.0f, -90.0f);
        glTexCoord2f(1.0f, 1.0f);
        glVertex3f(right, 39.0f, -90.0f);
        glTexCoord2f(0.0f, 1.0f);
        glVertex3f(left, 39.0f, -90.0f);
        glEnd();
    }
    glPopMatrix();
}

void CSceneDrawing::DrawPlantKinds()
{
    if (!m_src.layout) return;
    const CSceneLayout& L = *m_src.layout;
    const float B = kTank.bottom;
    const float K = kTank.back;
    const GLuint* tex = m_src.texPlant;
    IScenePlants* plants = m_src.plants;
    auto bind = [](GLuint t) { glBindTexture(GL_TEXTURE_2D, t); };

    // plantCounts[0] to [13] select the plant kinds in this order; each unit is placed from the
    // layout's position plus a fixed offset from the tank's bottom and back.
    EachUnit(m_settings.plantCounts[0], [&] {
        const PlantPos& P = L.m_syagaPos[0];
        bind(tex[0]);
        glTranslatef(P.x + 10.0f, B + 1.0f + P.y - 1.0f, K + P.z - 3.0f + 20.0f);
        // Without a plants object, the matrix and texture are still set but nothing is drawn.
        if (plants) plants->DrawSyaga(0);
    });
    EachUnit(m_settings.plantCounts[1], [&] {
        const PlantPos& P = L.m_ajisaiPos;
        bind(tex[4]);
        glTranslatef(P.x + 17.0f, B + 6.0f + P.y - 1.0f, K + P.z - 5.5f + 20.0f);
        if (plants) plants->DrawAjisai();
    });
    EachUnit(m_settings.plantCounts[2], [&] {
        const PlantPos& P = L.m_hasuPos;
        bind(tex[5]);
        glTranslatef(P.x + 20.0f, B - 2.0f + P.y - 1.0f, K + P.z - 3.0f + 20.0f);
        glRotatef(180.0f, 1.0f, 0.0f, 0.0f);
        if (plants) plants->DrawHasu();
    });
    // Kinds 3 and 6 share this placement and texture 16; they draw calla variants 1 and 0.
    auto callaPlace = [&] {
        const PlantPos& P = L.m_callaPos;
        bind(tex[16]);
        glTranslatef(P.x + 27.0f, B + 6.0f + P.y - 2.0f, K + P.z - 11.0f);
    };
    EachUnit(m_settings.plantCounts[3], [&] {
        callaPlace();
        if (plants) plants->DrawCalla(1);
    });
    EachUnit(m_settings.plantCounts[4], [&] {
        const PlantPos& P = L.m_hoteiATPos;
        bind(tex[4]);
        glTranslatef(P.x + 40.42f + 1.0f, B + 6.0f + P.y - 8.0f, K + P.z - 4.3f - 7.0f);
        if (plants) plants->DrawHoteiAT(1);
    });
    EachUnit(m_settings.plantCounts[5], [&] {
        const PlantPos& P = L.m_cattleyaPos;
        bind(tex[8]);
        glTranslatef(P.x + 47.0f, B + 6.0f + P.y, K + P.z);
        if (plants) plants->DrawCattleya(1);
    });
    EachUnit(m_settings.plantCounts[6], [&] {
        callaPlace();
        if (plants) plants->DrawCalla(0);
    });
    // The plant group binds the textures it is given.
    EachUnit(m_settings.plantCounts[7], [&] {
        // Kinds 7 and 8 are stretched by 1.2 along x and 1.5 along y, and differ only in depth
        // (-75 and -85) and group kind.
        glScalef(1.2f, 1.5f, 1.0f);
        glTranslatef(-5.8f, -5.1f, -75.0f);
        if (plants) plants->DrawPlantGroup(0, tex[12], tex[15], tex[17]);
    });
    EachUnit(m_settings.plantCounts[8], [&] {
        glScalef(1.2f, 1.5f, 1.0f);
        glTranslatef(-5.8f, -5.1f, -85.0f);
        if (plants) plants->DrawPlantGroup(1, tex[12], tex[15], tex[17]);
    });
    EachUnit(m_settings.plantCounts[9], [&] {
        const PlantPos& P = L.m_decorQuadPos;
        bind(tex[9]);
        glTranslatef(P.x + 5.0f, B - 2.0f + P.y, K + P.z);
        if (plants) plants->DrawDecorQuadList();
    });
    EachUnit(m_settings.plantCounts[10], [&] {
        // Kind 10 draws group kind 2 without the stretch.
        glTranslatef(-5.8f, -10.1f, -75.0f);
        if (plants) plants->DrawPlantGroup(2, tex[12], tex[15], tex[17]);
    });
    EachUnit(m_settings.plantCounts[11], [&] {
        const PlantPos& P = L.m_plantBedPos;
        bind(tex[0]);
        glTranslatef(P.x + 20.0f, B - 2.0f + P.y, K + P.z - 5.0f);
        if (plants) plants->DrawPlantBed(0);
    });
    EachUnit(m_settings.plantCounts[12], [&] {
        const PlantPos& P = L.m_leafClusterPos;
        // The leaf cluster takes its texture from the fish textures, slot 9.
        bind(m_src.texFish[9]);
        glTranslatef(P.x - 23.0f + 12.2f, B - 2.0f + P.y, K + P.z + 18.0f - 21.0f);
        if (plants) plants->DrawLeafClusterList();
    });
    EachUnit(m_settings.plantCounts[13], [&] {
        const PlantPos& P = L.m_grassPos;
        bind(tex[13]);
        glTranslatef(P.x + 60.2f, B - 2.0f + P.y + 5.0f, K + P.z + 18.0f + 10.0f);
        if (plants) plants->DrawGrass();
    });
}

bool CSceneDrawing::BeginShadowPass(int windowWidth, int windowHeight, int shadowWidth, int shadowHeight)
{
    const double w = windowWidth;
    const double h = windowHeight;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The wider side gets the larger extent: 800 by 600 gives x within ±0.533 and y within ±0.4 at
    // the near plane.
    if (windowWidth > windowHeight)
        glFrustum(-0.4 * w / h, 0.4 * w / h, -0.4, 0.4, 1, 1000);
    else
        glFrustum(-0.4, 0.4, -0.4 * h / w, 0.4 * h / w, 1, 1000);
    // Kept for EndShadowPass, which builds the shadow texture matrix from this and the light view.
    glGetFloatv(GL_PROJECTION_MATRIX, m_lightProjection);

    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Without water, the light view stays the identity and nothing is drawn.
    if (m_settings.showWater)
        gluLookAt(m_lightPosition.x, m_lightPosition.y, m_lightPosition.z, 0, 0, 0, 0, 1, 0);
    glGetFloatv(GL_MODELVIEW_MATRIX, m_lightView);

    glViewport(0, 0, shadowWidth, shadowHeight);
    glClear(GL_DEPTH_BUFFER_BIT);
    glShadeModel(GL_FLAT);
    glDisable(GL_LIGHTING);
    glDisable(GL_LIGHT0);
    glDisable(GL_COLOR_MATERIAL);
    glDisable(GL_NORMALIZE);
    // Only depth is written; the polygon offset pushes stored depths back by m_polygonOffsetFactor
    // times each polygon's depth slope.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(m_polygonOffsetFactor, 0.0f);
    return m_settings.showWater != 0;
}

void CSceneDrawing::EndShadowPass(int shadowWidth, int shadowHeight, bool drawn)
{
    // Copies the depth buffer into the texture bound to the active unit, and only when the scene
    // was drawn.
    if (drawn) glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT, 0, 0, shadowWidth, shadowHeight, 0);

    // The state is restored whether or not anything was drawn.
    glShadeModel(GL_SMOOTH);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_NORMALIZE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_POLYGON_OFFSET_FILL);

    float bias[16], product[16];
    LoadIdentityMatrix(bias);
    // Scale 0.5 and translation 0.5 (elements 12 to 14 hold the translation in GL's column order)
    // map clip coordinates -1..1 to texture range 0..1.
    bias[0] = bias[5] = bias[10] = 0.5f;
    bias[12] = bias[13] = bias[14] = 0.5f;
    // The product is bias × projection × view, the light's full transform into texture space.
    MultiplyMatrix(product, bias, m_lightProjection);
    MultiplyMatrix(product, product, m_lightView);
    // Transposed, so each group of four in m_shadowTextureMatrix is one row of the product.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) m_shadowTextureMatrix[i * 4 + j] = product[j * 4 + i];
}

void CSceneDrawing::RenderShadowMap(int windowWidth, int windowHeight, int shadowWidth, int shadowHeight)
{
    const bool draw = BeginShadowPass(windowWidth, windowHeight, shadowWidth, shadowHeight);
    // DrawScene(false) skips the floor pass, so only the backdrop and plants reach the depth
    // buffer; its pass marks still reach any probe.
    if (draw) DrawScene(false);
    EndShadowPass(shadowWidth, shadowHeight, draw);
}

// The light sits 100 units up and, with w = 1, is a point light; colour material lets glColor set
// the front faces' ambient and diffuse.
void SetSceneLightAndMaterial()
{
    const GLfloat ambient[] = {0.6f, 0.6f, 1.0f, 1.0f};
    const GLfloat diffuse[] = {0.8f, 0.8f, 0.8f, 1.0f};
    const GLfloat specular[] = {0.2f, 0.2f, 0.2f, 1.0f};
    const GLfloat position[] = {0.0f, 100.0f, 0.0f, 1.0f};
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    glLightfv(GL_LIGHT0, GL_SPECULAR, specular);
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glMaterialfv(GL_FRONT, GL_AMBIENT, ambient);
    glMaterialfv(GL_FRONT, GL_DIFFUSE, diffuse);
    glMaterialfv(GL_FRONT, GL_SPECULAR, specular);
    glMaterialf(GL_FRONT, GL_SHININESS, 0.0f);
    glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
}

// Ends with glPopMatrix, so each call must follow a matching glPushMatrix, as DrawPlants does at
// its start.
void EndTexturedPass()
{
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glDisable(GL_ALPHA_TEST);
    glEnable(GL_TEXTURE_GEN_S);
    glEnable(GL_TEXTURE_GEN_T);
    glEnable(GL_TEXTURE_GEN_R);
    glEnable(GL_TEXTURE_GEN_Q);
    glEnable(GL_LIGHTING);
    glBindTexture(GL_TEXTURE_2D, 0);
    glPopMatrix();
}

}  // namespace pelagora::scene
