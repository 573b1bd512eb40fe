/*
 * Tests CGlRecorder, which records the GL and GLU calls made by tests and by the libraries they
 * load. It also models context state: matrix stacks, enables, lights, materials, textures and
 * display lists. Each glBegin/glEnd block becomes a primitive, with vertices that carry the state
 * they were drawn under. Tests that raise errors on purpose call ClearRecording or Reset before
 * they end, because the fixture checks for a clean context. Cases cover matrix maths against
 * hand-worked points, stack and begin/end errors, display lists, queries, attribute stacks,
 * texture uploads through GL, GLU and SOIL, a fast mode, and vertex arrays recorded as their
 * immediate-mode equivalents.
 */
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <SOIL/SOIL.h>

#include "glrec/GlRecorder.h"
#include "glrec/RecorderTest.h"

namespace {

using Point = std::array<double, 3>;

// Compares component by component within 1e-6, naming the point and the component on failure.
void ExpectPoint(const Point& got, const Point& want, const char* what)
{
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(got[i], want[i], 1e-6) << what << " component " << i;
}

// The matrix is column-major as GL stores it, so entry (row r, column c) is m[c * 4 + r] and the
// translation sits in m[12..14]. The point is taken as (x, y, z, 1) and divided by w.
Point Apply(const GlMatrix& m, const Point& p)
{
    // For an affine modelview, w is 1. For a projection it is the perspective divide: in the
    // frustum far-centre case, z = -10 gives w = 10.
    const double w = m[3] * p[0] + m[7] * p[1] + m[11] * p[2] + m[15];
    return {(m[0] * p[0] + m[4] * p[1] + m[8] * p[2] + m[12]) / w,
            (m[1] * p[0] + m[5] * p[1] + m[9] * p[2] + m[13]) / w,
            (m[2] * p[0] + m[6] * p[1] + m[10] * p[2] + m[14]) / w};
}

}   // namespace

