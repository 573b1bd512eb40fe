#pragma once
#include <GL/gl.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The GL and GLU entry points this test binary defines in place of libGL's,
// with their flags: C = compiled into a display list (otherwise executed at
// once even while a list is being compiled), B = allowed between glBegin and
// glEnd. Calls are recorded with their numeric arguments, pointers expanded
// (a vector gives its components, a matrix its 16 entries, glCallLists its ids,
// glGenTextures the names it handed out); pixel data is not recorded as
// arguments but kept in the texture model. glDrawArrays and glMultiDrawArrays
// are recorded as what they stand for: per range a glBegin, for each element
// the calls of its enabled arrays (texture coordinate, colour, normal, then
// the vertex, all in their `v` forms) and a glEnd, so a list compiles the
// values, and vertices, primitives and call counts come out as from the
// glBegin/glEnd code that issues the same values.
#define PELAGORA_GLREC_OPS(X)                                                                                 \
    X(glBegin, C) X(glEnd, C | B)                                                                             \
    X(glVertex2f, C | B) X(glVertex2fv, C | B) X(glVertex2d, C | B) X(glVertex2i, C | B)                      \
    X(glVertex3f, C | B) X(glVertex3fv, C | B) X(glVertex3d, C | B) X(glVertex3dv, C | B)                     \
    X(glVertex3i, C | B) X(glVertex4f, C | B)                                                                 \
    X(glNormal3f, C | B) X(glNormal3fv, C | B) X(glNormal3d, C | B) X(glNormal3dv, C | B)                     \
    X(glTexCoord1f, C | B) X(glTexCoord2f, C | B) X(glTexCoord2fv, C | B) X(glTexCoord2d, C | B)              \
    X(glTexCoord2i, C | B) X(glTexCoord3f, C | B) X(glTexCoord4f, C | B)                                      \
    X(glMultiTexCoord2f, C | B) X(glMultiTexCoord2fv, C | B)                                                  \
    X(glColor3f, C | B) X(glColor3fv, C | B) X(glColor3d, C | B) X(glColor3ub, C | B) X(glColor3ubv, C | B)   \
    X(glColor4f, C | B) X(glColor4fv, C | B) X(glColor4d, C | B) X(glColor4ub, C | B) X(glColor4ubv, C | B)   \
    X(glIndexi, C | B) X(glEdgeFlag, C | B)                                                                   \
    X(glMaterialf, C | B) X(glMaterialfv, C | B) X(glMateriali, C | B)                                        \
    X(glRectf, C) X(glRecti, C)                                                                               \
    X(glMatrixMode, C) X(glLoadIdentity, C) X(glPushMatrix, C) X(glPopMatrix, C)                              \
    X(glTranslatef, C) X(glTranslated, C) X(glRotatef, C) X(glRotated, C) X(glScalef, C) X(glScaled, C)       \
    X(glMultMatrixf, C) X(glMultMatrixd, C) X(glLoadMatrixf, C) X(glLoadMatrixd, C)                           \
    X(glOrtho, C) X(glFrustum, C)                                                                             \
    X(gluPerspective, C) X(gluLookAt, C) X(gluPickMatrix, C) X(gluOrtho2D, C)                                 \
    X(glGenLists, 0) X(glNewList, 0) X(glEndList, 0) X(glDeleteLists, 0) X(glIsList, 0)                       \
    X(glCallList, C | B) X(glCallLists, C | B) X(glListBase, C)                                               \
    X(glEnable, C) X(glDisable, C) X(glIsEnabled, 0)                                                          \
    X(glBindTexture, C) X(glGenTextures, 0) X(glDeleteTextures, 0) X(glIsTexture, 0)                          \
    X(glTexImage2D, C) X(glTexSubImage2D, C) X(glCopyTexImage2D, C) X(glCopyTexSubImage2D, C)                 \
    X(glTexParameteri, C) X(glTexParameterf, C) X(glTexParameterfv, C)                                        \
    X(glTexEnvi, C) X(glTexEnvf, C) X(glTexEnvfv, C) X(glTexGeni, C) X(glTexGenf, C) X(glTexGenfv, C)         \
    X(glActiveTexture, C) X(glClientActiveTexture, 0) X(glGetTexLevelParameteriv, 0)                          \
    X(glBlendFunc, C) X(glDepthMask, C) X(glDepthFunc, C) X(glDepthRange, C) X(glAlphaFunc, C)                \
    X(glCullFace, C) X(glFrontFace, C) X(glColorMask, C) X(glPolygonMode, C) X(glPolygonOffset, C)            \
    X(glLineWidth, C) X(glPointSize, C) X(glShadeModel, C) X(glHint, C) X(glScissor, C) X(glClipPlane, C)     \
    X(glStencilFunc, C) X(glStencilOp, C) X(glStencilMask, C)                                                 \
    X(glLightf, C) X(glLightfv, C) X(glLighti, C) X(glLightModelf, C) X(glLightModelfv, C)                    \
    X(glLightModeli, C) X(glColorMaterial, C)                                                                 \
    X(glFogf, C) X(glFogfv, C) X(glFogi, C) X(glFogiv, C)                                                     \
    X(glClear, C) X(glClearColor, C) X(glClearDepth, C) X(glClearStencil, C) X(glViewport, C)                 \
    X(glPushAttrib, C) X(glPopAttrib, C) X(glPushClientAttrib, 0) X(glPopClientAttrib, 0)                     \
    X(glSelectBuffer, 0) X(glRenderMode, 0) X(glInitNames, C) X(glPushName, C) X(glPopName, C)                \
    X(glLoadName, C)                                                                                          \
    X(glGetIntegerv, 0) X(glGetFloatv, 0) X(glGetDoublev, 0) X(glGetBooleanv, 0) X(glGetString, 0)            \
    X(glGetError, 0) X(glFinish, 0) X(glFlush, 0)                                                             \
    X(glReadPixels, 0) X(glPixelStorei, 0) X(glPixelStoref, 0) X(glPixelTransferf, C) X(glPixelTransferi, C)  \
    X(glPixelZoom, C) X(glDrawPixels, C) X(glBitmap, C)                                                       \
    X(glRasterPos2f, C) X(glRasterPos2i, C) X(glRasterPos2d, C) X(glRasterPos3f, C) X(glRasterPos3d, C)       \
    X(gluBuild2DMipmaps, C) X(gluScaleImage, 0)                                                               \
    X(glEnableClientState, 0) X(glDisableClientState, 0) X(glVertexPointer, 0) X(glNormalPointer, 0)          \
    X(glTexCoordPointer, 0) X(glColorPointer, 0) X(glDrawArrays, C) X(glMultiDrawArrays, C)