// Nested push/pop with rotations: each vertex carries the modelview it was
// emitted under, checked against positions worked out by hand.
TEST_F(RecorderTest, NestedTransformsGiveTheModelviewOfEachVertex)
{
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(1, 2, 3);
    glPushMatrix();
    glRotatef(90, 0, 0, 1);
    glBegin(GL_TRIANGLES);
    glVertex3f(1, 0, 0);   // Rz(90): (0, 1, 0), then + (1, 2, 3)
    glEnd();
    // The depth counts the base level, so one push gives 2.
    EXPECT_EQ(CGlRecorder::StackDepth(GL_MODELVIEW), 2);
    glPushMatrix();
    glRotatef(90, 1, 0, 0);
    glScalef(2, 2, 2);
    glBegin(GL_TRIANGLES);
    glVertex3f(0, 1, 0);   // scale: (0, 2, 0); Rx(90): (0, 0, 2); Rz(90): (0, 0, 2); + (1, 2, 3)
    glEnd();
    EXPECT_EQ(CGlRecorder::StackDepth(GL_MODELVIEW), 3);
    glPopMatrix();
    glBegin(GL_TRIANGLES);
    // Rz(90) leaves the z axis in place, so (0, 0, 1) plus (1, 2, 3) gives (1, 2, 4).
    glVertex3f(0, 0, 1);
    glEnd();
    glPopMatrix();
    glBegin(GL_POINTS);
    glVertex3f(0, 0, 0);
    glEnd();

    // Each vertex keeps the modelview it was emitted under, and Eye applies it to the vertex
    // position.
    const auto& v = CGlRecorder::Vertices();
    ASSERT_EQ(v.size(), 4u);
    ExpectPoint(v[0].Eye(), {1, 3, 3}, "after one rotation");
    ExpectPoint(v[1].Eye(), {1, 2, 5}, "nested rotation and scale");
    ExpectPoint(v[2].Eye(), {1, 2, 4}, "after the inner pop");
    ExpectPoint(v[3].Eye(), {1, 2, 3}, "after both pops");
    // The primitive index is 0-based, so the second glBegin block is 1.
    EXPECT_EQ(v[1].primitive, 1u);
    EXPECT_EQ(CGlRecorder::StackDepth(GL_MODELVIEW), 1);

    // T(1,2,3) * Rz(90), entry by entry, through the GL query.
    glPushMatrix();
    glRotatef(90, 0, 0, 1);
    GLfloat m[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    // The first column (0, 1, 0, 0) is the x axis after Rz(90), and the last column is the
    // translation.
    const float want[16] = {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 1, 2, 3, 1};
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(m[i], want[i], 1e-6) << "entry " << i;
    glPopMatrix();
}

// Each matrix operation against the point it should move somewhere known.
TEST_F(RecorderTest, MatrixOperationsMatchGl)
{
    struct Case {
        const char* name;
        void (*apply)();
        GLenum mode;
        Point in, out;
    };
    // Worked values: the axis (2, 2, 2) normalises to (1, 1, 1)/√3, and 120° about it maps x to y.
    // A zero axis changes nothing and raises no error. For the 90° perspective with aspect 2, x is
    // scaled by 0.5 and w = -z = 1, so (2, 1, -1) lands on (1, 1, -1).
    const Case cases[] = {
        {"translate", [] { glTranslated(1, -2, 0.5); }, GL_MODELVIEW, {1, 1, 1}, {2, -1, 1.5}},
        {"rotate about y", [] { glRotated(90, 0, 1, 0); }, GL_MODELVIEW, {0, 0, 1}, {1, 0, 0}},
        {"rotate about an unnormalised axis", [] { glRotatef(120, 2, 2, 2); }, GL_MODELVIEW, {1, 0, 0}, {0, 1, 0}},
        {"rotate about no axis", [] { glRotatef(45, 0, 0, 0); }, GL_MODELVIEW, {1, 2, 3}, {1, 2, 3}},
        {"scale", [] { glScaled(2, 3, -1); }, GL_MODELVIEW, {1, 1, 1}, {2, 3, -1}},
        {"mult matrix", [] {
             // Column-major columns are (0,0,1), (0,1,0), (-1,0,0) and a translation of (5,0,0),
             // so (1, 0, 0) maps to (5, 0, 1).
             const GLfloat m[16] = {0, 0, 1, 0, 0, 1, 0, 0, -1, 0, 0, 0, 5, 0, 0, 1};
             glMultMatrixf(m);
         }, GL_MODELVIEW, {1, 0, 0}, {5, 0, 1}},
        {"load matrix", [] {
             glTranslatef(9, 9, 9);
             // Loading replaces the earlier translation rather than multiplying onto it, so (1, 1,
             // 1) gives 2 × (1, 1, 1) + (0, 0, 1).
             const GLdouble m[16] = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 1, 1};
             glLoadMatrixd(m);
         }, GL_MODELVIEW, {1, 1, 1}, {2, 2, 3}},
        {"look at from +x", [] { gluLookAt(5, 0, 0, 0, 0, 0, 0, 1, 0); }, GL_MODELVIEW, {0, 0, 1}, {-1, 0, -5}},
        {"look at from +z", [] { gluLookAt(0, 0, 5, 0, 0, 0, 0, 1, 0); }, GL_MODELVIEW, {1, 1, 0}, {1, 1, -5}},
        {"ortho", [] { glOrtho(0, 100, 0, 50, -1, 1); }, GL_PROJECTION, {100, 25, 0.5}, {1, 0, -0.5}},
        {"ortho 2D", [] { gluOrtho2D(-2, 2, -1, 1); }, GL_PROJECTION, {1, 1, 0}, {0.5, 1, 0}},
        {"frustum near corner", [] { glFrustum(-1, 1, -1, 1, 1, 10); }, GL_PROJECTION, {1, 1, -1}, {1, 1, -1}},
        {"frustum far centre", [] { glFrustum(-1, 1, -1, 1, 1, 10); }, GL_PROJECTION, {0, 0, -10}, {0, 0, 1}},
        {"perspective 90 deg, aspect 2", [] { gluPerspective(90, 2, 1, 11); }, GL_PROJECTION, {2, 1, -1},
         {1, 1, -1}},
        {"pick matrix centre", [] {
             GLint viewport[4] = {0, 0, 100, 100};
             // The pick box scales by viewport/size = 10 about the window centre, so (0.1, -0.1)
             // becomes (1, -1).
             gluPickMatrix(50, 50, 10, 10, viewport);
         }, GL_PROJECTION, {0.1, -0.1, 0}, {1, -1, 0}},
        {"pick matrix right", [] {
             GLint viewport[4] = {0, 0, 100, 100};
             // Picking at x = 75 shifts by (100 - 2 × 75)/10 = -5, so x = 0.5 maps to 10 × 0.5 - 5
             // = 0.
             gluPickMatrix(75, 50, 10, 10, viewport);
         }, GL_PROJECTION, {0.5, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Each case starts from identity on both stacks.
        CGlRecorder::Reset();
        glMatrixMode(c.mode);
        c.apply();
        ExpectPoint(Apply(CGlRecorder::Matrix(c.mode), c.in), c.out, c.name);
        // The other stack stays untouched.
        const GLenum other = c.mode == GL_MODELVIEW ? GL_PROJECTION : GL_MODELVIEW;
        // Identity maps (1, 2, 3) to itself, which shows the other stack is untouched.
        ExpectPoint(Apply(CGlRecorder::Matrix(other), {1, 2, 3}), {1, 2, 3}, c.name);
        EXPECT_TRUE(CGlRecorder::Errors().empty()) << c.name;
    }
}

TEST_F(RecorderTest, StackMisuseRaisesGlErrors)
{
    // Thirty-one pushes plus the base level make 32, the deepest level the recorder accepts.
    glMatrixMode(GL_PROJECTION);
    for (int i = 0; i < 31; ++i)
        glPushMatrix();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    glPushMatrix();   // the 33rd level
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_STACK_OVERFLOW));
    // The failed push leaves the depth at 32.
    EXPECT_EQ(CGlRecorder::StackDepth(GL_PROJECTION), 32);

    glMatrixMode(GL_MODELVIEW);
    // The modelview stack is at its base level, so this pop underflows. Errors() keeps the earlier
    // overflow as entry 0 even though glGetError already returned it.
    glPopMatrix();
    glBegin(GL_LINES);
    glTranslatef(1, 0, 0);   // not allowed between glBegin and glEnd
    glEnd();
    // An unmatched glEnd is the fourth recorded error.
    glEnd();
    ASSERT_EQ(CGlRecorder::Errors().size(), 4u);
    EXPECT_EQ(CGlRecorder::Errors()[1].code, static_cast<GLenum>(GL_STACK_UNDERFLOW));
    EXPECT_EQ(CGlRecorder::Errors()[2].code, static_cast<GLenum>(GL_INVALID_OPERATION));
    EXPECT_EQ(CGlRecorder::NameOf(CGlRecorder::Errors()[2].op), "glTranslatef");
    EXPECT_EQ(CGlRecorder::Errors()[3].code, static_cast<GLenum>(GL_INVALID_OPERATION));
    // The rejected translation left the matrix untouched.
    EXPECT_EQ(CGlRecorder::Matrix(GL_MODELVIEW)[12], 0);
    CGlRecorder::ClearRecording();   // the fixture's clean-context check
    // Drains any pending error flags so that none remain when the test ends.
    while (glGetError() != GL_NO_ERROR) {
    }
}

TEST_F(RecorderTest, CompiledListIsStoredNotDrawnAndCallExpandsIt)
{
    // Reserves two consecutive names; on a fresh recorder the first is 1.
    const GLuint list = glGenLists(2);
    EXPECT_EQ(list, 1u);
    glNewList(list, GL_COMPILE);
    glColor3ub(255, 0, 0);
    glBegin(GL_TRIANGLES);
    glVertex3f(1, 0, 0);
    glVertex3f(0, 1, 0);
    glVertex3f(0, 0, 1);
    glEnd();
    GLint compiling = 0;
    glGetIntegerv(GL_LIST_INDEX, &compiling);   // executed at once, not compiled
    glEndList();
    EXPECT_EQ(compiling, 1);
    // GL_COMPILE stores the calls without drawing them.
    EXPECT_TRUE(CGlRecorder::Vertices().empty());
    EXPECT_EQ(CGlRecorder::CurrentColor()[1], 1.0f) << "compile only: the colour is not set";
    // Six calls are stored: the colour, glBegin, three vertices and glEnd. The query runs at once
    // and is not stored.
    ASSERT_EQ(CGlRecorder::ListCalls(list).size(), 6u);
    EXPECT_EQ(CGlRecorder::ListCalls(list)[1].Name(), "glBegin");
    EXPECT_EQ(CGlRecorder::ListCalls(list)[1][0], GL_TRIANGLES);

    // A second list calls the first, twice, with a move in between.
    glNewList(list + 1, GL_COMPILE);
    glCallList(list);
    glTranslatef(0, 0, -5);
    glCallList(list);
    glEndList();

    CGlRecorder::ClearRecording();
    glCallList(list + 1);

    // Count sees the one top-level glCallList. The expanded stream inlines lists, so glCallList
    // itself disappears and the six vertices from both calls appear.
    EXPECT_EQ(CGlRecorder::Count("glCallList"), 1u);
    EXPECT_EQ(CGlRecorder::ExpandedCount("glCallList"), 0u);
    EXPECT_EQ(CGlRecorder::ExpandedCount("glVertex3f"), 6u);
    const auto& expanded = CGlRecorder::Expanded();
    // 13 = 6 calls from list 1, the translation from list 2, and 6 more from list 1. Each expanded
    // call is tagged with the list it came from.
    ASSERT_EQ(expanded.size(), 13u);
    EXPECT_EQ(expanded[0].Name(), "glColor3ub");
    EXPECT_EQ(expanded[0].list, list);
    EXPECT_EQ(expanded[6].Name(), "glTranslatef");
    EXPECT_EQ(expanded[6].list, list + 1);

    const auto& prims = CGlRecorder::Primitives();
    // One primitive per call of list 1. Each is tagged with list 1, the innermost list it was
    // drawn from.
    ASSERT_EQ(prims.size(), 2u);
    EXPECT_EQ(prims[1].mode, static_cast<GLenum>(GL_TRIANGLES));
    EXPECT_EQ(prims[1].vertexCount, 3u);
    EXPECT_EQ(prims[1].list, list);
    EXPECT_EQ(expanded[prims[1].expandedIndex].Name(), "glBegin");
    auto second = CGlRecorder::VerticesOf(prims[1]);
    ASSERT_EQ(second.size(), 3u);
    // The second expansion runs after the move of (0, 0, -5), so the vertex (0, 0, 1) ends at z =
    // -4.
    EXPECT_NEAR(second[2].Eye()[2], -4, 1e-9);
    // The list's glColor3ub(255, 0, 0) reaches the vertices as (1, 0, ...).
    EXPECT_EQ(second[2].color[0], 1.0f);
    EXPECT_EQ(second[2].color[1], 0.0f);
}