enum class GlOp : uint16_t {
#define PELAGORA_GLREC_ENUM(name, flags) name,
    PELAGORA_GLREC_OPS(PELAGORA_GLREC_ENUM)
#undef PELAGORA_GLREC_ENUM
        Count
};

// 4 x 4 matrix, column-major as GL keeps it: entry (row i, column j) is [j * 4 + i].
using GlMatrix = std::array<double, 16>;
using GlVec4 = std::array<float, 4>;

// One recorded call. Its arguments stay valid until CGlRecorder::Reset() or
// ClearRecording().
struct GlCall {
    GlOp op;
    uint32_t count;
    const double* args;
    // In Expanded(): the display list the call was replayed from, 0 when issued directly.
    GLuint list;

    std::string_view Name() const;
    std::span<const double> Args() const { return {args, count}; }
    double operator[](size_t i) const { return args[i]; }
    size_t size() const { return count; }
};

// One vertex that reached the pipeline (issued between glBegin and glEnd, directly
// or from a called display list), with the current attributes at that moment.
struct GlVertex {
    float position[4];      // as given (object coordinates), w = 1 unless glVertex4f
    float normal[3];
    float texCoord[4];      // texture unit 0
    float texCoord1[4];     // texture unit 1
    float color[4];
    const GlMatrix* modelview;    // the modelview matrix at emission
    const GlMatrix* projection;   // the projection matrix at emission
    uint32_t primitive;     // index into CGlRecorder::Primitives()

    // The position in eye coordinates (modelview * position), divided by w.
    std::array<double, 3> Eye() const;
};