TEST_F(RecorderTest, CompileAndExecuteDrawsWhileStoring)
{
    glNewList(7, GL_COMPILE_AND_EXECUTE);
    glBegin(GL_LINES);
    glVertex2f(0, 0);
    glVertex2f(1, 1);
    glEnd();
    glEndList();
    // Both drawn and stored: the list holds glBegin, two vertices and glEnd.
    EXPECT_EQ(CGlRecorder::Vertices().size(), 2u);
    EXPECT_EQ(CGlRecorder::ListCalls(7).size(), 4u);
    // glNewList is in the call record but not in the expanded stream.
    EXPECT_EQ(CGlRecorder::ExpandedCount("glNewList"), 0u);
    EXPECT_EQ(CGlRecorder::Count("glNewList"), 1u);
    EXPECT_EQ(glGenLists(1), 8u) << "names already used are not handed out";
}

TEST_F(RecorderTest, CallListsAddsTheListBase)
{
    // Three lists; list i draws one point at x = i.
    const GLuint base = glGenLists(3);
    for (GLuint i = 0; i < 3; ++i) {
        glNewList(base + i, GL_COMPILE);
        glBegin(GL_POINTS);
        glVertex2i(static_cast<GLint>(i), 0);
        glEnd();
        glEndList();
    }
    glListBase(base);
    const GLubyte ids[] = {2, 0, 9};   // 9 + base names no list: skipped
    // Vertices follow the order of ids: x = 2 first, then x = 0.
    glCallLists(3, GL_UNSIGNED_BYTE, ids);
    const auto& v = CGlRecorder::Vertices();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].position[0], 2.0f);
    EXPECT_EQ(v[1].position[0], 0.0f);
    // The call's arguments are the count, the type and then each id widened to double, five values
    // in all.
    const GlCall& call = CGlRecorder::Calls()[CGlRecorder::Find(CGlRecorder::Calls(), "glCallLists")];
    EXPECT_EQ(std::vector<double>(call.Args().begin(), call.Args().end()),
              (std::vector<double>{3, GL_UNSIGNED_BYTE, 2, 0, 9}));
}

TEST_F(RecorderTest, QueriesAnswerLikeAContext)
{
    GLint value[4] = {};
    // Without SetMaxTextureSize, the recorder answers 2048.
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, value);
    EXPECT_EQ(value[0], 2048);
    CGlRecorder::SetMaxTextureSize(512);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, value);
    EXPECT_EQ(value[0], 512);

    glViewport(10, 20, 640, 480);
    glGetIntegerv(GL_VIEWPORT, value);
    EXPECT_EQ((std::array<GLint, 4>{value[0], value[1], value[2], value[3]}), (std::array<GLint, 4>{10, 20, 640, 480}));

    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glGetIntegerv(GL_MATRIX_MODE, value);
    EXPECT_EQ(value[0], GL_PROJECTION);
    glGetIntegerv(GL_PROJECTION_STACK_DEPTH, value);
    // One push over the base level gives a depth of 2.
    EXPECT_EQ(value[0], 2);
    glPopMatrix();

    glEnable(GL_LIGHTING);
    EXPECT_EQ(glIsEnabled(GL_LIGHTING), GL_TRUE);
    EXPECT_EQ(glIsEnabled(GL_FOG), GL_FALSE);
    // Dithering reads as enabled without any glEnable, matching GL's initial state.
    EXPECT_EQ(glIsEnabled(GL_DITHER), GL_TRUE);
    GLboolean on = GL_FALSE;
    glGetBooleanv(GL_LIGHTING, &on);
    EXPECT_EQ(on, GL_TRUE);

    EXPECT_NE(glGetString(GL_EXTENSIONS), nullptr);
    CGlRecorder::SetString(GL_RENDERER, "test renderer");
    EXPECT_STREQ(reinterpret_cast<const char*>(glGetString(GL_RENDERER)), "test renderer");
    // The recorder reports 0 hits when switching render modes.
    EXPECT_EQ(glRenderMode(GL_SELECT), 0);
    EXPECT_EQ(glRenderMode(GL_RENDER), 0) << "no hits: picking is tested on a real context";
    // Five glGetIntegerv calls were made: two for the texture size, then the viewport, the matrix
    // mode and the stack depth.
    EXPECT_EQ(CGlRecorder::Count("glGetIntegerv"), 5u);
}

// The kind of state-sequence check the scene tests make: which texture was on
// which unit when a quad was drawn, and the order of the calls before it.
TEST_F(RecorderTest, PrimitivesKeepTheTextureStateTheyWereDrawnWith)
{
    GLuint tex[2];
    glGenTextures(2, tex);
    // Unit 1 gets tex[1] with 2D texturing and S generation enabled. Unit 0 gets tex[0] bound but
    // 2D texturing is not enabled on it.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, tex[1]);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_TEXTURE_GEN_S);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, tex[0]);
    glEnable(GL_BLEND);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2f(0, 0);
    glTexCoord2f(1, 0);
    glVertex2f(1, 0);
    glTexCoord2f(1, 1);
    glVertex2f(1, 1);
    glTexCoord2f(0, 1);
    glVertex2f(0, 1);
    glEnd();
    glDisable(GL_BLEND);

    // The primitive keeps the state current when it was drawn, so blending still reads as on after
    // the later glDisable.
    const GlPrimitive& quad = CGlRecorder::Primitives().at(0);
    EXPECT_EQ(quad.texture[0], tex[0]);
    EXPECT_EQ(quad.texture[1], tex[1]);
    EXPECT_FALSE(quad.Enabled(GL_TEXTURE_2D, 0));
    EXPECT_TRUE(quad.Enabled(GL_TEXTURE_2D, 1));
    EXPECT_TRUE(quad.Enabled(GL_TEXTURE_GEN_S, 1));
    EXPECT_TRUE(quad.Enabled(GL_BLEND));
    EXPECT_FALSE(CGlRecorder::IsEnabled(GL_BLEND));
    // Asking about a capability the recorder does not track throws invalid_argument.
    EXPECT_THROW(quad.Enabled(GL_MAP1_VERTEX_3), std::invalid_argument);
    // The third vertex takes the texture coordinate (1, 1) set just before it.
    EXPECT_EQ(CGlRecorder::VerticesOf(quad)[2].texCoord[0], 1.0f);
    EXPECT_EQ(CGlRecorder::VerticesOf(quad)[2].texCoord[1], 1.0f);

    const auto& calls = CGlRecorder::Calls();
    // Find returns the first matching call at or after its start index, or npos. Here that is the
    // glActiveTexture selecting unit 1.
    const size_t unit1 = CGlRecorder::Find(calls, "glActiveTexture");
    const size_t begin = CGlRecorder::Find(calls, "glBegin");
    ASSERT_NE(unit1, CGlRecorder::npos);
    EXPECT_EQ(calls[unit1][0], GL_TEXTURE1);
    EXPECT_LT(unit1, CGlRecorder::Find(calls, "glBindTexture", unit1));
    // The order is: unit selected, then the texture bound, then glBegin.
    EXPECT_LT(CGlRecorder::Find(calls, "glBindTexture", unit1), begin);
}

TEST_F(RecorderTest, PopAttribRestoresOnlyTheSavedGroups)
{
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glPushAttrib(GL_ENABLE_BIT);
    glEnable(GL_BLEND);
    glEnable(GL_LIGHT3);
    glBlendFunc(GL_ONE, GL_ONE);
    // GL_ENABLE_BIT restores only enables, so blending and light 3 go off while the blend function
    // stays GL_ONE.
    glPopAttrib();
    EXPECT_FALSE(CGlRecorder::IsEnabled(GL_BLEND));
    EXPECT_FALSE(CGlRecorder::IsEnabled(GL_LIGHT3));
    EXPECT_EQ(CGlRecorder::Query(GL_BLEND_SRC)[0], GL_ONE) << "the blend function is not in GL_ENABLE_BIT";

    // The colour-buffer group covers the blend function and the blend enable, and the current
    // group covers the colour. Fog is in neither group.
    glPushAttrib(GL_COLOR_BUFFER_BIT | GL_CURRENT_BIT);
    glBlendFunc(GL_ZERO, GL_ZERO);
    glEnable(GL_BLEND);
    glEnable(GL_FOG);
    glColor4f(0.5f, 0.25f, 0, 1);
    glPopAttrib();
    EXPECT_EQ(CGlRecorder::Query(GL_BLEND_DST)[0], GL_ONE);
    EXPECT_FALSE(CGlRecorder::IsEnabled(GL_BLEND));
    EXPECT_TRUE(CGlRecorder::IsEnabled(GL_FOG));
    // The colour returns to the white saved at the push.
    EXPECT_EQ(CGlRecorder::CurrentColor(), (GlVec4{1, 1, 1, 1}));
    glPopAttrib();
    // A pop with nothing saved raises stack underflow.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_STACK_UNDERFLOW));
    // Cleared because the underflow was deliberate.
    CGlRecorder::ClearRecording();
}

TEST_F(RecorderTest, LightPositionIsKeptInEyeCoordinates)
{
    glMatrixMode(GL_MODELVIEW);
    // The modelview current at glLightfv moves the light, so (1, 2, 3, 1) becomes (1, 2, -7, 1).
    glTranslatef(0, 0, -10);
    const GLfloat position[4] = {1, 2, 3, 1};
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    EXPECT_EQ(CGlRecorder::Light(GL_LIGHT0, GL_POSITION), (GlVec4{1, 2, -7, 1}));
    const GLfloat colour[4] = {0.1f, 0.2f, 0.3f, 1};
    // This one call sets ambient and diffuse on both faces, so the back face's diffuse reads the
    // colour.
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, colour);
    EXPECT_EQ(CGlRecorder::Material(GL_BACK, GL_DIFFUSE), (GlVec4{0.1f, 0.2f, 0.3f, 1}));
    const GlCall& call = CGlRecorder::Calls().back();
    EXPECT_EQ(call.size(), 6u) << "face, pname and the four values";
}