// One glBegin .. glEnd, with a snapshot of the state it was drawn with.
struct GlPrimitive {
    GLenum mode;
    uint32_t firstVertex;   // into CGlRecorder::Vertices() (when vertices are kept)
    uint32_t vertexCount;
    size_t expandedIndex;   // the glBegin's index in CGlRecorder::Expanded() (npos when calls are not kept)
    GLuint list;            // display list it was drawn from, 0 when drawn directly
    GLuint texture[4];      // GL_TEXTURE_2D bound on units 0..3
    GLenum activeTexture;
    uint32_t enabled;       // snapshot of the caps in CGlRecorder::SnapshotCaps()
    uint8_t textureEnabled[4];   // per unit: 1D, 2D, 3D, CUBE_MAP, GEN_S, GEN_T, GEN_R, GEN_Q

    // Whether a cap was on when the primitive was drawn. Texture caps (GL_TEXTURE_2D,
    // GL_TEXTURE_GEN_S, ...) are per unit. Throws std::invalid_argument for a cap
    // the snapshot does not hold.
    bool Enabled(GLenum cap, int unit = 0) const;
};

struct GlTextureLevel {
    int width = 0, height = 0;
    GLint internalFormat = 0;
    GLenum format = 0, type = 0;
    std::vector<uint8_t> pixels;   // tightly packed rows, empty when unknown (copied from the framebuffer)
};

struct GlTexture {
    GLuint id = 0;
    GLenum target = 0;             // 0 until first bound
    std::vector<GlTextureLevel> levels;   // index = mipmap level
    std::vector<std::pair<GLenum, GlVec4>> parameters;   // glTexParameter* in order of first setting
    float Parameter(GLenum pname) const;   // NaN when never set
};

struct GlError {
    GLenum code;
    GlOp op;
    size_t callIndex;              // index into Calls() of the call that set it (npos when not kept)
};

// The recording GL: a model of the fixed-function state machine that answers
// queries like a GL context, and records what the code under test drew.
// All state is global like a current context; Reset() gives a fresh one.
class CGlRecorder {
public:
    static constexpr size_t npos = static_cast<size_t>(-1);

    // A fresh context: all state, lists, textures and recordings dropped,
    // settings (keep flags, max texture size, strings) back to their defaults.
    static void Reset();
    // Drops the recorded calls, vertices, primitives, errors and problems but
    // keeps the GL state (matrices, lists, textures, enables ...).
    static void ClearRecording();

    // Recording of Calls()/Expanded() and of Vertices() can be switched off for
    // speed; primitives (with their vertex counts) are always kept.
    static void SetKeepCalls(bool keep);
    static void SetKeepVertices(bool keep);
    static void SetMaxTextureSize(int size);               // default 2048
    static void SetString(GLenum name, std::string value);  // answers glGetString

    // The calls as issued, in order (including those compiled into lists).
    static const std::vector<GlCall>& Calls();
    // The calls as executed: glCallList/glCallLists replaced by the lists' calls
    // (recursively), calls only compiled into a list left out, glNewList and
    // glEndList left out.
    static const std::vector<GlCall>& Expanded();
    static size_t Count(std::string_view name);             // in Calls()
    static size_t ExpandedCount(std::string_view name);     // in Expanded()
    // glDrawArrays and glMultiDrawArrays calls made (each one, whatever its
    // ranges), which Calls() shows only as what they stand for.
    static size_t ArrayDrawCalls();
    // Index of the first call named so at or after `from`, or npos.
    static size_t Find(const std::vector<GlCall>& calls, std::string_view name, size_t from = 0);
    static GlOp OpOf(std::string_view name);                // throws std::invalid_argument for an unknown name
    static std::string_view NameOf(GlOp op);

    static const std::vector<GlVertex>& Vertices();
    static const std::vector<GlPrimitive>& Primitives();
    static std::span<const GlVertex> VerticesOf(const GlPrimitive& primitive);

    // Display lists: the calls compiled into a list (empty if none).
    static const std::vector<GlCall>& ListCalls(GLuint list);
    static bool ListExists(GLuint list);
    static GLuint CompilingList();                          // 0 when not compiling

    // Transform state.
    static GlMatrix Matrix(GLenum mode);                    // top of the stack; texture: active unit
    static int StackDepth(GLenum mode);                     // 1 for a stack without pushes
    static GLenum MatrixMode();
    static std::array<int, 4> Viewport();