TEST_F(RecorderTest, TextureUploadsKeepTheirPixels)
{
    GLuint tex;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    // 3 x 2 RGB with the default 4-byte row alignment: rows of 9 bytes padded to 12.
    const GLubyte rgb[24] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 10, 11, 12, 13, 14, 15, 16, 17, 18, 0, 0, 0};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 3, 2, 0, GL_RGB, GL_UNSIGNED_BYTE, rgb);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    const GlTexture* t = CGlRecorder::Texture(tex);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->levels.size(), 1u);
    EXPECT_EQ(t->levels[0].width, 3);
    // The row padding is dropped and the level is stored as 18 tightly packed bytes.
    EXPECT_EQ(t->levels[0].pixels,
              (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}));
    EXPECT_EQ(t->Parameter(GL_TEXTURE_MIN_FILTER), GL_LINEAR);
    // A parameter never set reads as NaN.
    EXPECT_TRUE(std::isnan(t->Parameter(GL_TEXTURE_MAG_FILTER)));

    GLint width = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    EXPECT_EQ(width, 3);
    // The proxy target only tests whether the size would fit and takes no pixel data.
    glTexImage2D(GL_PROXY_TEXTURE_2D, 0, GL_RGB, 4096, 16, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
    glGetTexLevelParameteriv(GL_PROXY_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    EXPECT_EQ(width, 0) << "larger than GL_MAX_TEXTURE_SIZE";
}

// gluBuild2DMipmaps rounds to a power of two as GLU does, within the maximum
// size, and scales with libGLU's own scaler.
TEST_F(RecorderTest, Build2DMipmapsScalesToAPowerOfTwo)
{
    struct Case {
        int w, h, max, levelW, levelH;
        size_t levels;
    };
    // Expected values: 3×3 becomes 4×4 with 3 levels. 5×6 becomes 4×8 with 4 levels. 64×16 keeps
    // its size with 7 levels. With a maximum of 32, 64×16 halves to 32×8 with 6 levels.
    const Case cases[] = {{3, 3, 2048, 4, 4, 3}, {5, 6, 2048, 4, 8, 4}, {64, 16, 2048, 64, 16, 7}, {64, 16, 32, 32, 8, 6}};
    for (const Case& c : cases) {
        CGlRecorder::Reset();
        CGlRecorder::SetMaxTextureSize(c.max);
        // Every byte is 200, so any filtering leaves the value 200 at both ends.
        std::vector<GLubyte> pixels(static_cast<size_t>(c.w) * c.h * 4, 200);
        // Rows are tightly packed, so odd widths need no padding.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        EXPECT_EQ(gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGBA, c.w, c.h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data()), 0);
        // No texture is bound, so the levels land in texture object 0.
        const GlTexture* t = CGlRecorder::Texture(0);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->levels.size(), c.levels) << c.w << "x" << c.h;
        EXPECT_EQ(t->levels[0].width, c.levelW) << c.w << "x" << c.h;
        EXPECT_EQ(t->levels[0].height, c.levelH) << c.w << "x" << c.h;
        ASSERT_EQ(t->levels[0].pixels.size(), static_cast<size_t>(c.levelW) * c.levelH * 4);
        EXPECT_EQ(t->levels[0].pixels.front(), 200);
        EXPECT_EQ(t->levels[0].pixels.back(), 200);
        EXPECT_EQ(CGlRecorder::Count("glGetIntegerv"), 0u) << "GLU's own queries are not recorded";
    }
}

TEST_F(RecorderTest, ScaleImageIsGlusOwn)
{
    // Alignment 1 for both reading and writing, so one-row images need no padding.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Shrinking averages boxes (rounded); enlarging blends the neighbours as GLU
    // does, where a nearest-pixel scaler would give 0 0 255 255.
    const GLubyte ramp[4] = {0, 100, 200, 255};
    GLubyte halved[2] = {};
    ASSERT_EQ(gluScaleImage(GL_LUMINANCE, 4, 1, GL_UNSIGNED_BYTE, ramp, 2, 1, GL_UNSIGNED_BYTE, halved), 0);
    const GLubyte edge[2] = {0, 255};
    GLubyte doubled[4] = {};
    ASSERT_EQ(gluScaleImage(GL_LUMINANCE, 2, 1, GL_UNSIGNED_BYTE, edge, 4, 1, GL_UNSIGNED_BYTE, doubled), 0);
    // Halving averages the pairs: (0 + 100)/2 = 50, and (200 + 255)/2 = 227.5 rounds to 228.
    EXPECT_EQ((std::vector<int>{halved[0], halved[1]}), (std::vector<int>{50, 228}));
    EXPECT_EQ((std::vector<int>{doubled[0], doubled[1], doubled[2], doubled[3]}), (std::vector<int>{64, 64, 191, 191}));
    // gluScaleImage itself is recorded once per call.
    EXPECT_EQ(CGlRecorder::Count("gluScaleImage"), 2u);
}

// Libraries the program loads (here libGLU's quadrics) draw into the recorder too.
TEST_F(RecorderTest, SharedLibrariesDrawThroughTheRecorder)
{
    GLUquadric* q = gluNewQuadric();
    // With an identity modelview, every vertex of a radius-2 sphere lies 2 from the origin.
    gluSphere(q, 2.0, 8, 4);
    gluDeleteQuadric(q);
    ASSERT_FALSE(CGlRecorder::Vertices().empty());
    for (const GlVertex& v : CGlRecorder::Vertices())
        EXPECT_NEAR(std::hypot(v.position[0], v.position[1], v.position[2]), 2.0, 1e-5);
}

// SOIL's uploads land in the texture model, as the asset tests need.
TEST_F(RecorderTest, SoilUploadsIntoTheTextureModel)
{
    // A 6×4 image of opaque red RGBA pixels.
    std::vector<unsigned char> rgba(6 * 4 * 4, 0);
    for (size_t i = 0; i < rgba.size(); i += 4)
        rgba[i] = 255, rgba[i + 3] = 255;
    const GLuint id = SOIL_create_OGL_texture(rgba.data(), 6, 4, 4, SOIL_CREATE_NEW_ID, 0);
    ASSERT_NE(id, 0u);
    const GlTexture* t = CGlRecorder::Texture(id);
    ASSERT_NE(t, nullptr);
    ASSERT_FALSE(t->levels.empty());
    EXPECT_EQ(t->levels[0].width, 6) << "non-power-of-two sizes are kept, as on Mesa";
    EXPECT_EQ(t->levels[0].height, 4);
    ASSERT_EQ(t->levels[0].pixels.size(), rgba.size());
    // The first pixel arrives as red: 255 then 0.
    EXPECT_EQ(t->levels[0].pixels[0], 255);
    EXPECT_EQ(t->levels[0].pixels[1], 0);
}

TEST_F(RecorderTest, VertexOutsideBeginEndIsAProblem)
{
    glVertex3f(1, 2, 3);
    // A vertex outside glBegin/glEnd is not kept as a vertex and is reported as a problem string
    // instead.
    EXPECT_TRUE(CGlRecorder::Vertices().empty());
    ASSERT_EQ(CGlRecorder::Problems().size(), 1u);
    EXPECT_EQ(CGlRecorder::Problems()[0], "glVertex3f: vertex outside glBegin/glEnd");
    // Cleared so the fixture's end check passes.
    CGlRecorder::ClearRecording();
}

// The fast mode for tests that draw thousands of frames: only primitives and state.
TEST_F(RecorderTest, CallsAndVerticesCanBeSwitchedOff)
{
    // With both switched off, primitives are still counted along with their vertex counts.
    CGlRecorder::SetKeepCalls(false);
    CGlRecorder::SetKeepVertices(false);
    for (int i = 0; i < 100; ++i) {
        glBegin(GL_TRIANGLE_STRIP);
        for (int k = 0; k < 10; ++k)
            glVertex3f(0, 0, static_cast<float>(k));
        glEnd();
    }
    EXPECT_TRUE(CGlRecorder::Calls().empty());
    EXPECT_TRUE(CGlRecorder::Vertices().empty());
    ASSERT_EQ(CGlRecorder::Primitives().size(), 100u);
    EXPECT_EQ(CGlRecorder::Primitives()[99].vertexCount, 10u);
}

namespace {

// Interleaved layout: position, normal, texture coordinate.
struct ArrayVertex {
    float x, y, z, nx, ny, nz, s, t;
};

const ArrayVertex kStrip[] = {
    {0, 0, 0, 0, 0, 1, 0.00f, 0.0f}, {0, 1, 0, 0, 1, 0, 0.00f, 1.0f}, {1, 0, 0, 1, 0, 0, 0.25f, 0.0f},
    {1, 1, 0, 0, 0, -1, 0.25f, 1.0f}, {2, 0, 1, 0, 1, 0, 0.50f, 0.0f}, {2, 1, 1, 1, 0, 0, 0.50f, 1.0f},
};

// Enables three client arrays and points each into the interleaved data, with the stride set to
// the struct size.
void PointArraysAt(const ArrayVertex* v)
{
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(3, GL_FLOAT, sizeof(ArrayVertex), &v->x);
    glNormalPointer(GL_FLOAT, sizeof(ArrayVertex), &v->nx);
    glTexCoordPointer(2, GL_FLOAT, sizeof(ArrayVertex), &v->s);
}

// What the recorder kept of each vertex and primitive, to set two recordings side by side.
struct Drawn {
    std::vector<std::array<float, 8>> vertices;
    std::vector<std::pair<GLenum, uint32_t>> primitives;
    size_t vertexCalls;
};

Drawn TakeDrawn()
{
    Drawn d;
    for (const GlVertex& v : CGlRecorder::Vertices())
        d.vertices.push_back({v.position[0], v.position[1], v.position[2], v.normal[0], v.normal[1], v.normal[2],
                              v.texCoord[0], v.texCoord[1]});
    for (const GlPrimitive& p : CGlRecorder::Primitives()) d.primitives.push_back({p.mode, p.vertexCount});
    // The comparison requires an array draw to record as many vertex calls as the immediate code
    // issues.
    d.vertexCalls = CGlRecorder::Count("glVertex3fv") + CGlRecorder::Count("glVertex3f");
    // Cleared so the next recording starts empty.
    CGlRecorder::ClearRecording();
    return d;
}

void DrawImmediate(GLenum mode, int first, int count)
{
    glBegin(mode);
    for (int i = first; i < first + count; ++i) {
        // Normal and texture coordinate are set before each vertex, so the vertex takes them as
        // current values.
        glNormal3f(kStrip[i].nx, kStrip[i].ny, kStrip[i].nz);
        glTexCoord2f(kStrip[i].s, kStrip[i].t);
        glVertex3fv(&kStrip[i].x);
    }
    glEnd();
}

}   // namespace