    // Current attributes.
    static GlVec4 CurrentColor();
    static std::array<float, 3> CurrentNormal();
    static GlVec4 CurrentTexCoord(int unit = 0);

    // Server state.
    static bool IsEnabled(GLenum cap, int unit = -1);       // unit -1: the active unit
    static GLuint BoundTexture(int unit = -1, GLenum target = GL_TEXTURE_2D);
    static GLenum ActiveTexture();
    static const GlTexture* Texture(GLuint id);             // nullptr if not created
    static GlVec4 Light(GLenum light, GLenum pname);        // GL_POSITION/GL_SPOT_DIRECTION in eye coordinates
    static GlVec4 Material(GLenum face, GLenum pname);      // face GL_FRONT or GL_BACK
    static GlVec4 LightModel(GLenum pname);
    static GlVec4 Fog(GLenum pname);
    static GlVec4 TexEnv(GLenum pname, int unit = -1);
    static GlVec4 TexGen(GLenum coord, GLenum pname, int unit = -1);
    // Any value glGetDoublev answers (blend func, depth func, stack depths, ...).
    static std::vector<double> Query(GLenum pname);
    static int NameStackDepth();
    static int AttribStackDepth();
    static bool InBeginEnd();
    // The caps a GlPrimitive snapshot holds.
    static std::span<const GLenum> SnapshotCaps();

    // GL errors as a real context would raise them (stack over/underflow, calls
    // between glBegin and glEnd, list nesting ...), and problems GL leaves
    // undefined or the recorder does not model (vertex outside glBegin/glEnd,
    // unknown query). A clean draw leaves both empty.
    static const std::vector<GlError>& Errors();
    static const std::vector<std::string>& Problems();

    // Used by the entry points.
    static void Issue(GlOp op, std::initializer_list<double> args);
    static void Issue(GlOp op, const double* args, uint32_t count);
    static void IssuePixels(GlOp op, std::initializer_list<double> args, const void* data, int width, int height,
                            GLenum format, GLenum type);
    // Records a call that takes effect at once (never compiled); `executed` puts it in Expanded() too.
    static void RecordOnly(GlOp op, std::initializer_list<double> args, bool executed = true);
    static void RecordOnly(GlOp op, const double* args, uint32_t count, bool executed = true);
    static GLuint GenLists(GLsizei range);
    static void NewList(GLuint list, GLenum mode);
    static void EndList();
    static void DeleteLists(GLuint list, GLsizei range);
    static void GenTextures(GLsizei n, GLuint* ids);
    static void DeleteTextures(GLsizei n, const GLuint* ids);
    static GLboolean IsListQuery(GLuint list);
    static GLboolean IsTextureQuery(GLuint id);
    static GLenum TakeError();
    static GLint RenderMode(GLenum mode);
    static const GLubyte* String(GLenum name);
    static void TexLevelParameter(GLenum target, GLint level, GLenum pname, GLint* out);
    static void PixelStore(GLenum pname, double value);
    static int PixelStoreValue(GLenum pname);
    static void PushClientAttrib();
    static void PopClientAttrib();
    static void ClientActiveTexture(GLenum unit);
    // Client arrays (array: GL_VERTEX_ARRAY, GL_NORMAL_ARRAY, GL_COLOR_ARRAY or
    // GL_TEXTURE_COORD_ARRAY of the client-active unit).
    static void EnableClientState(GLenum array, bool on);
    static void ArrayPointer(GLenum array, GLint size, GLenum type, GLsizei stride, const void* pointer);
    static void DrawArrays(GlOp op, GLenum mode, GLint first, GLsizei count);
    static void CountArrayDrawCall();
    // Bytes glReadPixels writes for this size under the current pack modes.
    static size_t PackedSize(int width, int height, GLenum format, GLenum type);
    static void UnknownQuery(GlOp op, GLenum pname);
    // libGLU's own scaler, so scaled pictures are exactly what the program gets.
    static GLint ScaleImage(GLenum format, GLsizei wIn, GLsizei hIn, GLenum typeIn, const void* dataIn, GLsizei wOut,
                            GLsizei hOut, GLenum typeOut, void* dataOut);
    static int MaxTextureSize();
    static bool Suppressed();
    static void Suppress(bool on);
};