// Array draws come out as the glBegin/glEnd code that issues the same values:
// the same vertices with their attributes, the same primitives, the same
// number of vertex calls; glMultiDrawArrays is its draws one after the other.
TEST_F(RecorderTest, ArrayDrawsRecordAsTheirImmediateEquivalent)
{
    struct Case {
        const char* what;
        void (*arrays)();
        void (*immediate)();
    };
    const Case cases[] = {
        {"one strip", [] { glDrawArrays(GL_QUAD_STRIP, 0, 6); }, [] { DrawImmediate(GL_QUAD_STRIP, 0, 6); }},
        {"from an offset", [] { glDrawArrays(GL_QUADS, 2, 4); }, [] { DrawImmediate(GL_QUADS, 2, 4); }},
        {"several ranges",
         [] {
             const GLint first[] = {0, 2, 1};
             const GLsizei count[] = {4, 4, 3};
             // The ranges (0, 4), (2, 4) and (1, 3) match the three immediate draws below.
             glMultiDrawArrays(GL_TRIANGLE_STRIP, first, count, 3);
         },
         [] {
             DrawImmediate(GL_TRIANGLE_STRIP, 0, 4);
             DrawImmediate(GL_TRIANGLE_STRIP, 2, 4);
             DrawImmediate(GL_TRIANGLE_STRIP, 1, 3);
         }},
    };
    for (const Case& c : cases) {
        // The arrays are on only around the array draw, so the immediate-mode draw runs with them
        // off.
        PointArraysAt(kStrip);
        c.arrays();
        glDisableClientState(GL_VERTEX_ARRAY);
        glDisableClientState(GL_NORMAL_ARRAY);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        const Drawn fromArrays = TakeDrawn();
        c.immediate();
        const Drawn immediate = TakeDrawn();
        // This guards against two empty recordings comparing equal.
        ASSERT_FALSE(immediate.vertices.empty()) << c.what;
        EXPECT_EQ(fromArrays.vertices, immediate.vertices) << c.what;
        EXPECT_EQ(fromArrays.primitives, immediate.primitives) << c.what;
        EXPECT_EQ(fromArrays.vertexCalls, immediate.vertexCalls) << c.what;
    }
}

// Only enabled arrays are read: a disabled normal array leaves the current
// normal on every vertex. A list compiles the values the arrays held then.
TEST_F(RecorderTest, ArrayDrawsReadEnabledArraysAndCompileTheirValues)
{
    ArrayVertex data[6];
    std::copy(std::begin(kStrip), std::end(kStrip), data);
    PointArraysAt(data);
    glDisableClientState(GL_NORMAL_ARRAY);
    // With the normal array off, every vertex takes this current normal.
    glNormal3f(0.5f, 0.5f, 0.0f);
    const GLuint list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glEndList();
    data[0].x = 9.0f;  // after compiling: the list keeps what it read
    glCallList(list);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    const auto& prims = CGlRecorder::Primitives();
    ASSERT_EQ(prims.size(), 2u);
    // The compiled draw is tagged with its list.
    EXPECT_EQ(prims[0].list, list);
    const auto listed = CGlRecorder::VerticesOf(prims[0]);
    const auto direct = CGlRecorder::VerticesOf(prims[1]);
    ASSERT_EQ(listed.size(), 3u);
    ASSERT_EQ(direct.size(), 3u);
    EXPECT_EQ(listed[0].position[0], 0.0f);
    // The direct draw reads the changed array.
    EXPECT_EQ(direct[0].position[0], 9.0f);
    for (const GlVertex& v : listed) {
        EXPECT_EQ(v.normal[0], 0.5f);
        EXPECT_EQ(v.normal[2], 0.0f);
    }
    // The texture-coordinate array is still on and is read.
    EXPECT_EQ(direct[2].texCoord[0], kStrip[2].s);
}

// Client state is saved by glPushClientAttrib; misuse raises the errors GL raises.
TEST_F(RecorderTest, ArrayStateAndErrors)
{
    PointArraysAt(kStrip);
    // Saves the array enables; the pop then turns the vertex array back on.
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glDisableClientState(GL_VERTEX_ARRAY);
    glPopClientAttrib();
    glDrawArrays(GL_POINTS, 0, 2);
    EXPECT_EQ(CGlRecorder::Vertices().size(), 2u);  // the vertex array is on again

    struct Case {
        const char* what;
        void (*draw)();
        GLenum error;
    };
    // Each misuse must raise its error and add no vertex.
    const Case cases[] = {
        {"negative count", [] { glDrawArrays(GL_POINTS, 0, -1); }, GLenum(GL_INVALID_VALUE)},
        {"negative first", [] { glDrawArrays(GL_POINTS, -1, 2); }, GLenum(GL_INVALID_VALUE)},
        {"inside glBegin",
         [] {
             glBegin(GL_POINTS);
             glDrawArrays(GL_POINTS, 0, 2);
             glEnd();
         },
         GLenum(GL_INVALID_OPERATION)},
    };
    for (const Case& c : cases) {
        const size_t before = CGlRecorder::Vertices().size();
        c.draw();
        EXPECT_EQ(glGetError(), c.error) << c.what;
        EXPECT_EQ(CGlRecorder::Vertices().size(), before) << c.what;
    }
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    CGlRecorder::Reset();  // the errors were meant
}
